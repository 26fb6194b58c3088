/*
 * Each call of act turns what the screen shows now into at most one tap, so a route to a level
 * grows out of many calls rather than a stored plan. The scene name picks the branch: the two
 * selection scenes have methods of their own, and within them the panel on show decides. The
 * ScreenView has to be read afresh with look before each call, since every choice rests on it.
 * Apart from tapped_, only claimed_ and browsed_ carry over between calls. A button that cannot be
 * pressed yet is no failure: act still returns true and the same step is tried at the next call.
 */
#include "bot/menu_pilot.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace bot {

namespace {

// Element names, which ScreenView compares whole and with case, so each must match the interface's
// spelling exactly.
struct FamilyScreens {
    const char* card;    // on the family screen
    const char* panel;   // its creatures
    const char* levels;  // its level cards
};

FamilyScreens screensOf(Family f) {
    switch (f) {
        case Family::Gorilla:
            return {"Gorillas", "GORILLASPanel", "GORILLA LEVELS"};
        case Family::Snake:
            return {"Snakes", "SNAKESPanel", "SNAKE LEVELS"};
        case Family::Dinosaur:
            break;
    }
    return {"Dinosaurs", "DINOSAURSPanel", "DINOSAUR LEVELS"};
}

// If panels of two families were shown together, the earlier one here would be handled.
constexpr Family kFamilies[] = {Family::Dinosaur, Family::Gorilla, Family::Snake};

}  // namespace

const char* familyName(Family f) {
    switch (f) {
        case Family::Gorilla:
            return "gorilla";
        case Family::Snake:
            return "snake";
        case Family::Dinosaur:
            break;
    }
    return "dinosaur";
}

const char* cityName(City c) {
    return c == City::First ? "first" : "second";
}

const char* citySceneName(City c) {
    return c == City::First ? "FirstCity" : "SecondCity";
}

// True only when a tap was handed to `hands`. A button that is missing, unusable or covered at its
// centre gives an empty Seen, and then nothing is tapped and tapped_ stays as it was.
bool MenuPilot::press(const ScreenView& screen, Hands& hands, std::string_view name,
                      std::string_view under) {
    Seen s = screen.pressableButton(name, under);
    if (!s) return false;
    hands.tap(s.rect);
    engine::log().debug("bot: taps {} on {}", name, screen.sceneName());
    tapped_ = true;
    return true;
}

bool MenuPilot::act(const ScreenView& screen, Hands& hands, const LevelWanted& wanted,
                    std::string& problem) {
    // Cleared before the first return, so tapped() speaks of this call alone.
    tapped_ = false;
    // A house ad's card covers everything until it is closed.
    if (screen.shown("HouseAdCard")) {
        press(screen, hands, "HouseAdClose");
        return true;
    }
    const std::string& scene = screen.sceneName();
    if (scene == "StartScreens") {
        press(screen, hands, "AcceptButton");
        return true;
    }
    // Being in another scene re-arms the claim and restarts the browsing count, so a later visit
    // to either scene begins afresh.
    if (scene != "MainMenu_ZR") claimed_ = false;
    if (scene != "Player_Selection_ZR") browsed_ = 0;
    if (scene == "MainMenu_ZR") {
        // The day's reward once; the panel then only closes.
        if (!claimed_ && press(screen, hands, "ClaimButton")) {
            claimed_ = true;
            return true;
        }
        // Also reached when ClaimButton cannot be pressed, so a panel with nothing to claim is
        // closed as well.
        if (screen.shown("DailyRewardPanel")) {
            press(screen, hands, "CloseButton", "DailyRewardPanel");
            return true;
        }
        if (screen.shown("ExitDialog")) {
            press(screen, hands, "NoButton");
            return true;
        }
        press(screen, hands, "PlayButton", "MainScreen");
        return true;
    }
    if (scene == "Player_Selection_ZR") return selection(screen, hands, wanted, problem);
    if (scene == "Level_Selection") return levelSelection(screen, hands, wanted, problem);
    return true;
}

bool MenuPilot::selection(const ScreenView& screen, Hands& hands, const LevelWanted& wanted,
                          std::string& problem) {
    if (screen.shown("EnvSelection")) {
        const bool first = wanted.city == City::First;
        // The card is tried only when the button could not be pressed, which keeps this to one
        // tap.
        if (!press(screen, hands, first ? "GoToonCity" : "GoUrbanCity"))
            press(screen, hands, first ? "ToonCityCard" : "UrbanCityCard");
        return true;
    }
    const FamilyScreens want = screensOf(wanted.family);
    if (screen.shown("ModeSelection")) {
        // Choosing a family takes two calls: for Gorilla, "Gorillas" is tapped while
        // "GorillasGlow" is not shown, and Next once it is.
        if (screen.shown(std::string(want.card) + "Glow"))
            press(screen, hands, "Next", "ModeSelection");
        else
            press(screen, hands, want.card);
        return true;
    }
    for (Family f : kFamilies) {
        const char* panel = screensOf(f).panel;
        if (!screen.shown(panel)) continue;
        if (f != wanted.family) {
            press(screen, hands, "Back", panel);
            return true;
        }
        if (press(screen, hands, "PlayButton", panel)) return true;
        // This one is not owned: look at the next; after a round of them none is.
        if (browsed_ >= 20) {
            problem = std::string("no ") + familyName(f) +
                      " can be played: none is owned and the coins do not buy one";
            return false;
        }
        // Counted only when the tap was made, so frames in which Next cannot be pressed use up
        // none of the 20 steps.
        if (press(screen, hands, "Next", panel)) ++browsed_;
        return true;
    }
    return true;
}

bool MenuPilot::levelSelection(const ScreenView& screen, Hands& hands, const LevelWanted& wanted,
                               std::string& problem) {
    for (Family f : kFamilies) {
        const char* panel = screensOf(f).levels;
        if (!screen.shown(panel)) continue;
        if (f != wanted.family) {
            press(screen, hands, "Back", panel);
            return true;
        }
        int showing = 0;
        // Takes the lowest-numbered card shown below this panel. Zero means none is shown, and the
        // call then waits without tapping.
        for (int i = 1; i <= 10 && showing == 0; ++i)
            if (screen.shown("Level" + std::to_string(i), panel)) showing = i;
        if (showing == 0) return true;
        // One step a call: with level 4 wanted and Level2 showing, Next is tapped; once Level4
        // shows, neither this branch nor the one below applies and the lock is looked at.
        if (showing < wanted.level) {
            press(screen, hands, "Next", panel);
            return true;
        }
        if (showing > wanted.level) {
            press(screen, hands, "Previous", panel);
            return true;
        }
        // Sought below the showing card only, so that another card's Lock does not count. It comes
        // before PLAY because a locked level ends the search with a problem.
        if (screen.shown("Lock", "Level" + std::to_string(showing))) {
            problem = "the level is locked (the levels before it are not cleared)";
            return false;
        }
        press(screen, hands, "PlayButton", panel);
        return true;
    }
    return true;
}

}  // namespace bot
