/*
 * Runs real child processes through the launcher, with small commands in place of a browser. The
 * launcher appends the link to its command as one more argument, starts it, and lists its process
 * id until waitAll() or poll() collects it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/platform/url_launcher.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path path;
    TempFolder() {
        // mkdtemp writes the final name over the X's, so the pattern must be a writable string and
        // is copied to path only afterwards.
        std::string pattern = (fs::temp_directory_path() / "stomptown-launcher-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempFolder() { fs::remove_all(path); }
};

TEST(XdgOpenLauncher, TheLinkArrivesAsOneUntouchedArgument) {
    TempFolder dir;
    // Given after the script of "sh -c", this path becomes $0, and the link the launcher appends
    // becomes $1.
    const fs::path out = dir.path / "argument";
    // The script writes its first argument as it received it; a link re-read by a shell would
    // have run $(...) and split on ';'.
    XdgOpenLauncher launcher({"sh", "-c", "printf '%s' \"$1\" > \"$0\"", out.string()});
    const std::string link = "https://example.com/q?a=$(touch${IFS}pwned)&b='x';exit";
    ASSERT_TRUE(launcher.launch(link));
    ASSERT_EQ(launcher.running().size(), 1u);
    // The file may be read only after the child has ended; before that it could be missing or half
    // written.
    launcher.waitAll();
    EXPECT_TRUE(launcher.running().empty());

    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), link);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(XdgOpenLauncher, PollReapsEndedHelpersSoNoZombieStays) {
    XdgOpenLauncher launcher({"true"});
    ASSERT_TRUE(launcher.launch("https://example.com/"));
    // Taken now because poll() drops the id from the list.
    const pid_t pid = launcher.running().front();
    // Wait for the exit without collecting it, so poll() is what must reap it.
    siginfo_t info{};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0);
    launcher.poll();
    EXPECT_TRUE(launcher.running().empty());
    int status = 0;
    // A collected child is unknown to the system, hence -1 with ECHILD. A zombie would return its
    // pid here, and a running child 0.
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(XdgOpenLauncher, AMissingProgramFailsWithALogLine) {
    LogCapture log;
    XdgOpenLauncher launcher({"stomptown-no-such-browser-helper"});
    // A missing program is reported by launch() itself, not by a later exit, and no process id is
    // listed.
    EXPECT_FALSE(launcher.launch("https://example.com/"));
    EXPECT_TRUE(launcher.running().empty());
    EXPECT_TRUE(log.contains("could not start stomptown-no-such-browser-helper"));
}

}  // namespace
}  // namespace engine
