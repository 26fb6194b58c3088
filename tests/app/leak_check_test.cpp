// The leak check in sanitizer builds is not switched off by our suppressions: a leak of our
// own still fails the process, with tests/lsan.supp in force.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "shell.hpp"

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

}  // namespace
