/*
 * Checks the ad service against a scripted network that records requests and sends events only
 * when a test calls deliver(). An event passes from deliver() into the service and reaches the
 * ad's notifications, and its state, in a later engine frame. Most tests therefore go load,
 * deliver, frame, and then compare the strings in `heard` or the ad's state. The last test runs
 * the service with no network at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_service.hpp"
#include "engine/ads/scripted_ad_network.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine {
namespace {

class AdServiceTest : public ::testing::Test {
  protected:
    // The service and the test share one network object, so what a test scripts here is what the
    // service talks to.
    AdServiceTest() : network(std::make_shared<ScriptedAdNetwork>()) {
        e.addService<AdService>(network);
    }

    // An ad whose notifications write what they heard into `heard`.
    std::shared_ptr<AdObject> video() {
        auto ad = e.require<AdService>().createRewardedVideo("video-1");
        AdNotifications n;
        n.didLoad = [this] { heard.push_back("load"); };
        n.didFail = [this](const std::string& why) { heard.push_back("fail " + why); };
        n.willLogImpression = [this] { heard.push_back("impression"); };
        n.didClick = [this] { heard.push_back("click"); };
        n.didClose = [this] { heard.push_back("close"); };
        n.didSucceed = [this] { heard.push_back("succeed"); };
        n.didComplete = [this] { heard.push_back("complete"); };
        ad->setNotifications(std::move(n));
        return ad;
    }

    Engine e;
    std::shared_ptr<ScriptedAdNetwork> network;
    std::vector<std::string> heard;
};

// Between deliver() and the frame both the ad's state and `heard` must stay as they were; the
// frame changes them together.
TEST_F(AdServiceTest, NotificationsArriveInTheNextFrameNeverInsideTheCall) {
    auto ad = video();
    ASSERT_TRUE(ad->load());
    ASSERT_EQ(network->loads().size(), 1u);
    EXPECT_EQ(network->loads()[0].placement, "video-1");
    network->deliver(ad->id(), AdEvent::DidLoad);
    EXPECT_TRUE(heard.empty()) << "delivered inside the network's call";
    EXPECT_EQ(ad->state(), AdState::Loading);
    e.frame(1.0f / 60);
    EXPECT_EQ(heard, std::vector<std::string>{"load"});
    EXPECT_TRUE(ad->isLoaded());

    ASSERT_TRUE(ad->show());
    // The refused show must not reach the network either, so its list of shows still has one
    // entry.
    EXPECT_FALSE(ad->show()) << "a second show while the first is on screen";
    EXPECT_EQ(network->shows().size(), 1u);
    // Five events queued before a single frame: they must all arrive in that frame, in the order
    // of delivery.
    for (AdEvent ev :
         {AdEvent::Impression, AdEvent::Click, AdEvent::Succeed, AdEvent::Complete, AdEvent::Close})
        network->deliver(ad->id(), ev);
    e.frame(1.0f / 60);
    EXPECT_EQ(heard, (std::vector<std::string>{"load", "impression", "click", "succeed", "complete",
                                               "close"}));
    EXPECT_EQ(ad->state(), AdState::Closed);
}

TEST_F(AdServiceTest, NothingArrivesAfterDisposeNorForAGoneOwner) {
    auto ad = video();
    ad->load();
    // The load report is already waiting when the ad is disposed, so dispose() has to silence
    // queued events as well as future ones.
    network->deliver(ad->id(), AdEvent::DidLoad);
    ad->dispose();
    EXPECT_EQ(network->disposed(), std::vector<AdId>{ad->id()});
    EXPECT_FALSE(ad->load());
    e.frame(1.0f / 60);
    EXPECT_TRUE(heard.empty());

    GameObject& owner = e.activeScene().createObject("Owner");
    auto second = video();
    // Ties the ad to its owner: once the owner is destroyed and a frame has run, the ad is
    // disposed without a call to dispose(). The report delivered after that finds no one to tell.
    second->registerWith(owner);
    second->load();
    e.destroy(owner);
    e.frame(1.0f / 60);
    network->deliver(second->id(), AdEvent::DidLoad);
    e.frame(1.0f / 60);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(second->isDisposed());
}

TEST_F(AdServiceTest, NotificationsThatDoNotFitTheStateAreDropped) {
    struct Case {
        const char* what;
        std::vector<AdEvent> before;  // delivered and applied first
        AdEvent late;
    };
    const Case cases[] = {
        {"a load report before any load", {}, AdEvent::DidLoad},
        {"a second load report", {AdEvent::DidLoad}, AdEvent::DidLoad},
        {"a close before the show", {AdEvent::DidLoad}, AdEvent::Close},
        {"a reward before the show", {AdEvent::DidLoad}, AdEvent::Complete},
        {"a failure of a loaded ad", {AdEvent::DidLoad}, AdEvent::DidFail},
    };
    // Each case brings a new ad to a known state, notes what was heard, then sends one event that
    // does not fit. For the second load report `heard` is {"load"} before and after it, and the
    // state does not move.
    for (const Case& c : cases) {
        heard.clear();
        auto ad = video();
        // The case with nothing delivered beforehand must also skip load(), or its load report
        // would fit the state.
        if (!c.before.empty()) ad->load();
        for (AdEvent ev : c.before) network->deliver(ad->id(), ev);
        e.frame(1.0f / 60);
        const auto applied = heard;
        const AdState state = ad->state();
        network->deliver(ad->id(), c.late);
        e.frame(1.0f / 60);
        EXPECT_EQ(heard, applied) << c.what;
        EXPECT_EQ(ad->state(), state) << c.what;
    }
}

TEST_F(AdServiceTest, OneLoadAtATimeAndShowsOnlyWhenLoaded) {
    auto ad = video();
    EXPECT_FALSE(ad->show()) << "nothing loaded";
    EXPECT_TRUE(ad->load());
    EXPECT_FALSE(ad->load()) << "a load is in flight";
    EXPECT_EQ(network->loads().size(), 1u);
    // A failure ends the load in flight, which is what allows the next load() to be accepted; its
    // reason text is handed through to didFail.
    network->deliver(ad->id(), AdEvent::DidFail, "no fill");
    e.frame(1.0f / 60);
    EXPECT_EQ(heard, std::vector<std::string>{"fail no fill"});
    EXPECT_TRUE(ad->load()) << "after a failure the ad may load again";
}

TEST_F(AdServiceTest, ANotificationMayDisposeItsAdAndLoadAnother) {
    auto ad = e.require<AdService>().createInterstitial("inter-1");
    std::shared_ptr<AdObject> next;
    int impressions = 0, nextImpressions = 0;
    AdNotifications n;
    n.willLogImpression = [&] { ++impressions; };
    // Runs inside the service's own delivery, while the impression for the same ad is still
    // waiting. The service must cope with an ad being disposed and another created at this point.
    n.didClose = [&] {
        ad->dispose();
        next = e.require<AdService>().createInterstitial("inter-1");
        AdNotifications m;
        m.willLogImpression = [&] { ++nextImpressions; };
        next->setNotifications(m);
        next->load();
    };
    ad->setNotifications(n);
    ad->load();
    network->deliver(ad->id(), AdEvent::DidLoad);
    e.frame(1.0f / 60);
    ad->show();
    network->deliver(ad->id(), AdEvent::Close);
    network->deliver(ad->id(), AdEvent::Impression);  // late: the ad is disposed by then
    e.frame(1.0f / 60);
    EXPECT_TRUE(ad->isDisposed());
    EXPECT_EQ(impressions, 0) << "a late impression reaches no one";
    EXPECT_EQ(nextImpressions, 0) << "nor the ad that took the disposed one's place";
    ASSERT_TRUE(next);
    // Both ads use the placement "inter-1", so only their ids keep the old ad's late events away
    // from the new one.
    EXPECT_NE(next->id(), ad->id());
    EXPECT_EQ(next->state(), AdState::Loading);
    EXPECT_EQ(network->loadCount(AdFormat::Interstitial), 2u);
}

// With no network load() still reports through didFail, so a caller waiting for an answer gets one
// after a frame.
TEST(AdServiceWithoutNetwork, LoadsFailWithAClearError) {
    Engine e;
    e.addService<AdService>();
    auto ad = e.require<AdService>().createInterstitial("inter-1");
    std::string error;
    AdNotifications n;
    n.didFail = [&](const std::string& why) { error = why; };
    ad->setNotifications(n);
    ad->load();
    e.frame(1.0f / 60);
    EXPECT_EQ(error, "no ad network");
}

}  // namespace
}  // namespace engine
