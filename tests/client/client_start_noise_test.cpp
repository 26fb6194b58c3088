// What a player sees on the terminal when the window starts without a sound card: one line
// saying the game runs muted, not the sound library's own errors or game diagnostics.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shell.hpp"
#include "temp_dir.hpp"

namespace {

// A sound card that is not there, whatever the host has: ALSA is given a configuration of
// ours whose default device names a missing card, so the device fails to open and the library
// writes its errors, as on a machine without sound.
const char* kMissingCard = R"(pcm.!default {
    type hw
    card {
        @func card_inum
        card NoSoundCardHere
    }
}
)";

TEST(ClientStart, NoLibraryNoiseOrDiagnosticsOnTheTerminal) {
    game::test::TempDir dir("client-noise");
    const auto config = dir.path() / "asound.conf";
    std::ofstream(config) << kMissingCard;
    const std::string cmd = "env -u AUDIODEV ALSA_CONFIG_PATH=" + config.string() +
                            " SDL_AUDIODRIVER=alsa " VIRTUAL_DISPLAY " 640x480x24 " +
                            std::string(STOMPTOWN_EXE) + " --frames 3 --data-dir " +
                            (dir.path() / "data").string();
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
    EXPECT_EQ(muted, 1) << "one line says the game runs muted\n" << text;
}

}  // namespace
