/*
 * Runs the headless game in two ways and judges it by exit code and printed text: in process
 * through runHeadless, with string streams in place of the terminal, and as the built executable
 * through a shell. The in-process tests fill an Options, pass it to run or runConsole and read the
 * code and both texts back from a RunResult. Saved progress goes to a temporary folder, and a test
 * that runs twice on one folder checks what the first run left there. The codes expected are 0 for
 * a finished run, 1 for a folder that cannot be used and 2 for a refused argument.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/headless_runner.hpp"
#include "shell.hpp"
#include "temp_dir.hpp"

namespace app {
namespace {

// Counts lines, not occurrences: a line holding the needle twice adds one. An empty needle is
// found in every line, so countLines(text, "") gives the number of lines, and empty text gives 0.
int countLines(const std::string& text, const std::string& needle) {
    int n = 0;
    std::istringstream in(text);
    // The comparison binds tighter than +=, so what is added is its result, 0 or 1. A last line
    // without a newline is still read and counted.
    for (std::string line; std::getline(in, line);) n += line.find(needle) != std::string::npos;
    return n;
}

struct RunResult {
    int code;
    std::string out, err;
};

// Keeps the two streams apart, so that a test can tell the report on out from the messages on err.
RunResult run(Options o) {
    std::ostringstream out, err;
    const int code = runHeadless(o, out, err);
    return {code, out.str(), err.str()};
}

// Passes the commands as the run's input stream, so the end of the string is the end of input. The
// seed and scene are fixed; only the folder and the commands differ between runs.
RunResult runConsole(const std::filesystem::path& data, const std::string& commands) {
    Options o;
    o.headless = true;
    o.console = true;
    o.seed = 2;
    o.scene = "MainMenu_ZR";
    o.dataDir = data;
    std::istringstream in(commands);
    std::ostringstream out, err;
    const int code = runHeadless(o, in, out, err);
    return {code, out.str(), err.str()};
}

// Every command line gets one answer line and nothing else is printed; `quit` ends the run
// before the lines after it; a key set in one run is there in the next.
TEST(HeadlessRunner, TheConsoleAnswersEachCommandOnOneLine) {
    game::test::TempDir dir("console");
    // Of the five lines up to quit the blank one gets no answer, which leaves four. The unknown
    // field is answered with an error, yet the run goes on and still ends with code 0.
    const RunResult first = runConsole(dir.path(),
                                       "key set Score 777\n"
                                       "\n"
                                       "get @MainMenu#MainScript_ZR.nothing\n"
                                       "frames 30\n"
                                       "quit\n"
                                       "key set Score 1\n");
    EXPECT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out,
              "ok: Score = 777\n"
              "error: MainScript_ZR has no field 'nothing'\n"
              "ok: frame 30, scene MainMenu_ZR, time scale 1\n"
              "bye\n");
    // Reading 777 shows both that the key was kept and that the line after quit, which sets 1, did
    // not run. This script has no quit and no final newline: the end of input ends it, without a
    // "bye".
    const RunResult second = runConsole(dir.path(), "key get Score");
    EXPECT_EQ(second.out, "Score = 777\n") << second.err;
}

TEST(HeadlessRunner, RunsTheDemoThroughItsScenes) {
    game::test::TempDir dir("runner");
    Options o;
    o.headless = true;
    o.seconds = 6.0;
    o.seed = 1;
    o.scene = "Startup";
    o.dataDir = dir.path();
    const RunResult r = run(o);
    EXPECT_EQ(r.code, 0) << r.err;
    // One progress line is printed per simulated second, hence 6 here; the 100 frames at 50 a
    // second in the next test give 2.
    EXPECT_EQ(countLines(r.out, "] frame"), 6) << r.out;
    EXPECT_NE(r.out.find("scenes: Startup -> DemoField -> Startup"), std::string::npos) << r.out;
    // With fps left alone a second is 60 frames, so 6 seconds make 360.
    EXPECT_NE(r.out.find("done: 360 frames"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "progress.db"));
}

TEST(HeadlessRunner, FramesAndFpsSetTheLength) {
    game::test::TempDir dir("runner");
    Options o;
    // The length is given in frames instead of seconds: 100 / 50 is 2 simulated seconds.
    o.frames = 100;
    o.fps = 50;
    o.seed = 3;
    // A scene can be given by its number as well as by name; 100 is DemoField, as the summary
    // below shows.
    o.scene = "100";
    o.dataDir = dir.path();
    const RunResult r = run(o);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(countLines(r.out, "] frame"), 2);
    EXPECT_NE(r.out.find("scenes: DemoField"), std::string::npos) << r.out;
}

TEST(HeadlessRunner, LoadsTheSandboxByName) {
    game::test::TempDir dir("runner");
    Options o;
    o.seconds = 2.0;
    o.seed = 5;
    o.scene = "sandbox";
    o.dataDir = dir.path();
    const RunResult r = run(o);
    EXPECT_EQ(r.code, 0) << r.err;
    // The newline right after the name shows that no other scene followed.
    EXPECT_NE(r.out.find("scenes: sandbox\n"), std::string::npos) << r.out;
}

TEST(HeadlessRunner, TheSummaryStaysShortOnALongRun) {
    game::test::TempDir dir("runner");
    Options o;
    // 1200 seconds at 5 frames a second are 6000 frames: a long time in the game for little work.
    o.seconds = 1200.0;
    o.fps = 5;
    o.seed = 1;
    o.dataDir = dir.path();
    const RunResult r = run(o);
    EXPECT_EQ(r.code, 0) << r.err;
    const auto at = r.out.find("done: ");
    // Must stop the test when nothing is found, as substr throws on a start of npos.
    ASSERT_NE(at, std::string::npos) << r.out;
    const std::string summary = r.out.substr(at);
    // The demo changes scene every few seconds: hundreds of changes, told in a few words.
    EXPECT_LT(summary.size(), 300u) << summary;
    EXPECT_NE(summary.find("scenes: Startup -> DemoField -> Startup"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("scene changes"), std::string::npos) << summary;
}

TEST(HeadlessRunner, TheAdSwitchIsHouseOffOrFailN) {
    game::test::TempDir dir("runner-ads");
    Options o;
    o.frames = 2;
    o.dataDir = dir.path();
    // Zero is a valid count after "fail:", the lowest one accepted.
    for (const char* good : {"house", "off", "fail:0", "fail:3"}) {
        o.ads = good;
        const RunResult r = run(o);
        EXPECT_EQ(r.code, 0) << good << r.err;
    }
    // Refused are another letter case, a missing number, a negative one, letters in its place, a
    // number that is too large and an unknown word. The message has to name the switch.
    for (const char* bad : {"House", "fail:", "fail:-1", "fail:x", "fail:99999", "on"}) {
        o.ads = bad;
        const RunResult r = run(o);
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.err.find("--ads"), std::string::npos) << r.err;
    }
}

TEST(HeadlessRunner, UnknownSceneAndUnwritableFolderAreClearErrors) {
    game::test::TempDir dir("runner");
    Options o;
    o.frames = 10;
    o.dataDir = dir.path();
    o.scene = "Atlantis";
    RunResult r = run(o);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("no scene 'Atlantis'"), std::string::npos) << r.err;
    // The refusal also lists the scenes there are, with number and name.
    EXPECT_NE(r.err.find("99 Startup"), std::string::npos) << r.err;

    // A plain file stands where the parent folder should be, so creating "save" below it fails
    // whatever rights the user has; a folder made read-only would not stop root.
    const auto blocker = dir.path() / "file";
    std::ofstream(blocker) << "x";
    o.scene = "startup";
    o.dataDir = blocker / "save";
    r = run(o);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find((blocker / "save").string()), std::string::npos) << r.err;
}

TEST(HeadlessRunner, TheExecutableExitsWithUsageOnBadArguments) {
    game::test::TempDir dir("exe");
    const auto [code, text] =
        game::test::shell(std::string(STOMPTOWN_EXE) + " --headless --frames x");
    ASSERT_GE(code, 0) << text;
    EXPECT_EQ(code, 2);
    EXPECT_NE(text.find("Usage"), std::string::npos) << text;

    const std::string ok = std::string(STOMPTOWN_EXE) +
                           " --headless --frames 120 --seed 1 --data-dir " + dir.path().string() +
                           " > /dev/null";
    // std::system returns a wait status rather than the bare exit code, but on POSIX a 0 still
    // means that the command exited with 0.
    EXPECT_EQ(std::system(ok.c_str()), 0);
}

TEST(HeadlessRunner, TheExecutableWarnsOnceAboutADamagedFile) {
    game::test::TempDir dir("exe-damaged");
    // The file exists but cannot be read as progress. The run must set it aside, say so once and
    // still finish with code 0.
    std::ofstream(dir.path() / "progress.db") << "not saved progress at all";
    const std::string cmd = std::string(STOMPTOWN_EXE) +
                            " --headless --frames 5 --seed 1 --data-dir " + dir.path().string();
    const auto [code, text] = game::test::shell(cmd);
    ASSERT_EQ(code, 0) << text;
    EXPECT_EQ(countLines(text, "moved it to"), 1) << text;
}

// A content folder the player names must hold the scene files; anything else is refused in one
// line naming the folder and what is missing, rather than another folder being used.
TEST(HeadlessRunner, AContentFolderWithoutTheSceneFilesIsRefused) {
    game::test::TempDir dir("content-dir");
    const auto partial = dir.path() / "partial";
    // This folder has one of the scene files, hud.toml, so the message must list the others and
    // leave that one out.
    std::filesystem::create_directories(partial / "scenes");
    std::ofstream(partial / "scenes" / "hud.toml") << "";
    std::ofstream(dir.path() / "plain-file") << "";
    struct Case {
        std::filesystem::path folder;
        std::string says;
    };
    const Case cases[] = {
        {dir.path() / "missing", "the folder does not exist"},
        {dir.path() / "plain-file", "it is not a folder"},
        {partial,
         "scenes/dialogs.toml, scenes/fail_panel.toml, prefabs/attack_button.toml "
         "are missing"},
    };
    // The variable belongs to the whole process, so it is set just before the run and removed
    // right after it, ahead of the checks; otherwise later tests here would look for content in
    // the refused folder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.string());
        ::setenv("STOMPTOWN_CONTENT_DIR", c.folder.c_str(), 1);
        Options o;
        o.headless = true;
        o.frames = 1;
        o.scene = "Startup";
        o.dataDir = dir.path() / "save";
        const RunResult r = run(o);
        ::unsetenv("STOMPTOWN_CONTENT_DIR");
        EXPECT_EQ(r.code, 1);
        // The empty needle matches every line, so this checks that the message is a single line.
        EXPECT_EQ(countLines(r.err, ""), 1) << r.err;
        EXPECT_NE(r.err.find("STOMPTOWN_CONTENT_DIR names " + c.folder.string() + ": "),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// A first run through the menus into level 1 of the first city: the terminal shows the scene
// changes and nothing else; -v adds the working lines, which the log file always has.
TEST(HeadlessRunner, TheTerminalIsQuietUnlessVerbose) {
    game::test::TempDir dir("exe-quiet");
    // Ends at --data-dir so that each run adds a folder of its own. Both then start without saved
    // progress and play the same way, which the comparison at the end relies on.
    const std::string base = std::string(STOMPTOWN_EXE) +
                             " --headless --scene 1 --seconds 40 --seed 1 --input " +
                             STOMPTOWN_INPUT_DIR + "/menus_first_run.txt --data-dir ";
    // Standard error alone (the shell helper adds 2>&1 at the end).
    const auto quiet = game::test::shell("(" + base + (dir.path() / "a").string() + " >/dev/null)");
    ASSERT_EQ(quiet.code, 0) << quiet.text;
    std::istringstream lines(quiet.text);
    int scenes = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.starts_with("[info] scene '")) << line;
        ++scenes;
    }
    EXPECT_EQ(scenes, 4) << quiet.text;
    std::ifstream file(dir.path() / "a" / "stomptown.log");
    // The empty braces make an end-of-stream iterator, so the whole log is read.
    const std::string logged{std::istreambuf_iterator<char>(file), {}};
    EXPECT_GT(countLines(logged, "[debug]"), 0) << "the log file keeps the working lines";

    const auto verbose =
        game::test::shell("(" + base + (dir.path() / "b").string() + " -v >/dev/null)");
    ASSERT_EQ(verbose.code, 0) << verbose.text;
    // With the same seed and input, the verbose terminal must show as many debug lines as the
    // quiet run wrote to its log.
    EXPECT_EQ(countLines(verbose.text, "[debug]"), countLines(logged, "[debug]"));
}

}  // namespace
}  // namespace app
