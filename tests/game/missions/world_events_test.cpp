// What the world raises reaches the level's rules and the in-level screen: the rules answer
// first and alone decide, a screen hears as long as it exists, and the level ends once however
// many times the world reports a catch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../city/prop_fixture.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/widgets.hpp"
#include "game/rules/level_ending.hpp"
#include "game/screens/hud/level_goals.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/state/world_events.hpp"
#include "game/world/city/building.hpp"

namespace game::test {
namespace {

using engine::GameObject;

// The event carries its answer back to the raiser: a rule writes into the object, and whoever
// raised a named one can read it afterwards.
struct Question {
    int answer = 0;
};

// A component that only owns listeners.
class Ear : public engine::Behaviour {};

TEST_F(GameTest, RulesAnswerFirstAndAListenerHearsOnlyWhileItsComponentLives) {
    WorldChannel<Question> channel;
    std::vector<std::string> heard;
    Ear& ear = scene().createObject("Ear").addComponent<Ear>();
    // A listener added before the rule still hears after it, with the rule's answer.
    channel.listen(ear, [&](Question& q) { heard.push_back("ear " + std::to_string(q.answer)); });
    channel.addRule([&](Question& q) {
        q.answer = 42;
        heard.push_back("rule");
    });
    Question q;
    // The return value counts who was called, here one rule and one listener; after both owners
    // are gone it drops to 1.
    EXPECT_EQ(channel.raise(q), 2u);
    EXPECT_EQ(q.answer, 42);
    EXPECT_EQ(heard, (std::vector<std::string>{"rule", "ear 42"}));

    // A listener that adds another: the newcomer hears the next event, not this one.
    heard.clear();
    Ear& second = scene().createObject("Second").addComponent<Ear>();
    // Limits the test to one newcomer; without the flag, each raise would register another one.
    // The newcomer belongs to the same component, so one owner can hold several listeners.
    bool added = false;
    channel.listen(second, [&](Question&) {
        if (added) return;
        added = true;
        channel.listen(second, [&](Question&) { heard.push_back("newcomer"); });
    });
    channel.raise(Question{});
    // The second listener writes nothing itself, so the unchanged list shows that the newcomer was
    // not called during the raise that added it.
    EXPECT_EQ(heard, (std::vector<std::string>{"rule", "ear 42"}));
    heard.clear();
    channel.raise(Question{});
    EXPECT_EQ(heard, (std::vector<std::string>{"rule", "ear 42", "newcomer"}));

    heard.clear();
    engine.destroy(ear.gameObject());
    engine.destroy(second.gameObject());
    // The channel is checked a frame after the destroy calls, so nothing is claimed here about an
    // event raised within the same frame.
    frames(1);
    EXPECT_EQ(channel.raise(Question{}), 1u) << "only the rule is left";
    EXPECT_EQ(heard, (std::vector<std::string>{"rule"}));
    // Rules are not counted as listeners: this is 0 although the raise above still reached the
    // rule. It also shows that the newcomer went away with its owner.
    EXPECT_EQ(channel.listenerCount(), 0u);
}

// An in-level screen with its hidden controls, failure dialog and counters.
class ScreenHears : public PropScene {
  protected:
    ScreenHears() {
        // The screen component exists before its controls, panel and text do, so its hooks wait
        // until the handles are filled in.
        auto hold = engine.holdHooks();
        GameObject& canvas = scene().createObject("Canvas");
        screen = &canvas.addComponent<LevelScreen>();
        controls = &scene().createObject("Controls", &canvas);
        screen->Controls = *controls;
        failed = &scene().createObject("FailedPanel", &canvas);
        failed->setActive(false);
        screen->FailedPanel = *failed;
        points = &scene().createObject("Points", &canvas).addComponent<engine::Text>();
        screen->pointsText = *points;
        hold.end();
        events = &engine.require<WorldEvents>();
    }
    LevelScreen* screen = nullptr;
    GameObject* controls = nullptr;
    GameObject* failed = nullptr;
    engine::Text* points = nullptr;
    WorldEvents* events = nullptr;
};

TEST_F(ScreenHears, ABuildingThatComesDownShowsTheMissionPointsWithinTheirTotal) {
    // The points start above the total, so the line on screen has to be capped: 6 of 4 must still
    // read "4 / 4".
    levelOf(engine).totalPoints = 4;
    levelOf(engine).points = 6;
    auto& building = prop<Building>();
    engine::GameObject& head = tagged("Head");
    // The first two contacts merely shake the building, and the third, after the loop, brings it
    // down.
    for (int i = 0; i < 2; ++i) {
        building.onCollisionEnter(contact(head));
        steps(1);
        EXPECT_EQ(points->text, "") << "a shake changes nothing on screen";
    }
    building.onCollisionEnter(contact(head));
    EXPECT_EQ(points->text, "4 / 4");
}

TEST_F(ScreenHears, TheFirstCatchEndsTheLevelAndHidesTheControlsALaterOneNothing) {
    CreatureCaught first{"A hunter robot caught you."};
    // Raised as a named object because the rule's verdict is read back from endsLevel.
    events->creatureCaught.raise(first);
    EXPECT_TRUE(first.endsLevel);
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::Failed);
    EXPECT_EQ(LevelEnding::line(), "A hunter robot caught you.");
    EXPECT_FALSE(controls->activeSelf());

    // Shown again by hand, so that a second catch hiding the controls would be noticed.
    controls->setActive(true);
    CreatureCaught second{"A second robot caught you."};
    events->creatureCaught.raise(second);
    EXPECT_FALSE(second.endsLevel);
    EXPECT_TRUE(controls->activeSelf()) << "a later catch leaves the screen alone";
    EXPECT_EQ(LevelEnding::line(), "A hunter robot caught you.");

    // The test raises this itself rather than waiting for it; the dialog then opens and the game
    // is paused with a time scale of 0.
    events->failureDue.raise(FailureDue{});
    EXPECT_TRUE(failed->activeSelf());
    EXPECT_EQ(engine.timeScale(), 0.0f);
    // Closed by hand so that a second opening could be seen.
    failed->setActive(false);
    events->failureDue.raise(FailureDue{});
    EXPECT_FALSE(failed->activeSelf()) << "the failure dialog shows once";
}

TEST_F(ScreenHears, AMetEatingTargetIsRefusedOnceTheLevelHasEnded) {
    EatingTargetMet early;
    events->eatingTargetMet.raise(early);
    EXPECT_TRUE(early.accepted);
    EXPECT_TRUE(levelOf(engine).checkTarget);

    // Cleared so that a late event setting it again would show.
    levelOf(engine).checkTarget = false;
    // Has to succeed, because the refusals below prove something only if the level has really
    // ended.
    ASSERT_TRUE(LevelEnding::tryEnd(LevelOutcome::Failed, "the test's catch"));
    EatingTargetMet late;
    events->eatingTargetMet.raise(late);
    EXPECT_FALSE(late.accepted);
    EXPECT_FALSE(levelOf(engine).checkTarget);
    // A catch is refused as well, whatever ended the level before it.
    CreatureCaught caught{"too late"};
    events->creatureCaught.raise(caught);
    EXPECT_FALSE(caught.endsLevel);
}

TEST_F(ScreenHears, TheCheckerWithoutAScreenEndsTheLevelAndSaysWhyItShowsNothing) {
    engine::LogCapture log;
    // The canvas of the scene has a LevelScreen, but the checker is not given it. The level still
    // counts as completed, while that screen's controls stay as they are.
    auto& checker = scene().createObject("GameHandler").addComponent<LevelGoals>();
    checker.ScoreChecker();
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::Completed);
    EXPECT_TRUE(log.contains("no in-level screen set"));
    EXPECT_TRUE(controls->activeSelf());
    // Lets time pass so that a delayed completion would show up as a changed time scale.
    seconds(3.5f);
    EXPECT_EQ(engine.timeScale(), 1.0f) << "no completion without a screen";
}

}  // namespace
}  // namespace game::test
