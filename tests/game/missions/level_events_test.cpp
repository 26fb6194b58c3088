// What the level's rules decide reaches the in-level screen through the level events: a
// mission counter shows on its label, the creature's placing wakes the stamina bar and points
// the minimap at it, and a won level shows its completion (and credits its coins) once however
// many times the rules or a delayed call ask.
#include <gtest/gtest.h>

#include "../city/prop_fixture.hpp"
#include "engine/ui/minimap.hpp"
#include "engine/ui/text.hpp"
#include "game/rules/level_ending.hpp"
#include "game/rules/mission_targets.hpp"
#include "game/screens/hud/level_goals.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/state/level_events.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

using engine::GameObject;

// A small canvas around a real LevelScreen, with just the references these tests look at. The
// tests raise level events or damage buses and read the result from the widgets, without calling
// the screen's own handlers.
class ScreenHearsTheRules : public PropScene {
  protected:
    ScreenHearsTheRules() {
        // Held so that the screen is created with its references set. The completion panel and
        // stamina bar start inactive, so that being switched on is a visible change.
        auto hold = engine.holdHooks();
        GameObject& canvas = scene().createObject("Canvas");
        screen = &canvas.addComponent<LevelScreen>();
        controls = &scene().createObject("Controls", &canvas);
        screen->Controls = *controls;
        complete = &scene().createObject("CompletePanel", &canvas);
        complete->setActive(false);
        screen->CompletePanel = *complete;
        stamina = &scene().createObject("StaminaBar", &canvas);
        stamina->setActive(false);
        screen->StaminaBar = *stamina;
        map = &scene().createObject("MiniMap", &canvas).addComponent<engine::Minimap>();
        screen->miniMap = map->gameObject();
        buses = &scene().createObject("Buses", &canvas).addComponent<engine::Text>();
        screen->busesCountText = *buses;
        buildings = &scene().createObject("Buildings", &canvas).addComponent<engine::Text>();
        screen->buildingsCountText = *buildings;
        hold.end();
        // The released objects get one step before a test raises its first event.
        steps(1);
        events = &engine.require<LevelEvents>();
    }
    LevelScreen* screen = nullptr;
    GameObject* controls = nullptr;
    GameObject* complete = nullptr;
    GameObject* stamina = nullptr;
    engine::Minimap* map = nullptr;
    engine::Text* buses = nullptr;
    engine::Text* buildings = nullptr;
    LevelEvents* events = nullptr;
};

TEST_F(ScreenHearsTheRules, EachMissionCounterShowsOnItsOwnLabel) {
    struct Case {
        MissionCounter counter;
        int count;
        const char* buses;
        const char* buildings;
    };
    // The rows build on each other: a label keeps its text until its own counter is raised, so the
    // third row still expects "3" for the buildings.
    const Case cases[] = {
        {MissionCounter::Buses, 1, "1", ""},
        {MissionCounter::Buildings, 3, "1", "3"},
        {MissionCounter::Buses, 2, "2", "3"},
    };
    for (const Case& c : cases) {
        events->missionCounted.raise({c.counter, c.count});
        EXPECT_EQ(buses->text, c.buses) << c.count;
        EXPECT_EQ(buildings->text, c.buildings) << c.count;
    }
}

TEST_F(ScreenHearsTheRules, APlacedCreatureWakesTheStaminaBarAndLeadsTheMinimap) {
    GameObject& creature = scene().createObject("Creature");
    events->creaturePlaced.raise({&creature});
    EXPECT_TRUE(stamina->activeSelf());
    EXPECT_EQ(map->target(), &creature.transform());
}

TEST_F(ScreenHearsTheRules, ACollapsedBusCountsOnScreenAndWinsTheLevelOnce) {
    levelOf(engine).animalsOrBusesTarget = 2;
    // Static, and the amount the completion will credit; the balance checks below expect exactly
    // this 40.
    LevelGoals::currentscore = 40;
    GameObject& head = tagged("Head");
    // Brings a bus down through the real damage path, with kBlowsToCollapse contacts from an
    // object tagged "Head", so the count, the event and the win all follow from the collapse.
    auto collapse = [&](const engine::Vec3& at) {
        auto& bus = prop<MissionTargetBus>(at);
        for (int i = 0; i < MissionTarget::kBlowsToCollapse; ++i)
            bus.onCollisionEnter(contact(head));
        return &bus;
    };
    collapse({0, 0, 0});
    EXPECT_EQ(buses->text, "1");
    EXPECT_FALSE(LevelEnding::ended()) << "one bus of two";
    EXPECT_TRUE(controls->activeSelf());

    // The second bus meets the target of 2. The outcome is decided and the controls vanish at
    // once, while the panel waits for the delayed completion.
    collapse({5, 0, 0});
    EXPECT_EQ(buses->text, "2");
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::Completed);
    EXPECT_FALSE(controls->activeSelf()) << "the success hides the controls";
    EXPECT_FALSE(complete->activeSelf()) << "the completion waits 3 seconds";
    seconds(3.1f);
    EXPECT_TRUE(complete->activeSelf());
    EXPECT_EQ(walletOf(engine).balance(), 40);

    // A third bus, the rules asked again, and the delayed call by name: nothing shows twice.
    complete->setActive(false);
    MissionTarget* third = collapse({10, 0, 0});
    EXPECT_EQ(buses->text, "3");
    // The bus count of 3 is above the target, yet this returns false because the level has already
    // ended.
    EXPECT_FALSE(endIfMissionDone(*screen));
    third->success();
    // The same event the delayed call raises. With third->success() above, both routes to the
    // completion are tried after it has been shown.
    events->completionDue.raise(CompletionDue{});
    seconds(3.1f);
    EXPECT_FALSE(complete->activeSelf()) << "the completion shows once";
    EXPECT_EQ(walletOf(engine).balance(), 40) << "the coins are credited once";
}

// The screen sits on the canvas, so its labels and panels go with it, while LevelEvents is an
// engine service and lives on. raise() returns how many listeners it reached, and 0 shows that the
// destroyed screen is no longer subscribed.
TEST_F(ScreenHearsTheRules, AGoneScreenHearsNothingAndNothingBreaks) {
    engine.destroy(screen->gameObject());
    steps(1);
    EXPECT_EQ(events->missionCounted.raise({MissionCounter::Buses, 1}), 0u);
    EXPECT_EQ(events->levelWon.raise(LevelWon{}), 0u);
    EXPECT_EQ(events->completionDue.raise(CompletionDue{}), 0u);
    EXPECT_EQ(events->missionCounted.listenerCount(), 0u);
}

}  // namespace
}  // namespace game::test
