// Whole levels played through the engine frame with scripted input on the fixture level: the
// player starts the mission from its panel, walks the creature with the stick's axis and ends
// the level the way its mission asks.
#include "engine/input/input.hpp"
#include "engine/input/input_script.hpp"
#include "engine/physics/collision.hpp"
#include "engine/ui/ui_input.hpp"
#include "game/rules/level_ending.hpp"
#include "level_fixture.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

// Stands in for the eating step, which the inhabitants bring: on touching an animal it does
// what that step's level-1 rule does (5 points, the counter, its label, the clamp at the
// target and the objective flag) and takes the animal away.
class FixtureMeal : public engine::Behaviour {
  public:
    int meals = 0;
    void onCollisionEnter(const engine::Collision& c) override {
        if (!c.gameObject || !c.gameObject->compareTag("Female") ||
            c.gameObject->isMarkedForDestroy())
            return;
        ++meals;
        levelOf(engine()).scored(5.0f);
        levelOf(engine()).animalsEaten += 1;
        if (levelOf(engine()).animalsEaten >= levelOf(engine()).animalsOrBusesTarget) {
            levelOf(engine()).animalsEaten = levelOf(engine()).animalsOrBusesTarget;
            levelOf(engine()).checkTarget = true;
        }
        if (LevelScreen* screen = LevelScreen::instance.get())
            if (engine::Text* t = screen->animalsText.get())
                t->text = std::to_string(levelOf(engine()).animalsEaten);
        engine().destroy(*c.gameObject);
    }
};

class PlayedLevel : public LevelTest {
  protected:
    engine::UiInput* ui = nullptr;

    void startFromThePanel(Family f, int levelNumber) {
        choose(f, levelNumber);
        startLevel();
        ui = &engine.require<engine::UiInput>();
        ui->setScreenSize(1920, 1080);
        play(2.0f);
        // A first start: the controls card covers the mission panel until a click.
        ASSERT_TRUE(engine.find("ControlsCardPanel")->activeInHierarchy());
        click("ControlsCardPanel");
        play(0.1f);
        click("StartButton");
        ASSERT_FALSE(active(statement().statementPanel));
        ASSERT_TRUE(active(screen().Controls));
    }
    void click(const char* name) {
        GameObject* o = engine.find(name);
        ASSERT_NE(o, nullptr) << name;
        const engine::Vec2 c = o->getComponent<engine::RectTransform>()->screenRect().center();
        ui->pointerDown(0, c.x, c.y);
        ui->pointerUp(0, c.x, c.y);
    }
    GameObject& animal(const char* name, float z) {
        GameObject& a = scene().createObject(name);
        a.setTag("Female");
        a.transform().setPosition({0, 0.5f, z});
        a.addComponent<engine::BoxCollider>();
        return a;
    }
    // Frames at 1/50 s until `done` holds; the number of frames, or -1.
    template <class Done>
    int until(Done done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            engine.frame(0.02f);
            if (done()) return i;
        }
        return -1;
    }
};

TEST_F(PlayedLevel, LevelOneEatTwoAnimals) {
    startFromThePanel(Family::Gorilla, 1);
    EXPECT_TRUE(active(screen().targets[0])) << "the animal row shows";
    auto& meal = creature(Family::Gorilla)->addComponent<FixtureMeal>();
    animal("Cow", 5.0f);
    animal("Goat", 10.0f);

    engine::InputScript walk;
    walk.atFrame(0, engine::InputControl::ofAxis("Vertical"), 1.0f);
    engine.service<engine::Input>()->playScript(walk);
    ASSERT_GT(until([&] { return meal.meals == 2; }, 400), 0) << "the creature reaches both";
    EXPECT_EQ(textOf(screen().animalsText) + " / " + textOf(screen().totalTargetText), "2 / 2");
    frames(1, 0.02f);
    EXPECT_FALSE(active(screen().Controls)) << "success hides the controls";
    EXPECT_TRUE(creature(Family::Gorilla)->transform().children()[1]->gameObject().activeSelf());

    ASSERT_GT(until([&] { return active(screen().CompletePanel); }, 200), 0);
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::Completed);
    EXPECT_EQ(store.getInt(keys::LevelLock_Two), 2);
    EXPECT_EQ(store.getInt(keys::Score), 10);

    engine.service<engine::Input>()->stopScript();
    click("NextButton");
    ASSERT_GT(until([&] { return level.builds == 2; }, 100), 0);
    EXPECT_EQ(store.getInt(keys::CurrentLevel_Two), 2);
    frames(2);  // the full bar is drawn for a frame, then the level switches
    EXPECT_FLOAT_EQ(engine.timeScale(), 1.0f);
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::None);
}

TEST_F(PlayedLevel, LevelFourDestroyTheSignalBus) {
    store.setInt(keys::LevelLock_Two, 4);
    startFromThePanel(Family::Gorilla, 4);
    EXPECT_TRUE(active(screen().targets[2])) << "the bus row shows";
    MissionTargetBus& bus = *level.targets.buses[0];
    ASSERT_TRUE(bus.gameObject().activeInHierarchy());

    // Ram the bus, back off, ram it again, until it gives way.
    engine::InputScript ram;
    const auto vertical = engine::InputControl::ofAxis("Vertical");
    for (int k = 0; k < 12; ++k) {
        ram.atFrame(k * 150, vertical, 1.0f);
        ram.atFrame(k * 150 + 100, vertical, -1.0f);
    }
    engine.service<engine::Input>()->playScript(ram);
    ASSERT_GT(until([&] { return levelOf(engine).busesDestroyed == 1; }, 12 * 150), 0)
        << "blows landed: " << bus.AttackingHit;
    EXPECT_EQ(bus.AttackingHit, 5);
    EXPECT_EQ(textOf(screen().busesCountText) + " / " + textOf(screen().totalTargetText), "1 / 1");
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 100.0f);
    ASSERT_GT(until([&] { return active(screen().CompletePanel); }, 200), 0);
    EXPECT_EQ(store.getInt(keys::LevelLock_Two), 5);
    EXPECT_EQ(store.getInt(keys::Score), 100);
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.3f);
}

}  // namespace
}  // namespace game::test
