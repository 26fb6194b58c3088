#pragma once
// What starts the system browser for a link that already passed checkBrowserUrl.
#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

class UrlLauncher {
  public:
    virtual ~UrlLauncher() = default;
    // Starts the browser on `url` without waiting for it; false when nothing could be started.
    virtual bool launch(const std::string& url) = 0;
    // Once per frame: collects helper processes that have ended.
    virtual void poll() {}
};

// Headless runs and tests: starts nothing and reports success (Platform keeps the list).
class HeadlessLauncher : public UrlLauncher {
  public:
    bool launch(const std::string&) override { return true; }
};

// Runs `xdg-open <url>` (or another command, the link appended as its last argument) with
// posix_spawnp: an argument list, never a shell, so nothing in the link is interpreted. The
// child is not waited for; poll() reaps the ones that have ended, so no zombie stays behind.
class XdgOpenLauncher : public UrlLauncher {
  public:
    explicit XdgOpenLauncher(std::vector<std::string> command = {"xdg-open"});
    ~XdgOpenLauncher() override;
    XdgOpenLauncher(const XdgOpenLauncher&) = delete;
    XdgOpenLauncher& operator=(const XdgOpenLauncher&) = delete;

    bool launch(const std::string& url) override;
    void poll() override;

    // Helpers started and not yet reaped.
    const std::vector<pid_t>& running() const { return running_; }
    // Blocks until every started helper has ended (tests and tools only).
    void waitAll();

  private:
    std::vector<std::string> command_;
    std::vector<pid_t> running_;
};

}  // namespace engine
