// The leak check in sanitizer builds is not switched off by our suppressions: a leak of our
// own still fails the process, with tests/lsan.supp in force.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "shell.hpp"
#include "temp_dir.hpp"

namespace {

TEST(LeakCheck, OurOwnLeaksStillFailUnderTheSuppressions) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the leak check runs in sanitizer builds only";
#endif
    const char* options = std::getenv("LSAN_OPTIONS");
    ASSERT_NE(options, nullptr);
    ASSERT_NE(std::string(options).find("lsan.supp"), std::string::npos) << options;
    const auto [code, text] = game::test::shell("SDL_VIDEODRIVER=offscreen " LEAK_PROBE_EXE);
    ASSERT_GE(code, 0) << text;
    EXPECT_NE(code, 0) << text;
    EXPECT_NE(text.find("detected memory leaks"), std::string::npos) << text;
    EXPECT_NE(text.find("4096 byte(s)"), std::string::npos) << text;
    EXPECT_NE(text.find("keepNothing"), std::string::npos) << text;
}

// A run whose leak checker crashed is made again, from a fresh folder each time; a leak it
// reports is not.
TEST(LeakCheck, ARunWhoseCheckerCrashedIsMadeAgainAndALeakIsNot) {
    game::test::TempDir dir("shell-retry");
    const std::string count = (dir.path() / "count").string();
    const std::filesystem::path fresh = dir.path() / "data";
    // Each run counts itself, finds its folder empty, leaves a file in it and then prints
    // `says` on its first `crashes` runs.
    const auto script = [&](const std::string& says, int crashes) {
        return "n=$(cat " + count + " 2>/dev/null || echo 0); echo $((n+1)) > " + count +
               "; test -e " + fresh.string() + " && echo 'not fresh'; mkdir -p " + fresh.string() +
               "; if [ $n -lt " + std::to_string(crashes) + " ]; then echo '" + says +
               "'; exit 1; fi; echo done";
    };
    const std::string crashed = "==1==LeakSanitizer has encountered a fatal error.";
    struct Case {
        std::string says;
        int crashes;
        int runs;
        int code;
    };
    for (const Case& c :
         {Case{crashed, 1, 2, 0}, Case{crashed, 5, 3, 1},
          Case{"==1==ERROR: LeakSanitizer: detected memory leaks\n" + crashed, 5, 1, 1}}) {
        std::filesystem::remove(count);
        const auto [code, text] = game::test::shell(script(c.says, c.crashes), fresh);
        SCOPED_TRACE(c.says);
        EXPECT_EQ(code, c.code) << text;
        EXPECT_EQ(text.find("not fresh"), std::string::npos) << text;
        EXPECT_EQ(std::stoi(game::test::shell("cat " + count).text), c.runs);
    }
}

}  // namespace
