// A run recorded in the window replays headless, and in a window, to the same state: the
// window's frames, screen size and the machine's quality choice all go into the journal.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "shell.hpp"
#include "temp_dir.hpp"

namespace {

using game::test::shell;

std::string stateHashOf(const std::string& text) {
    static const std::regex line("(^|\\n)(state hash [0-9a-f]{16})\\n");
    std::smatch m;
    return std::regex_search(text, m, line) ? m[2].str() : std::string();
}

TEST(JournalWindow, ARunRecordedInTheWindowReplaysHeadlessAndInAWindowToTheSameHash) {
    game::test::TempDir dir("journal-window");
    const std::string journal = (dir.path() / "window.journal").string();
    // A first start in this folder: the window picks the quality for its renderer and saves it.
    const auto recorded =
        shell("SDL_AUDIODRIVER=dummy " VIRTUAL_DISPLAY " 1024x600x24 " STOMPTOWN_EXE
              " --scene 4 --window 1024x600 --frames 60 --seed 5 --input " STOMPTOWN_INPUT_DIR
              "/city_walk.txt --data-dir " +
                  (dir.path() / "data").string() + " --record " + journal + " 2>&1",
              dir.path() / "data");
    ASSERT_EQ(recorded.code, 0) << recorded.text;
    const std::string hash = stateHashOf(recorded.text);
    ASSERT_FALSE(hash.empty()) << recorded.text;

    const auto replayed = shell(STOMPTOWN_EXE " --headless --replay " + journal + " 2>&1");
    EXPECT_EQ(replayed.code, 0) << replayed.text;
    EXPECT_EQ(stateHashOf(replayed.text), hash) << replayed.text;
    EXPECT_NE(replayed.text.find("done: 60 frames replayed"), std::string::npos) << replayed.text;

    // Played back in a window of another size: the game still sees the recorded screen.
    const auto shown =
        shell("SDL_AUDIODRIVER=dummy " VIRTUAL_DISPLAY " 1280x720x24 " STOMPTOWN_EXE " --replay " +
              journal + " --window 800x600 2>&1");
    EXPECT_EQ(shown.code, 0) << shown.text;
    EXPECT_EQ(stateHashOf(shown.text), hash) << shown.text;
}

}  // namespace
