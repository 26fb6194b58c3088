/*
 * Checks how command-line words become options, a scene and an exit code, and how many frames a
 * run gets. The option tests go through parse, which hands the arguments and a small fixed scene
 * list to parseCommandLine; framesToRun, sceneNumber and findScene are also called directly.
 * exitCode is optional: empty means the program goes on, 0 ends it after --help, and 2 means bad
 * arguments. So ASSERT_FALSE(r.exitCode) asks whether a code is there at all, not whether it is
 * zero.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/command_line.hpp"
#include "temp_dir.hpp"

namespace app {
namespace {

// The shape of the game's build list, without building anything.
const engine::SceneList& scenes() {
    // Built once, on the first call. The numbers have gaps and are out of order, so a lookup that
    // took a number for a position would fail: 101 stands fourth. 98 is absent, for the case of an
    // unknown number.
    static const engine::SceneList list = [] {
        engine::SceneList l;
        l.add(0, "StartScreens", [](engine::Scene&) {});
        l.add(99, "Startup", [](engine::Scene&) {});
        l.add(100, "DemoField", [](engine::Scene&) {});
        l.add(101, "sandbox", [](engine::Scene&) {});
        l.add(1, "MainMenu_ZR", [](engine::Scene&) {});
        return l;
    }();
    return list;
}

ParseResult parse(const std::vector<std::string>& args) {
    return parseCommandLine(args, scenes());
}

TEST(CommandLine, AcceptsTheRunnerOptions) {
    // The frame rate differs from the default of 60, so its check can't pass by leaving the
    // default in place.
    auto r = parse({"--headless", "--scene", "DemoField", "--frames", "30", "--seed", "7",
                    "--data-dir", "/tmp/x", "--fps", "50"});
    ASSERT_FALSE(r.exitCode) << r.message;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.scene, "DemoField");
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_EQ(r.options.fps, 50);

    // With almost nothing given, the defaults show. seconds stays empty instead of holding a
    // number, so a caller can tell that no length was asked for.
    auto d = parse({"--headless"});
    ASSERT_FALSE(d.exitCode);
    EXPECT_FALSE(d.options.console);
    EXPECT_TRUE(parse({"--headless", "--console"}).options.console);
    EXPECT_EQ(d.options.fps, 60);
    EXPECT_FALSE(d.options.seconds);
}

TEST(CommandLine, TheDefaultSceneIsTheOneEachRunOpens) {
    // Without --scene the choice depends on the window: headless opens Startup, a window opens
    // StartScreens. sceneGiven stays false, which keeps this default apart from the same name
    // typed by the user.
    EXPECT_EQ(parse({"--headless"}).options.scene, "Startup");
    EXPECT_EQ(parse({}).options.scene, "StartScreens");
    EXPECT_FALSE(parse({}).options.sceneGiven);
    // The help names them too, and lists every scene by number and name.
    const std::string help = parse({"--help"}).message;
    EXPECT_NE(help.find("0 StartScreens"), std::string::npos) << help;
    EXPECT_NE(help.find("99 Startup"), std::string::npos) << help;
    EXPECT_NE(help.find("100 DemoField"), std::string::npos) << help;
    EXPECT_NE(help.find("101 sandbox"), std::string::npos) << help;
    EXPECT_NE(help.find("window opens on StartScreens"), std::string::npos) << help;
    EXPECT_NE(help.find("headless on Startup"), std::string::npos) << help;
}

TEST(CommandLine, ScenesByNumberOrByNameInAnyCase) {
    // The left side is what is typed, the right side the name from the scene list: options.scene
    // must hold the list's spelling, even when a number was given.
    const std::pair<const char*, const char*> cases[] = {
        {"SANDBOX", "sandbox"}, {"Sandbox", "sandbox"}, {"101", "sandbox"},
        {"99", "Startup"},      {"startup", "Startup"}, {"demofield", "DemoField"},
    };
    for (const auto& [given, found] : cases) {
        auto r = parse({"--headless", "--scene", given});
        ASSERT_FALSE(r.exitCode) << given << ": " << r.message;
        EXPECT_EQ(r.options.scene, found) << given;
        EXPECT_TRUE(r.options.sceneGiven);
    }
}

TEST(CommandLine, LimitsAtTheirEdgesAreAccepted) {
    // Both ends belong to the allowed range; values just outside it are refused further down, so
    // --fps takes 1000 but not 1001. The highest seed, 4294967295, is the largest unsigned 32-bit
    // number. 1e1 is 10 with an exponent, a form that --seconds accepts.
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--seconds", "0.001"}, {"--headless", "--seconds", "86400"},
        {"--headless", "--frames", "1"},      {"--headless", "--frames", "86400000"},
        {"--headless", "--fps", "1"},         {"--headless", "--fps", "1000"},
        {"--headless", "--seed", "0"},        {"--headless", "--seed", "4294967295"},
        {"--headless", "--seconds", "1e1"},
    };
    for (const auto& args : cases) {
        auto r = parse(args);
        EXPECT_FALSE(r.exitCode) << args[1] << " " << args[2] << ": " << r.message;
    }
}

TEST(CommandLine, FrameCountsStayInRangeAndRunAtLeastOneFrame) {
    Options o;
    // 86400 s at 1000 frames a second is 86400000 frames, the same number as the upper limit of
    // --frames.
    o.seconds = 86400.0;
    o.fps = 1000;
    EXPECT_EQ(framesToRun(o), 86400000);
    // 0.001 s at 1 frame a second is a thousandth of a frame; the result must still be 1, not 0.
    o.seconds = 0.001;
    o.fps = 1;
    EXPECT_EQ(framesToRun(o), 1);
    // With neither seconds nor frames set, the run is 600 frames, ten seconds at 60 a second.
    o.seconds.reset();
    o.fps = 60;
    EXPECT_EQ(framesToRun(o), 600);
    o.frames = 7;
    EXPECT_EQ(framesToRun(o), 7);
}

struct BadCase {
    std::vector<std::string> args;
    const char* says;
};

TEST(CommandLine, BadArgumentsSayWhatIsAllowedAndExitTwo) {
    const char* seconds = "--seconds must be between 0.001 and 86400";
    const char* frames = "--frames must be a whole number between 1 and 86400000";
    const char* fps = "--fps must be a whole number between 1 and 1000";
    const char* seed = "--seed must be a whole number between 0 and 4294967295";
    // nan needs its own case: comparing it with < or > is false, so a check for too small or too
    // large would let it pass. 1.6e17 s at 60 frames a second is 9.6e18 frames, more than a signed
    // 64-bit integer holds (about 9.22e18). Scene 4 is not in the list, yet the text expected
    // beside --replay is about the two options, so that conflict must be reported first.
    const BadCase cases[] = {
        {{"--headless", "--seconds", "nan"}, seconds},
        {{"--headless", "--seconds", "NaN"}, seconds},
        {{"--headless", "--seconds", "inf"}, seconds},
        {{"--headless", "--seconds", "1.6e17"}, seconds},
        {{"--headless", "--seconds", "1e300"}, seconds},
        {{"--headless", "--seconds", "1e9"}, seconds},
        {{"--headless", "--seconds", "86400.5"}, seconds},
        {{"--headless", "--seconds", "0"}, seconds},
        {{"--headless", "--seconds", "0.0001"}, seconds},
        {{"--headless", "--seconds", "-3"}, seconds},
        {{"--headless", "--seconds", "abc"}, seconds},
        {{"--headless", "--seconds", "3s"}, seconds},
        {{"--headless", "--seconds", ""}, seconds},
        {{"--headless", "--frames", "0"}, frames},
        {{"--headless", "--frames", "-4"}, frames},
        {{"--headless", "--frames", "86400001"}, frames},
        {{"--headless", "--frames", "9223372036854775807"}, frames},
        {{"--headless", "--frames", "99999999999999999999999"}, frames},
        {{"--headless", "--frames", "1.5"}, frames},
        {{"--headless", "--frames", "x"}, frames},
        {{"--headless", "--fps", "0"}, fps},
        {{"--headless", "--fps", "1001"}, fps},
        {{"--headless", "--fps", "60.5"}, fps},
        {{"--headless", "--seed", "-1"}, seed},
        {{"--headless", "--seed", "4294967296"}, seed},
        {{"--headless", "--seconds", "3", "--frames", "5"}, "--frames"},
        {{"--headless", "--scene", ""}, "--scene needs a number or a name"},
        {{"--headless", "--scene", "Atlantis"}, "no scene 'Atlantis'"},
        {{"--headless", "--scene", "98"}, "no scene '98'"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--window", "10x10"}, "--window needs a size like 1280x720, each side 64 to 16384"},
        {{"--headless", "--screenshot", "/tmp/shot.png"}, "cannot go with --headless"},
        {{"--screenshot", "/no/such/folder/shot.png"}, "cannot write the screenshot"},
        {{"--screenshot", "/tmp"}, "cannot write the screenshot"},
        {{"--screenshot", ""}, "cannot write the screenshot"},
        {{"--gl", "gles"}, "--gl"},
        {{"--gl", ""}, "--gl"},
        {{"--console"}, "--console needs --headless"},
        {{"--headless", "--console", "--autoplay"}, "--console and --autoplay do not go together"},
        {{"--headless", "--console", "--frames", "5"}, "leave out --seconds and --frames"},
        {{"--headless", "--console", "--seconds", "5"}, "leave out --seconds and --frames"},
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
        {{"--record", "a.journal", "--replay", "b.journal"}, "excludes"},
        {{"--record", "/nonexistent-folder/a.journal"}, "cannot write the journal"},
        {{"--replay", ""}, "--replay needs a file"},
        {{"--headless", "--replay", "a.journal", "--scene", "4"},
         "--scene cannot go with --replay"},
        {{"--headless", "--replay", "a.journal", "--seed", "4"}, "--seed cannot go with --replay"},
        {{"--headless", "--replay", "a.journal", "--input", "x.txt"},
         "--input cannot go with --replay"},
        {{"--headless", "--replay", "a.journal", "--frames", "9"}, "--frames cannot go with"},
        {{"--headless", "--replay", "a.journal", "--ads", "off"}, "--ads cannot go with --replay"},
        {{"--replay", "a.journal", "--quality", "1"}, "--quality cannot go with --replay"},
        {{"--autoplay"}, "--autoplay needs --headless"},
        {{"--headless", "--levels", "1-3"}, "go with --autoplay"},
        {{"--headless", "--autoplay", "--levels", "0-3"}, "--levels needs A-B"},
        {{"--headless", "--autoplay", "--levels", "5-2"}, "--levels needs A-B"},
        {{"--headless", "--autoplay", "--levels", "1-11"}, "--levels needs A-B"},
        {{"--headless", "--autoplay", "--levels", "1-"}, "--levels needs A-B"},
        {{"--headless", "--autoplay", "--family", "dragon"}, "--family"},
        {{"--headless", "--autoplay", "--city", "third"}, "--city"},
        {{"--headless", "--autoplay", "--level-seconds", "0"}, "--level-seconds must be"},
        {{"--headless", "--autoplay", "--tries", "0"}, "--tries"},
        {{"--headless", "--autoplay", "--scene", "1"}, "takes no --scene"},
        {{"--headless", "--autoplay", "--seconds", "5"}, "takes no --scene, --seconds"},
        {{"--headless", "--autoplay", "--replay", "a.journal"},
         "--autoplay cannot go with --replay"},
        {{"--headless", "--console", "--record", "a.journal"}, "--console cannot go with --record"},
        {{"--headless", "--console", "--replay", "a.journal"}, "--console cannot go with --record"},
    };
    for (const BadCase& c : cases) {
        const std::string shown = ::testing::PrintToString(c.args);
        auto r = parse(c.args);
        // Must stop here when no code is there, because the next line reads its value.
        ASSERT_TRUE(r.exitCode) << shown;
        EXPECT_EQ(*r.exitCode, 2) << shown;
        // Just the first line counts: the usage text after it may name options too, so a short
        // piece such as --gl could be found there by chance. Without a line break, find gives npos
        // and substr keeps the whole message.
        const std::string first = r.message.substr(0, r.message.find('\n'));
        EXPECT_NE(first.find(c.says), std::string::npos) << shown << "\n" << r.message;
        // Plain words: no 309-digit limits.
        EXPECT_LT(first.size(), 160u) << first;
        EXPECT_NE(r.message.find("Usage"), std::string::npos) << r.message;
    }
    // Asking for help is not an error: a code is there, so the program ends, but it is 0.
    EXPECT_EQ(parse({"--help"}).exitCode, 0);
    EXPECT_NE(parse({"--help"}).message.find("each 64 to 16384"), std::string::npos)
        << "--window states its limits";
}

TEST(CommandLine, AutoplayTakesItsFamiliesLevelsAndCity) {
    // --family takes more than one word and ends at the next option.
    auto r = parse({"--headless", "--autoplay", "--family", "gorilla", "snake", "--levels", "4-7",
                    "--city", "second", "--level-seconds", "90", "--tries", "2"});
    ASSERT_FALSE(r.exitCode) << r.message;
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.autoplayFamilies, (std::vector<std::string>{"gorilla", "snake"}));
    EXPECT_EQ(r.options.firstLevel, 4);
    EXPECT_EQ(r.options.lastLevel, 7);
    EXPECT_EQ(r.options.autoplayCity, "second");
    EXPECT_DOUBLE_EQ(r.options.levelSeconds, 90.0);
    EXPECT_EQ(r.options.levelTries, 2);
    // From the first screen, as a player starts.
    EXPECT_EQ(r.options.scene, "StartScreens");

    // A single number is a range of one, so 6 becomes both the first and the last level.
    auto d = parse({"--headless", "--autoplay", "--levels", "6"});
    ASSERT_FALSE(d.exitCode) << d.message;
    EXPECT_TRUE(d.options.autoplayFamilies.empty()) << "all three";
    EXPECT_EQ(d.options.firstLevel, 6);
    EXPECT_EQ(d.options.lastLevel, 6);
    EXPECT_EQ(d.options.autoplayCity, "first");
}

TEST(CommandLine, TheGlFlavourIsCoreUnlessEsIsAsked) {
    EXPECT_FALSE(parse({}).options.glEs);
    EXPECT_FALSE(parse({"--gl", "core"}).options.glEs);
    EXPECT_TRUE(parse({"--gl", "es"}).options.glEs);
}

TEST(CommandLine, AScreenshotInAWritableFolderIsAccepted) {
    game::test::TempDir dir("cli-shot");
    auto r = parse({"--screenshot", (dir.path() / "x.png").string()});
    EXPECT_FALSE(r.exitCode) << r.message;
    // Nothing is written while checking.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.png"));
    // The temporary stream closes at the end of this statement, so the old picture is on disk
    // before parse looks. A file that already exists is no reason to refuse.
    std::ofstream(dir.path() / "old.png") << "x";
    EXPECT_FALSE(parse({"--screenshot", (dir.path() / "old.png").string()}).exitCode);
}

TEST(CommandLine, SceneNumbersAndNames) {
    // sceneNumber reads the text alone and knows no list: 4 is fine although no such scene exists
    // here. The whole text must be a number, so 4x gives nothing, not 4.
    EXPECT_EQ(sceneNumber("4"), 4);
    EXPECT_EQ(sceneNumber("0"), 0);
    EXPECT_FALSE(sceneNumber("MainMenu_ZR"));
    EXPECT_FALSE(sceneNumber("4x"));
    EXPECT_FALSE(sceneNumber(""));
    EXPECT_EQ(findScene(scenes(), "SandBox")->number, 101);
    EXPECT_EQ(findScene(scenes(), "100")->name, "DemoField");
    EXPECT_EQ(findScene(scenes(), "Atlantis"), nullptr);
}

}  // namespace
}  // namespace app
