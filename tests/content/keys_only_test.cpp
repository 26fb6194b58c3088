// The game with keys and a pad alone, headless on the real build list: the privacy prompt, the
// pause, the failure and completion dialogs, and the house ad over them. Every key is tapped
// between two frames (down and up before the next frame reads them), as a quick tap or a slow
// frame hands it to the window.
#include <gtest/gtest.h>

#include "content/ads/ad_scenes.hpp"
#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "content/level/follow_view.hpp"
#include "content/sandbox/sandbox_scene.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_navigator.hpp"
#include "engine/ui/widgets.hpp"
#include "game/screens/ads/house_network.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/screens/menus/start_up.hpp"
#include "game/state/saved_keys.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

using engine::Key;
using engine::PadButton;

class KeysOnly : public GameTest {
  protected:
    KeysOnly() {
        content::registerScenes(engine.sceneList());
        content::installEngineServices(engine);
        engine.require<engine::UiInput>().setScreenSize(1920, 1080);
    }
    void tap(Key k) {
        auto& in = engine.require<engine::Input>();
        in.setKey(k, true);
        in.setKey(k, false);
        frames(1);
    }
    void tap(PadButton b) {
        auto& in = engine.require<engine::Input>();
        in.setPadButton(b, true);
        in.setPadButton(b, false);
        frames(1);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    bool active(const std::string& name) const {
        engine::GameObject* o = engine.find(name);
        return o && o->activeInHierarchy();
    }
    bool adShowing() const {
        for (engine::Scene* s : engine.loadedScenes())
            if (s->name() == HouseNetwork::kSceneName) return true;
        return false;
    }
    // The button the listening navigator has highlighted, by name.
    std::string highlighted() const {
        for (engine::Scene* s : engine.loadedScenes())
            for (const auto& o : s->objects())
                if (auto* n = o->getComponent<engine::UiNavigator>(); n && n->listening())
                    return n->highlighted() ? n->highlighted()->gameObject().name() : "";
        return "<none listening>";
    }
    // From the start-up scene through the privacy prompt, by keys.
    void startTheGame() {
        engine.loadSceneNow(content::ads::kStartUpName);
        seconds(2.5f);
        ASSERT_TRUE(active("ConsentPrompt"));
        tap(Key::Enter);
        tap(Key::Enter);
        seconds(0.5f);
        ASSERT_EQ(engine.activeScene().buildIndex(), 1);
    }
    void openSandbox() {
        store.setInt(keys::dino_Mode, 1);
        engine.loadScene(content::sandbox::kName);
        seconds(0.5f);
        ASSERT_EQ(engine.activeScene().name(), content::sandbox::kName);
        ASSERT_TRUE(LevelScreen::instance);
    }
};

TEST_F(KeysOnly, ThePrivacyPromptIsAnsweredByKeysAndPad) {
    engine.loadSceneNow(content::ads::kStartUpName);
    seconds(2.5f);
    ASSERT_TRUE(active("ConsentPrompt"));
    tap(Key::Enter);
    EXPECT_EQ(highlighted(), "AcceptButton") << "the first press shows the highlight";
    tap(PadButton::DPadRight);
    EXPECT_EQ(highlighted(), "QuitButton");
    tap(Key::LeftArrow);
    EXPECT_EQ(highlighted(), "AcceptButton");
    tap(Key::Escape);
    EXPECT_TRUE(active("ConsentPrompt")) << "Escape does not answer the prompt";
    tap(PadButton::South);
    seconds(0.5f);
    EXPECT_EQ(store.getInt(kConsentKey), 1);
    EXPECT_EQ(engine.activeScene().buildIndex(), 1);
}

TEST_F(KeysOnly, PauseAndResumeByKeysAndPad) {
    startTheGame();
    openSandbox();
    LevelScreen& screen = *LevelScreen::instance.get();
    const auto paused = [&] {
        return screen.PausePanel->activeInHierarchy() && engine.timeScale() == 0.0f;
    };
    const auto playing = [&] {
        return !screen.PausePanel->activeInHierarchy() && engine.timeScale() == 1.0f;
    };
    ASSERT_TRUE(playing());
    tap(Key::Escape);
    ASSERT_TRUE(paused());
    tap(Key::Enter);
    EXPECT_EQ(highlighted(), "ResumeButton");
    tap(Key::Enter);
    EXPECT_TRUE(playing());
    // A pad: Start or B pauses, B (the dialog's back) resumes.
    tap(PadButton::Start);
    ASSERT_TRUE(paused());
    tap(PadButton::East);
    EXPECT_TRUE(playing());
    tap(PadButton::East);
    ASSERT_TRUE(paused());
    tap(Key::Escape);
    EXPECT_TRUE(playing());
    // The arrows walk the dialog: RESTART restarts the level.
    tap(Key::Escape);
    tap(Key::RightArrow);
    tap(Key::RightArrow);
    EXPECT_EQ(highlighted(), "PauseRestartButton");
    tap(Key::Enter);
    seconds(0.2f);
    EXPECT_EQ(engine.activeScene().name(), content::sandbox::kName);
    ASSERT_TRUE(LevelScreen::instance);
    EXPECT_FALSE(LevelScreen::instance->PausePanel->activeInHierarchy());
    EXPECT_FLOAT_EQ(engine.timeScale(), 1.0f);
}

TEST_F(KeysOnly, TheHouseAdOverTheFailureDialogTakesTheKeysUntilItCloses) {
    startTheGame();
    openSandbox();
    LevelScreen& screen = *LevelScreen::instance.get();
    // What an enemy's catch ends in.
    screen.Failed();
    seconds(1.2f);
    ASSERT_TRUE(adShowing());
    // Too early to close: the presses go to the card, not to the dialog under it.
    tap(Key::Enter);
    EXPECT_EQ(highlighted(), "HouseAdClose");
    tap(Key::Enter);
    tap(Key::Escape);
    seconds(0.1f);
    EXPECT_TRUE(adShowing());
    EXPECT_TRUE(screen.FailedPanel->activeInHierarchy()) << "nothing pressed under the card";
    seconds(1.0f);
    tap(Key::Enter);
    seconds(0.1f);
    EXPECT_FALSE(adShowing());
    ASSERT_EQ(LevelScreen::instance.get(), &screen) << "the level did not restart";
    EXPECT_TRUE(screen.FailedPanel->activeInHierarchy());

    // Now the dialog has the keys: RESTART is highlighted first.
    tap(Key::Enter);
    EXPECT_EQ(highlighted(), "FailedRestartButton");
    tap(PadButton::South);
    seconds(0.2f);
    ASSERT_TRUE(LevelScreen::instance);
    EXPECT_NE(LevelScreen::instance.get(), &screen) << "a new level";
    EXPECT_FALSE(LevelScreen::instance->FailedPanel->activeInHierarchy());
    EXPECT_FLOAT_EQ(engine.timeScale(), 1.0f);
}

TEST_F(KeysOnly, TheCompletionDialogLeadsToTheMainMenuByKeys) {
    startTheGame();
    openSandbox();
    LevelScreen& screen = *LevelScreen::instance.get();
    screen.Complete();
    seconds(1.2f);
    ASSERT_TRUE(adShowing());
    seconds(1.0f);
    tap(PadButton::East);
    seconds(0.1f);
    ASSERT_FALSE(adShowing()) << "pad B closes the card once it can be closed";
    ASSERT_TRUE(screen.CompletePanel->activeInHierarchy());
    tap(Key::DownArrow);
    EXPECT_EQ(highlighted(), "NextButton");
    tap(Key::LeftArrow);
    EXPECT_EQ(highlighted(), "CompleteMenuButton") << "wraps to the last";
    tap(Key::Enter);
    seconds(0.5f);
    EXPECT_EQ(engine.activeScene().buildIndex(), 1);
}

// The caps on the in-level controls name their keys, follow the bindings and switch to the pad
// buttons once a pad is used; Q (pad RB) hits.
TEST_F(KeysOnly, TheInLevelControlsShowTheirKeysAndAnswerThem) {
    openSandbox();
    seconds(0.1f);
    engine::GameObject* hit = nullptr;
    for (const auto& o : engine.activeScene().objects())
        if (o->name().ends_with("Attack") && o->activeInHierarchy() &&
            o->getComponent<engine::Button>())
            hit = o;
    ASSERT_NE(hit, nullptr) << "the creature in play has its attack button";
    const auto cap = [&](const std::string& control) {
        engine::GameObject* label = engine.find(control + "KeyLabel");
        if (!label || !label->activeInHierarchy()) return std::string("<no cap>");
        const auto* t = label->getComponent<engine::Text>();
        return t->visible() ? t->text : std::string("<hidden>");
    };
    const std::string attack = hit->name();
    const struct {
        std::string control, key, pad;
    } cases[] = {
        {"Stick", "WASD", "L stick"},
        {"Jump", "Space", "A"},
        {"Fire", "F", "X"},
        {"Sprint", "Shift", "LB"},
        {"Up", "E", "Y"},
        {attack, "Q", "RB"},
        {"PauseButton", "Esc", "B"},
        {"CameraButton", "C", "R3"},
    };
    for (const auto& c : cases) EXPECT_EQ(cap(c.control), c.key) << c.control;

    auto& in = engine.require<engine::Input>();
    in.bindings().clear("Fire");
    in.bindings().bindButton("Fire", Key::G);
    seconds(0.05f);
    EXPECT_EQ(cap("Fire"), "G") << "the caps follow the bindings";
    in.bindings().clear("Fire");
    in.bindings().bindButton("Fire", Key::F);
    in.bindings().bindButton("Fire", PadButton::West);

    tap(PadButton::DPadLeft);
    for (const auto& c : cases) EXPECT_EQ(cap(c.control), c.pad) << c.control;
    tap(Key::W);
    EXPECT_EQ(cap("Jump"), "Space") << "back to the keys";

    int hits = 0;
    hit->getComponent<engine::Button>()->onClick.addListener([&hits] { ++hits; });
    // C switches the view once (the cap names the key; the follow view reads it).
    auto* view = engine.activeScene().findComponent<content::FollowView>();
    ASSERT_NE(view, nullptr);
    const bool far = view->far();
    tap(Key::C);
    EXPECT_NE(view->far(), far);
    auto& hitButton = *hit->getComponent<engine::Button>();
    tap(Key::Q);
    EXPECT_EQ(hits, 1);
    // An attack holds the button back until it is over.
    for (int i = 0; i < 600 && !hitButton.usable(); ++i) frames(1);
    ASSERT_TRUE(hitButton.usable());
    tap(PadButton::RightShoulder);
    EXPECT_EQ(hits, 2);
    // Paused, the keys do not reach the controls.
    for (int i = 0; i < 600 && !hitButton.usable(); ++i) frames(1);
    tap(Key::Escape);
    ASSERT_TRUE(LevelScreen::instance->PausePanel->activeInHierarchy());
    tap(Key::Q);
    EXPECT_EQ(hits, 2);
}

}  // namespace
}  // namespace game::test
