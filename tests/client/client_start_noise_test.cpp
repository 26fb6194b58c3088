// What a player sees on the terminal when the window starts without a sound card: one line
// saying the game runs muted, not the sound library's own errors or game diagnostics.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "shell.hpp"
#include "temp_dir.hpp"

namespace {

TEST(ClientStart, NoLibraryNoiseOrDiagnosticsOnTheTerminal) {
    game::test::TempDir dir("client-noise");
    // ALSA is asked even where another sound system exists; without a card it fails.
    const std::string cmd = "SDL_AUDIODRIVER=alsa xvfb-run -a -s \"-screen 0 640x480x24\" " +
                            std::string(STOMPTOWN_EXE) + " --frames 3 --data-dir " +
                            dir.path().string();
    const auto [code, text] = game::test::shell(cmd);
    ASSERT_EQ(code, 0) << text;
    std::istringstream lines(text);
    int muted = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << text;
        EXPECT_EQ(line.find("point is:"), std::string::npos) << text;
        EXPECT_EQ(line.find("[debug]"), std::string::npos) << text;
        muted += line.find("runs muted") != std::string::npos;
    }
    EXPECT_LE(muted, 1) << text;
}

}  // namespace
