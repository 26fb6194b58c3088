// What the bot reads off the in-level screen: the objective rows, each with the total on its
// own line, and which buttons a tap would reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bot/objectives.hpp"
#include "bot/screen_view.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_registry.hpp"
#include "engine/ui/widgets.hpp"

namespace bot {
namespace {

using engine::GameObject;
using engine::Vec2;

// A canvas at the reference size with elements placed by centre and size, y up.
struct Screen {
    // Has to be declared first: members are initialised in order of declaration, and the three
    // references below are obtained from the engine.
    engine::Engine engine;
    engine::UiRegistry& registry = engine.addService<engine::UiRegistry>();
    engine::UiInput& input = engine.addService<engine::UiInput>(engine);
    GameObject& canvas = engine.activeScene().createObject("Canvas");

    // The registry and the input are each told the screen size; giving both the same one makes the
    // layout and the taps agree.
    Screen() {
        canvas.addComponent<engine::Canvas>();
        registry.setScreenSize(1920, 1080);
        input.setScreenSize(1920, 1080);
    }
    // A null parent puts the element directly on the canvas. The position is relative to the
    // parent.
    GameObject& element(const std::string& name, Vec2 center, Vec2 size, GameObject* parent) {
        GameObject& o = engine.activeScene().createObject(name, parent ? parent : &canvas);
        auto& rt = o.addComponent<engine::RectTransform>();
        rt.sizeDelta = size;
        rt.setAnchoredPosition(center);
        return o;
    }
    void text(const std::string& name, const std::string& words, GameObject& parent) {
        element(name, {0, 0}, {60, 40}, &parent).addComponent<engine::Text>().text = words;
    }
    // A row of the objective bar on line `line` (0 the top one), with its count.
    void row(GameObject& bar, const std::string& name, int line, const std::string& count) {
        GameObject& r = element(name, {-100, -70.0f * line}, {300, 60}, &bar);
        text("Name", name, r);
        text("Count", count, r);
    }
    // A child of the bar, not of the row: it stands to the right at the same height, and that
    // height is all that ties it to its row.
    void total(GameObject& bar, const std::string& name, int line, const std::string& total) {
        GameObject& t = element(name, {150, -70.0f * line}, {100, 60}, &bar);
        text("Total", total, t);
    }
};

TEST(ObjectiveRows, EachRowTakesTheTotalOnItsLine) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> rows;  // name and count, by line
        std::vector<std::string> totals;                        // by line
        std::vector<Sighting> wanted;
    };
    // In the first case 2 of 2 animals are done and 2 of 5 people are not, so only Person is
    // wanted. In the second, the row with count 1 has no total on its line; had it taken the "/ 1"
    // above, it would count as done. Buses at 1 of 2 and buildings at 2 of 2 leave a single
    // Target, the kind both share.
    const Case cases[] = {
        {"animals met, people not",
         {{"AnimalsRow", "2"}, {"PeopleRow", "2"}},
         {"/ 2", "/ 5"},
         {Sighting::Person}},
        // A total on another line is not this row's.
        {"a row without a total",
         {{"", ""}, {"BuildingsRow", "1"}},
         {"/ 1", ""},
         {Sighting::Target}},
        {"buses and buildings",
         {{"BusesRow", "1"}, {"BuildingsRow", "2"}},
         {"/ 2", "/ 2"},
         {Sighting::Target}},
        {"all met", {{"AnimalsRow", "2"}}, {"/ 2"}, {}},
        {"no rows: whatever the map marks",
         {},
         {},
         {Sighting::Animal, Sighting::Person, Sighting::Target}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new screen for each case, so that no row or total is left over from the one before.
        Screen s;
        GameObject& bar = s.element("LevelingBar", {-500, 300}, {600, 200}, nullptr);
        // An empty name builds nothing but still uses up its line, so the next row keeps its
        // height.
        for (std::size_t line = 0; line < c.rows.size(); ++line)
            if (!c.rows[line].first.empty())
                s.row(bar, c.rows[line].first, static_cast<int>(line), c.rows[line].second);
        for (std::size_t line = 0; line < c.totals.size(); ++line)
            if (!c.totals[line].empty())
                s.total(bar, line == 0 ? "FirstTarget" : "SecondTarget", static_cast<int>(line),
                        c.totals[line]);
        // The view looks only after the bar is complete, and the objectives are then read from
        // what it saw.
        ScreenView view(s.engine);
        view.look();
        EXPECT_EQ(wantedKinds(readObjectives(view)), c.wanted);
    }
}

TEST(ObjectiveRows, NumbersAreReadFromTheWords) {
    // A text without digits gives -1, and so does a number too large for an int, rather than a
    // wrapped value.
    const std::pair<const char*, int> cases[] = {
        {"/ 12", 12}, {"LEVEL 7", 7}, {"3", 3}, {"", -1}, {"none", -1}, {"99999999999999", -1}};
    for (const auto& [words, n] : cases) EXPECT_EQ(numberIn(words), n) << words;
}

TEST(ScreenView, OnlyAButtonATapWouldReachCanBePressed) {
    Screen s;
    GameObject& play = s.element("PlayButton", {0, 0}, {300, 100}, nullptr);
    play.addComponent<engine::Image>();
    auto& button = play.addComponent<engine::Button>();
    ScreenView view(s.engine);
    // The view is told to look again after each change to the screen, before it is asked about the
    // button.
    view.look();
    EXPECT_TRUE(view.pressableButton("PlayButton"));

    button.interactable = false;
    view.look();
    EXPECT_FALSE(view.pressableButton("PlayButton")) << "greyed out";
    // Enabled again, so that the card is the only thing that can block the next tap.
    button.interactable = true;

    // A card laid over it takes the tap.
    GameObject& card = s.element("HouseAdCard", {0, 0}, {800, 600}, nullptr);
    // At 800 by 600 around the same centre, the card covers the whole 300 by 100 button.
    card.addComponent<engine::Image>();
    view.look();
    // Being shown and being pressable are separate answers: the covered button still counts as
    // shown.
    EXPECT_TRUE(view.shown("PlayButton"));
    EXPECT_FALSE(view.pressableButton("PlayButton")) << "covered";
    card.setActive(false);
    view.look();
    EXPECT_TRUE(view.pressableButton("PlayButton"));
    // The second argument narrows the search to one panel. The button lies directly on the canvas,
    // so it is refused here although the line above could press it.
    EXPECT_FALSE(view.pressableButton("PlayButton", "SomePanel")) << "not under that panel";
}

}  // namespace
}  // namespace bot
