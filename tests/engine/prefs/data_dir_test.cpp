/*
 * Checks which source decides the data folder: the command line, then the game's own variable,
 * then XDG_DATA_HOME, then HOME. The lookup function is passed in, so each case supplies its own
 * environment and the real one is left alone.
 */
#include "engine/prefs/data_dir.hpp"

#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct EnvCase {
    const char* name;
    // None means no option was given. An empty path means it was given without a value; both fall
    // through to the environment.
    std::optional<fs::path> commandLine;
    std::map<std::string, std::string> env;
    std::optional<fs::path> expected;  // none: PrefsError
};

TEST(ResolveDataDir, PicksTheFirstUsableSource) {
    // Every variable is set here, so a case using it shows which source wins, not merely which one
    // exists.
    const std::map<std::string, std::string> everything = {
        {"STOMPTOWN_DATA_DIR", "/games/saves"},
        {"XDG_DATA_HOME", "/home/ada/.data"},
        {"HOME", "/home/ada"},
    };
    // The command line and the game's own variable are used exactly as given, even when relative.
    // XDG_DATA_HOME must be absolute and gets "stomptown" appended; HOME gets
    // ".local/share/stomptown".
    const EnvCase cases[] = {
        {"command line wins", fs::path("/mnt/usb/stomp"), everything, fs::path("/mnt/usb/stomp")},
        {"command line needs no HOME", fs::path("saves"), {}, fs::path("saves")},
        {"empty command line is ignored", fs::path(), everything, fs::path("/games/saves")},
        {"own variable", std::nullopt, everything, fs::path("/games/saves")},
        {"own variable may be relative",
         std::nullopt,
         {{"STOMPTOWN_DATA_DIR", "rel/saves"}, {"HOME", "/home/ada"}},
         fs::path("rel/saves")},
        {"empty own variable is ignored",
         std::nullopt,
         {{"STOMPTOWN_DATA_DIR", ""}, {"XDG_DATA_HOME", "/home/ada/.data"}, {"HOME", "/home/ada"}},
         fs::path("/home/ada/.data/stomptown")},
        {"relative XDG_DATA_HOME is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ada"}},
         fs::path("/home/ada/.local/share/stomptown")},
        {"empty XDG_DATA_HOME is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", ""}, {"HOME", "/home/ada"}},
         fs::path("/home/ada/.local/share/stomptown")},
        {"only HOME",
         std::nullopt,
         {{"HOME", "/home/ada"}},
         fs::path("/home/ada/.local/share/stomptown")},
        {"nothing at all", std::nullopt, {}, std::nullopt},
        {"empty HOME counts as unset",
         std::nullopt,
         {{"HOME", ""}, {"XDG_DATA_HOME", "x"}},
         std::nullopt},
    };
    for (const EnvCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Behaves like the real getenv: null for an unset variable, but an empty string for one
        // set to nothing. The pointer stays valid because it points into the case table.
        auto getenv = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        if (c.expected) {
            EXPECT_EQ(resolveDataDir(c.commandLine, getenv), *c.expected);
            continue;
        }
        try {
            resolveDataDir(c.commandLine, getenv);
            // Reached only when no exception was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const PrefsError& e) {
            // The message is about HOME even when XDG_DATA_HOME is set, since a relative value
            // there is skipped and HOME is the last resort.
            EXPECT_NE(std::string(e.what()).find("HOME is not set"), std::string::npos) << e.what();
        }
    }
}

TEST(ResolveDataDir, CommandLineNeedsNoEnvironment) {
    // Called without a lookup function, so this also covers the default argument; the result is
    // the same on any machine because the command line wins.
    EXPECT_EQ(resolveDataDir(fs::path("/mnt/usb/stomp")), fs::path("/mnt/usb/stomp"));
}

}  // namespace
}  // namespace engine
