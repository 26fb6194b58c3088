// The leak check in sanitizer builds is not switched off by our suppressions: a leak of our
// own still fails the process, with tests/lsan.supp in force.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

TEST(LeakCheck, OurOwnLeaksStillFailUnderTheSuppressions) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the leak check runs in sanitizer builds only";
#endif
    const char* options = std::getenv("LSAN_OPTIONS");
    ASSERT_NE(options, nullptr);
    ASSERT_NE(std::string(options).find("lsan.supp"), std::string::npos) << options;
    FILE* p = popen("SDL_VIDEODRIVER=offscreen " LEAK_PROBE_EXE " 2>&1", "r");
    ASSERT_NE(p, nullptr);
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) text += buf;
    const int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0) << text;
    EXPECT_NE(text.find("detected memory leaks"), std::string::npos) << text;
    EXPECT_NE(text.find("4096 byte(s)"), std::string::npos) << text;
    EXPECT_NE(text.find("keepNothing"), std::string::npos) << text;
}

}  // namespace
