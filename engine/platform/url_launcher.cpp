#include "engine/platform/url_launcher.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/log.hpp"

extern char** environ;

namespace engine {

namespace {

// Spawn attributes and file actions, released on every path out.
struct SpawnSetup {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    SpawnSetup() {
        posix_spawnattr_init(&attr);
        posix_spawn_file_actions_init(&actions);
        // The browser must not inherit the game's blocked or ignored signals, nor read from
        // the terminal, nor die with the game's process group on Ctrl+C.
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attr, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGCHLD);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setpgroup(&attr, 0);
        posix_spawnattr_setflags(
            &attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
};

}  // namespace

XdgOpenLauncher::XdgOpenLauncher(std::vector<std::string> command) : command_(std::move(command)) {
    if (command_.empty()) throw std::invalid_argument("XdgOpenLauncher needs a command");
}

XdgOpenLauncher::~XdgOpenLauncher() {
    // Helpers still running are left alone; when the game exits they pass to init.
    poll();
}

bool XdgOpenLauncher::launch(const std::string& url) {
    poll();
    std::vector<char*> argv;
    argv.reserve(command_.size() + 2);
    for (std::string& a : command_) argv.push_back(a.data());
    std::string link = url;
    argv.push_back(link.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, argv[0], &setup.actions, &setup.attr, argv.data(), environ);
    if (err != 0) {
        log().error("could not start {} for a link: {}", command_.front(), std::strerror(err));
        return false;
    }
    running_.push_back(pid);
    return true;
}

void XdgOpenLauncher::poll() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // ECHILD: someone else reaped it (for instance SIGCHLD set to be ignored).
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

void XdgOpenLauncher::waitAll() {
    for (pid_t pid : running_) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    running_.clear();
}

}  // namespace engine
