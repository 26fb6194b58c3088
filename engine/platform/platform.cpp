/*
 * Hands links to a launcher, answers reachability queries and records quit requests. Both setters
 * reject null and the constructors go through them, so later calls use launcher_ and clock_
 * without checking. A link is checked, then launched, and recorded only once the launcher reports
 * success.
 */
#include "engine/platform/platform.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/platform/url_check.hpp"

namespace engine {

Platform::Platform()
    : Platform(std::make_shared<HeadlessLauncher>(), std::make_shared<SystemClock>()) {}

Platform::Platform(std::shared_ptr<UrlLauncher> launcher, std::shared_ptr<Clock> clock) {
    setLauncher(std::move(launcher));
    setClock(std::move(clock));
}

void Platform::setLauncher(std::shared_ptr<UrlLauncher> launcher) {
    if (!launcher) throw std::invalid_argument("Platform needs a URL launcher");
    launcher_ = std::move(launcher);
}

void Platform::setClock(std::shared_ptr<Clock> clock) {
    if (!clock) throw std::invalid_argument("Platform needs a clock");
    clock_ = std::move(clock);
}

bool Platform::openURL(std::string_view url) {
    const UrlVerdict verdict = checkBrowserUrl(url);
    if (!verdict.ok) {
        log().warn("openURL refused '{}': {}", printableUrl(url), verdict.reason);
        return false;
    }
    // The link starts with "http", so the launcher cannot take it for one of its options.
    std::string link(url);
    if (!launcher_->launch(link)) return false;
    // Logged without printableUrl because an accepted link is printable ASCII; this must come
    // before the move below empties `link`.
    log().debug("openURL {}", link);
    opened_.push_back(std::move(link));
    return true;
}

NetworkReachability Platform::internetReachability() const {
    return reachabilityOverride_ ? *reachabilityOverride_ : readInterfaces_();
}

// Only sets state. A repeated call replaces the exit code, so the last one wins, but logs nothing.
void Platform::quit(int exitCode) {
    if (!quitRequested_) log().debug("quit requested (exit code {})", exitCode);
    quitRequested_ = true;
    exitCode_ = exitCode;
}

}  // namespace engine
