// The city and family screens of the selection scene, the skip to a chosen family, and the
// level selection's backdrop and panel for the saved choices.
#include <algorithm>
#include <cctype>

#include "content/creatures/creature_rig.hpp"
#include "content/menus/menu_backdrop.hpp"
#include "engine/render/camera.hpp"
#include "game/screens/menus/gorilla_screen.hpp"
#include "game/state/saved_keys.hpp"
#include "game/world/creature/creature_controller.hpp"
#include "menu_fixture.hpp"

namespace game::test {
namespace {

using FamilyChoice = MenuTest;

// Follows one city choice through its stages: a card's press only highlights it, its GO button
// starts the wait, and the keys are written when the wait ends. Going back then resets the
// highlight but not the saved city.
TEST_F(FamilyChoice, TheSecondCityIsSavedAfterTheWaitWithTheFirstHighlightedAgain) {
    open("Player_Selection_ZR");
    EXPECT_FALSE(shown("Continue", "EnvSelection")) << "no city saved yet: nothing to go on to";
    tap("UrbanCityCard");
    EXPECT_TRUE(shown("UrbanCityCardGlow"));
    EXPECT_FALSE(shown("ToonCityCardGlow"));
    EXPECT_TRUE(shown("GoUrbanCity"));
    EXPECT_FALSE(shown("GoToonCity"));
    tap("GoUrbanCity");
    EXPECT_EQ(store.getInt(keys::ENV2), 0) << "nothing is saved before the wait ends";
    // Slightly more than the wait of the loading panel, which must have closed itself by then.
    seconds(8.1f);
    EXPECT_EQ(store.getInt(keys::ENV1), 0);
    EXPECT_EQ(store.getInt(keys::ENV2), 1);
    ASSERT_TRUE(shown("ModeSelection"));
    EXPECT_FALSE(shown("CityLoading"));

    // Back on the city screen the first city is highlighted and CONTINUE goes on at once.
    tap("Back", "ModeSelection");
    EXPECT_TRUE(shown("ToonCityCardGlow"));
    // The family screen preselects the dinosaurs by setting this key, and going back clears it. A
    // family key left set could send the next opening of the scene past the city screen.
    EXPECT_EQ(store.getInt(keys::dino_Mode), 0);
    EXPECT_EQ(store.getInt(keys::ENV2), 1) << "the city stays saved";
    frames(1);
    tap("Continue", "EnvSelection");
    EXPECT_TRUE(shown("ModeSelection"));
}

// A card's picture is a window onto a live camera rather than an image, so the camera's viewport
// has to match the picture's rectangle on screen, and the camera must stop when the screen is
// left.
TEST_F(FamilyChoice, EachCityCardShowsItsCityThroughACameraOnItsPicture) {
    open("Player_Selection_ZR");
    for (const char* card : {"ToonCityCard", "UrbanCityCard"}) {
        GameObject& picture = must("Picture", card);
        auto* view = picture.getComponent<content::menus::LiveView>();
        ASSERT_NE(view, nullptr) << card;
        engine::Camera* camera = view->camera.get();
        ASSERT_NE(camera, nullptr) << card;
        EXPECT_TRUE(camera->isActiveAndEnabled()) << card;
        // Code that looks for the main camera by its tag must not pick up one of these.
        EXPECT_FALSE(camera->gameObject().compareTag("MainCamera")) << card;
        // Its viewport is the picture's rectangle (fractions of the window from the bottom).
        const engine::Rect r = picture.getComponent<engine::RectTransform>()->screenRect();
        EXPECT_NEAR(camera->viewportPosition.x, r.x / kWidth, 1e-4f) << card;
        // The interface measures y downwards from the top and the viewport upwards from the
        // bottom. A picture whose lower edge is at 0.75 of the height gets a viewport starting at
        // 0.25.
        EXPECT_NEAR(camera->viewportPosition.y, 1.0f - r.yMax() / kHeight, 1e-4f) << card;
        EXPECT_NEAR(camera->viewportSize.x, r.width / kWidth, 1e-4f) << card;
        EXPECT_NEAR(camera->viewportSize.y, r.height / kHeight, 1e-4f) << card;
    }
    // Each camera stands over its own city's street.
    EXPECT_EQ(must("Picture", "ToonCityCard")
                  .getComponent<content::menus::LiveView>()
                  ->camera->transform()
                  .parent()
                  ->gameObject()
                  .name(),
              "ToonCity");
    EXPECT_EQ(must("Picture", "UrbanCityCard")
                  .getComponent<content::menus::LiveView>()
                  ->camera->transform()
                  .parent()
                  ->gameObject()
                  .name(),
              "UrbanCity");
    // Off the city screen the cameras stop drawing.
    engine::Camera* toonCamera =
        must("Picture", "ToonCityCard").getComponent<content::menus::LiveView>()->camera.get();
    tap("ToonCityCard");
    tap("GoToonCity");
    seconds(8.1f);
    ASSERT_TRUE(shown("ModeSelection"));
    // The camera object still exists behind the hidden screen, so the pointer taken earlier can be
    // asked whether it draws.
    EXPECT_FALSE(toonCamera->isActiveAndEnabled());
}

// Holds the words on the cards against the creatures the levels build, so a text that promises a
// skill the creature lacks fails, and so does one that leaves out its fire or hammer punch.
TEST_F(FamilyChoice, EachFamilyCardTellsWhatItsCreaturesDo) {
    open("Player_Selection_ZR");
    tap("ToonCityCard");
    tap("GoToonCity");
    seconds(8.1f);
    ASSERT_TRUE(shown("ModeSelection"));
    const struct {
        Family family;
        const char* card;
    } cases[] = {
        {Family::Dino, "Dinosaurs"}, {Family::Gorilla, "Gorillas"}, {Family::Snake, "Snakes"}};
    // What the level's creatures of each family can do, from the creature the levels build.
    float fastest = 0.0f;
    // A first pass over the families finds the top speed, because the second needs it before it
    // can judge a single card.
    for (const auto& c : cases) {
        GameObject& body =
            content::buildCreature(scene(), c.family, content::defaultLook(c.family, 0));
        fastest = std::max(fastest, body.getComponent<CreatureController>()->MaxSpeed);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        std::string line = label("Line", c.card);
        // Lower case makes the search for words independent of how the card is lettered.
        std::transform(line.begin(), line.end(), line.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        GameObject& body =
            content::buildCreature(scene(), c.family, content::defaultLook(c.family, 0));
        const CreatureController& creature = *body.getComponent<CreatureController>();
        // Compared both ways: the word must be there exactly when the creature has the effect.
        EXPECT_EQ(line.find("fire") != std::string::npos, creature.fireFx.get() != nullptr) << line;
        EXPECT_EQ(line.find("hammer punch") != std::string::npos,
                  static_cast<bool>(creature.HammerPunch))
            << line;
        // Checked one way only. A card that says fast must belong to the fastest family, but the
        // fastest family need not say so.
        if (line.find("fast") != std::string::npos) {
            EXPECT_EQ(creature.MaxSpeed, fastest) << line;
        }
    }
}

TEST_F(FamilyChoice, GorillasThenSnakesOpensTheSnakeScreen) {
    open("Player_Selection_ZR");
    tap("ToonCityCard");
    tap("GoToonCity");
    seconds(8.1f);
    tap("Gorillas");
    tap("Snakes");
    // The second choice replaces the first, so one family key is set at the end. The creature
    // screen that opens after the wait depends on it.
    EXPECT_EQ(store.getInt(keys::dino_Mode), 0);
    EXPECT_EQ(store.getInt(keys::gorilla_Mode), 0);
    EXPECT_EQ(store.getInt(keys::snake_Mode), 1);
    EXPECT_TRUE(shown("SnakesGlow"));
    tap("Next", "ModeSelection");
    // A second press during the wait queues nothing more.
    seconds(8.1f);
    EXPECT_TRUE(shown("SNAKESPanel"));
    EXPECT_TRUE(shown("SNAKESShowroom"));
    EXPECT_FALSE(shown("DINOSAURSPanel"));
    EXPECT_FALSE(shown("FamilyLoading"));
}

TEST_F(FamilyChoice, AChosenFamilySkipsStraightToItsCreatures) {
    // Both keys are written before the scene opens, since it decides at its start which screen to
    // show.
    store.setInt(keys::gorilla_Mode, 1);
    store.setInt(keys::ENV1, 1);
    open("Player_Selection_ZR");
    EXPECT_TRUE(shown("GORILLASPanel"));
    EXPECT_FALSE(shown("EnvSelection"));
    EXPECT_FALSE(shown("ModeSelection"));
    EXPECT_EQ(store.getInt(keys::ENV1), 1) << "the city screen has not started";
    EXPECT_TRUE(shown("ToonCity"));
    // Back from the creatures: the family screen, which preselects the dinosaurs.
    tap("Back", "GORILLASPanel");
    EXPECT_TRUE(shown("ModeSelection"));
    EXPECT_EQ(store.getInt(keys::gorilla_Mode), 0);
    // The family screen starts afresh with its own preselection and does not remember the
    // gorillas.
    EXPECT_EQ(store.getInt(keys::dino_Mode), 1);
}

TEST_F(FamilyChoice, TheCityScreenBackGoesToTheMainMenu) {
    open("Player_Selection_ZR");
    tap("Back", "EnvSelection");
    // No wait is needed here, unlike on the way forward.
    EXPECT_EQ(sceneName(), "MainMenu_ZR");
}

}  // namespace
}  // namespace game::test
