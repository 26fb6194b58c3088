// The controls card: up at the first level start over the mission panel, closed by any key, pad
// button or click without that press doing anything else, remembered as seen, and opened
// again from the pause dialog.
#include <functional>

#include "engine/input/input.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_navigator.hpp"
#include "game/screens/hud/controls_card.hpp"
#include "level_fixture.hpp"

namespace game::test {
namespace {

class ControlsCardTest : public LevelTest {
  protected:
    void startAt(int levelNumber) {
        choose(Family::Dino, levelNumber);
        startLevel();
        engine.require<engine::UiInput>().setScreenSize(1920, 1080);
        play(1.0f);
    }
    bool cardUp() const {
        GameObject* panel = engine.find("ControlsCardPanel");
        return panel && panel->activeInHierarchy();
    }
    bool up(const char* name) const {
        GameObject* o = engine.find(name);
        return o && o->activeInHierarchy();
    }
    void tap(engine::Key k) {
        auto& in = engine.require<engine::Input>();
        in.setKey(k, true);
        in.setKey(k, false);
        frames(1);
    }
    void tap(engine::PadButton b) {
        auto& in = engine.require<engine::Input>();
        in.setPadButton(b, true);
        in.setPadButton(b, false);
        frames(1);
    }
    void click(const char* name) {
        GameObject* o = engine.find(name);
        ASSERT_NE(o, nullptr) << name;
        const engine::Vec2 c = o->getComponent<engine::RectTransform>()->screenRect().center();
        auto& ui = engine.require<engine::UiInput>();
        ui.pointerDown(0, c.x, c.y);
        ui.pointerUp(0, c.x, c.y);
        frames(1);
    }
    // The button the listening navigator has highlighted ("" for none).
    std::string highlighted() {
        for (const auto& o : engine.activeScene().objects())
            if (auto* n = o->getComponent<engine::UiNavigator>(); n && n->listening())
                return n->highlighted() ? n->highlighted()->gameObject().name() : "";
        return "<none listening>";
    }
};

TEST_F(ControlsCardTest, TheFirstStartShowsItAndAnyKeyClosesItWithoutPressingStart) {
    startAt(1);
    ASSERT_TRUE(cardUp());
    EXPECT_TRUE(up("StatementPanel")) << "the mission waits under the card";
    EXPECT_EQ(store.getInt(keys::ControlsCardSeen), 0);
    // The card's own navigator has the keys: the mission panel does not take them.
    tap(engine::Key::Enter);
    EXPECT_FALSE(cardUp());
    EXPECT_EQ(store.getInt(keys::ControlsCardSeen), 1);
    EXPECT_TRUE(up("StatementPanel"));
    EXPECT_EQ(highlighted(), "") << "the closing press did not reach the mission panel";
    tap(engine::Key::Enter);
    EXPECT_EQ(highlighted(), "StartButton");

    // Any key closes it, not only the menu keys; so does a pad button or a click.
    const struct {
        const char* how;
        std::function<void()> press;
    } closers[] = {
        {"a letter key", [&] { tap(engine::Key::J); }},
        {"a pad button", [&] { tap(engine::PadButton::LeftShoulder); }},
        {"a click", [&] { click("ControlsCardBox"); }},
    };
    for (const auto& c : closers) {
        SCOPED_TRACE(c.how);
        store.setInt(keys::ControlsCardSeen, 0);
        startAt(1);
        ASSERT_TRUE(cardUp());
        c.press();
        EXPECT_FALSE(cardUp());
        EXPECT_TRUE(up("StatementPanel"));
        EXPECT_EQ(store.getInt(keys::ControlsCardSeen), 1);
    }
}

TEST_F(ControlsCardTest, OnceSeenItStaysClosedAndThePauseDialogOpensItAgain) {
    startAt(1);
    tap(engine::Key::Space);
    ASSERT_FALSE(cardUp());
    // The next start, or any other level, begins with the mission.
    startAt(2);
    EXPECT_FALSE(cardUp());
    statement().startMission();
    frames(2);

    tap(engine::Key::Escape);
    ASSERT_TRUE(up("PausePanel"));
    click("PauseControlsButton");
    ASSERT_TRUE(cardUp());
    EXPECT_TRUE(up("PausePanel"));
    // Escape closes the card alone: the game stays paused under it.
    tap(engine::Key::Escape);
    EXPECT_FALSE(cardUp());
    EXPECT_TRUE(up("PausePanel"));
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.0f);

    // By keys: up from RESUME reaches CONTROLS; the Enter that opens it does not close it.
    tap(engine::Key::UpArrow);
    tap(engine::Key::UpArrow);
    ASSERT_EQ(highlighted(), "PauseControlsButton");
    tap(engine::Key::Enter);
    EXPECT_TRUE(cardUp());
    frames(3);
    EXPECT_TRUE(cardUp()) << "it waits for a press";
    tap(engine::PadButton::South);
    EXPECT_FALSE(cardUp());
    EXPECT_TRUE(up("PausePanel"));
}

}  // namespace
}  // namespace game::test
