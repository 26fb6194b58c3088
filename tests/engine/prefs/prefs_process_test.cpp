// Saved progress shared with other processes: copies of the game starting together on a fresh
// folder, and a writer killed with SIGKILL at seeded random moments.
//
// STOMPTOWN_CRASH_ROUNDS and STOMPTOWN_CRASH_SEED change the crash test's rounds and seed
// (scripts/crash_test.sh runs a thousand).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/prefs_store.hpp"
#include "prefs_fixture.hpp"

namespace engine {
namespace {

using PrefsProcesses = PrefsStoreTest;

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Exit codes of the children, so a failure says what went wrong.
enum ChildExit { kOk = 0, kOpenFailed = 10, kNotSaved = 11, kNotFresh = 12 };

// Three copies released at the same moment on one fresh folder: each one opens the store and
// writes a key of its own. Every copy must succeed, every key must be there, nothing aside.
TEST_F(PrefsProcesses, CopiesStartingTogetherOnAFreshFolderTakeTurns) {
    constexpr int kCopies = 3;
    const int rounds = envInt("STOMPTOWN_CONCURRENCY_ROUNDS", 25);
    int failedCopies = 0, lostKeys = 0, movedAside = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const fs::path folder = root_ / ("round" + std::to_string(round));
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (int copy = 0; copy < kCopies; ++copy) {
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(gate[1]);
                char c;
                // Blocks until the parent closes its end: all copies start together.
                while (::read(gate[0], &c, 1) > 0) {
                }
                int code = kOk;
                try {
                    PrefsStore store = PrefsStore::open(folder);
                    store.setInt("copy." + std::to_string(copy), copy + 1);
                    if (!store.allSaved()) code = kNotSaved;
                } catch (const PrefsError& e) {
                    std::fprintf(stderr, "copy %d: %s\n", copy, e.what());
                    code = kOpenFailed;
                }
                ::_exit(code);
            }
            children.push_back(child);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), kOk);
            failedCopies += WEXITSTATUS(status) != kOk;
        }
        LogCapture capture;
        PrefsStore store = PrefsStore::open(folder);
        for (int copy = 0; copy < kCopies; ++copy) {
            EXPECT_EQ(store.getInt("copy." + std::to_string(copy)), copy + 1) << copy;
            lostKeys += store.getInt("copy." + std::to_string(copy)) != copy + 1;
        }
        movedAside += static_cast<int>(damagedFiles(folder).size());
        EXPECT_TRUE(damagedFiles(folder).empty());
        EXPECT_TRUE(capture.lines().empty()) << ::testing::PrintToString(capture.lines());
    }
    std::cout << "concurrent rounds " << rounds << " of " << kCopies << " copies: failed copies "
              << failedCopies << ", lost keys " << lostKeys << ", moved aside " << movedAside
              << "\n";
}

TEST_F(PrefsProcesses, ASecondCopyWhileOneRunsIsToldSoInOneLine) {
    std::optional<PrefsStore> first(PrefsStore::open(root_));
    first->setInt("coins", 5);
    try {
        PrefsStore::open(root_, std::chrono::milliseconds(0));
        ADD_FAILURE() << "a second copy opened the store";
    } catch (const PrefsError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("another copy of the game is running"), std::string::npos) << what;
        EXPECT_NE(what.find(root_.string()), std::string::npos) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
    first.reset();
    PrefsStore second = PrefsStore::open(root_, std::chrono::milliseconds(0));
    EXPECT_EQ(second.getInt("coins"), 5);
    EXPECT_TRUE(damagedFiles(root_).empty());
}

constexpr int kKeys = 8;

std::string crashKey(long long n) {
    return "key." + std::to_string(n % kKeys);
}

// Writes increasing numbers to a few keys, acknowledging each one on `ack` once setInt has
// returned, until killed.
[[noreturn]] void writeUntilKilled(const fs::path& folder, long long first, int ack) {
    try {
        PrefsStore store = PrefsStore::open(folder);
        for (long long n = first;; ++n) {
            store.setInt(crashKey(n), static_cast<int>(n));
            if (!store.allSaved()) ::_exit(kNotSaved);
            if (::write(ack, &n, sizeof n) != sizeof n) ::_exit(kOk);
        }
    } catch (const PrefsError& e) {
        std::fprintf(stderr, "writer: %s\n", e.what());
    }
    ::_exit(kOpenFailed);
}

TEST_F(PrefsProcesses, EveryAcknowledgedWriteSurvivesSigkill) {
    const int rounds = envInt("STOMPTOWN_CRASH_ROUNDS", 30);
    const int seed = envInt("STOMPTOWN_CRASH_SEED", 1);
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    // Kill after 0 to 199 acknowledged writes: 0 kills the writer while it opens the store.
    std::uniform_int_distribution<int> killAfter(0, 199);

    std::map<std::string, long long> acknowledged;
    long long next = 1, acks = 0, lost = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        int ack[2];
        ASSERT_EQ(::pipe(ack), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ack[0]);
            writeUntilKilled(root_, next, ack[1]);
        }
        ::close(ack[1]);
        const int target = killAfter(random);
        long long n = 0;
        int seen = 0;
        bool killed = false;
        if (target == 0) killed = ::kill(child, SIGKILL) == 0;
        // Acknowledgements already in the pipe when the kill lands still count: they were sent
        // after their write returned.
        while (::read(ack[0], &n, sizeof n) == sizeof n) {
            acknowledged[crashKey(n)] = n;
            next = n + 1;
            ++acks;
            if (++seen >= target && !killed) killed = ::kill(child, SIGKILL) == 0;
        }
        ::close(ack[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself with status " << status;
        // The write in flight at the kill may or may not have landed; skip past it.
        next += 1;

        PrefsStore store = PrefsStore::open(root_);
        for (const auto& [key, value] : acknowledged) {
            const long long stored = store.getInt(key, -1);
            if (stored < value) {
                ++lost;
                ADD_FAILURE() << key << " holds " << stored << ", acknowledged " << value;
            }
        }
        ASSERT_TRUE(damagedFiles(root_).empty());
    }
    std::cout << "crash rounds " << rounds << ", seed " << seed << ", acknowledged writes " << acks
              << ", lost " << lost << ", damaged files " << damagedFiles(root_).size() << "\n";
}

}  // namespace
}  // namespace engine
