#pragma once
// The machine the game runs on: links in the system browser, network reachability, quitting,
// the local calendar, graphics quality, screen sleep and the frame-rate target. One engine
// service (engine.addService<Platform>()); headless unless given a real launcher.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.hpp"
#include "engine/platform/calendar.hpp"
#include "engine/platform/quality.hpp"
#include "engine/platform/reachability.hpp"
#include "engine/platform/url_launcher.hpp"

namespace engine {

enum class ScreenSleep { SystemSetting, NeverSleep };

class Platform : public Service {
  public:
    static constexpr int kServiceOrder = serviceOrder::kPlatform;
    // Headless: links are checked and recorded but nothing is started; the system clock.
    Platform();
    Platform(std::shared_ptr<UrlLauncher> launcher, std::shared_ptr<Clock> clock);

    // Links. Only http and https links (checkBrowserUrl) reach the launcher; others are logged
    // and refused. True when the link was handed on.
    bool openURL(std::string_view url);
    // Every link handed on, in order (what a headless run "opened").
    const std::vector<std::string>& openedURLs() const { return opened_; }
    void setLauncher(std::shared_ptr<UrlLauncher> launcher);
    UrlLauncher& launcher() const { return *launcher_; }

    // Network reachability from the interfaces, unless a test or tool fixed the answer.
    NetworkReachability internetReachability() const;
    bool isNetworkReachable() const {
        return internetReachability() != NetworkReachability::NotReachable;
    }
    // nullopt goes back to reading the interfaces.
    void setReachabilityOverride(std::optional<NetworkReachability> value) {
        reachabilityOverride_ = value;
    }
    // What reads the interfaces: systemReachability, or a test's stand-in for the host's.
    void setInterfaceReader(std::function<NetworkReachability()> read) {
        readInterfaces_ = read ? std::move(read) : systemReachability;
    }

    // Ending the application: the main loop reads the flag after each frame.
    void quit(int exitCode = 0);
    bool isQuitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

    // The local calendar.
    const Clock& clock() const { return *clock_; }
    void setClock(std::shared_ptr<Clock> clock);
    LocalDate today() const { return clock_->today(); }
    int dayOfYear() const { return engine::dayOfYear(clock_->today()); }

    QualitySettings& quality() { return quality_; }
    const QualitySettings& quality() const { return quality_; }

    ScreenSleep sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(ScreenSleep s) { sleepTimeout_ = s; }
    // Frames per second the client aims at; -1 is the platform default (no cap of its own).
    // With vertical sync on, the display's rate wins.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : -1; }

    // Reaps ended browser helpers.
    void advance(float) override { launcher_->poll(); }

  private:
    std::shared_ptr<UrlLauncher> launcher_;
    std::shared_ptr<Clock> clock_;
    std::vector<std::string> opened_;
    std::optional<NetworkReachability> reachabilityOverride_;
    std::function<NetworkReachability()> readInterfaces_ = systemReachability;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    QualitySettings quality_;
    ScreenSleep sleepTimeout_ = ScreenSleep::SystemSetting;
    int targetFrameRate_ = -1;
};

}  // namespace engine
