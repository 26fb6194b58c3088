#pragma once
// One interstitial or rewarded video of the ad network, for one placement: load, show,
// dispose, and the notifications the network sends about it.
//
// Notifications reach the callbacks only from the engine's frame (AdService::advance), on the
// main thread: never inside load(), show() or dispose(), and never once the object is disposed
// or the object it was registered with is gone. A notification that does not fit the ad's state
// (a load report while it is shown, a close before it showed) is logged and dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"

namespace engine {

class AdService;
class GameObject;

enum class AdFormat { Interstitial, RewardedVideo };

enum class AdEvent { DidLoad, DidFail, Impression, Click, Close, Succeed, Complete };

// Loading: one load in flight. Showing: between a show and its close.
enum class AdState { Idle, Loading, Loaded, Failed, Showing, Closed, Disposed };

std::string_view toString(AdFormat format);
std::string_view toString(AdEvent event);
std::string_view toString(AdState state);

using AdId = std::uint64_t;

// The key to the calls between an ad and its service; the game cannot make one.
class AdKey {
  private:
    AdKey() = default;
    friend class AdObject;
    friend class AdService;
};

struct AdNotifications {
    std::function<void()> didLoad;
    std::function<void(const std::string& error)> didFail;
    std::function<void()> willLogImpression;
    std::function<void()> didClick;
    std::function<void()> didClose;
    // Rewarded videos only: validated by the network's server, and watched to the end.
    std::function<void()> didSucceed;
    std::function<void()> didComplete;
};

class AdObject {
  public:
    AdObject(AdService& service, AdId id, AdFormat format, std::string placement);
    ~AdObject();
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    AdId id() const { return id_; }
    AdFormat format() const { return format_; }
    const std::string& placement() const { return placement_; }
    AdState state() const { return state_; }
    bool isLoaded() const { return state_ == AdState::Loaded; }
    bool isShowing() const { return state_ == AdState::Showing; }
    bool isDisposed() const { return state_ == AdState::Disposed; }

    void setNotifications(AdNotifications notifications);
    // Ties the ad to a scene object: once that object is destroyed the ad counts as disposed.
    void registerWith(GameObject& owner);

    // Asks the network for an ad; false (and a log line) while a load is in flight, while the
    // ad shows, or once disposed.
    bool load();
    // Shows a loaded ad; false (and a log line) otherwise, a second show included.
    bool show();
    // Drops the ad: nothing more is delivered for it. Safe to call twice.
    void dispose();

    // The service's side: applies a notification (false when it does not fit the state).
    bool accept(AdEvent event, AdKey);
    const AdNotifications& notifications(AdKey) const { return notifications_; }
    bool ownerGone(AdKey) const { return registered_ && !owner_; }

  private:
    AdService* service_;
    AdId id_;
    AdFormat format_;
    std::string placement_;
    AdState state_ = AdState::Idle;
    AdNotifications notifications_;
    bool registered_ = false;
    Handle<GameObject> owner_;
};

}  // namespace engine
