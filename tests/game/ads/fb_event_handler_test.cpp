/*
 * Follows the ad handler through an ad's life on the scripted network: load, failure, show,
 * reward, close and reload, together with the mediation layer that passes requests to it. The
 * fixture has already run one frame, so both first loads are in flight when a test body starts.
 * Notifications take effect in the frame after they are delivered, which is why several tests
 * queue some and then run a single frame. The last test uses a fixture without an ad service and
 * checks that the same calls do nothing.
 */
#include <gtest/gtest.h>

#include "ads_fixture.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/screens/ads/ads_in_play.hpp"
#include "game/screens/ads/rewarded_video_caller.hpp"

namespace game::test {
namespace {

TEST_F(AdsTest, BothAdsLoadAtStartAndTheHandlerJoinsTheMediationLayer) {
    EXPECT_EQ(loads(AdFormat::Interstitial), 1u);
    EXPECT_EQ(loads(AdFormat::RewardedVideo), 1u);
    EXPECT_EQ(network->lastLoad(AdFormat::RewardedVideo)->placement, "video-1");
    EXPECT_EQ(mediation->network(), handler);
    // Starting a load is not enough; the flag waits for the network's report, which loadBoth
    // plays.
    EXPECT_FALSE(handler->is_Available_Interest);
    loadBoth();
    EXPECT_TRUE(handler->is_Available_Interest);
    EXPECT_TRUE(handler->is_Available_RewardVideo);
}

TEST_F(AdsTest, ThreeFailuresWalkThePlacementsThenStopAndASuccessResetsTheChain) {
    // Must exist before the failures, since it counts the messages logged while it is alive.
    engine::LogCapture log;
    const char* expected[] = {"inter-1", "inter-2", "inter-3"};
    for (const char* placement : expected) {
        EXPECT_EQ(network->lastLoad(AdFormat::Interstitial)->placement, placement);
        // The answer runs a frame, so by the next turn of the loop the handler has already asked
        // for the following placement.
        answer(AdFormat::Interstitial, AdEvent::DidFail, "no fill");
    }
    EXPECT_EQ(loads(AdFormat::Interstitial), 3u) << "the chain stops after the third";
    EXPECT_EQ(log.count("Interstitial ad fb failed to load with error: no fill"), 3);
    EXPECT_TRUE(handler->firstIDcheck && handler->secondIDcheck);

    // A later explicit load starts with the third placement until one succeeds.
    handler->LoadInterstitial();
    // Both flags are still set from the failures, and they choose the placement: with both set it
    // is the third, and after a success clears them it is the first again.
    EXPECT_EQ(network->lastLoad(AdFormat::Interstitial)->placement, "inter-3");
    answer(AdFormat::Interstitial, AdEvent::DidLoad);
    EXPECT_TRUE(handler->is_Available_Interest);
    EXPECT_FALSE(handler->firstIDcheck || handler->secondIDcheck);
    EXPECT_EQ(handler->fbid(), "inter-1");
}

TEST_F(AdsTest, ALoadInFlightMakesNoSecondAdObject) {
    const std::shared_ptr<engine::AdObject> first = handler->interstitialAd;
    handler->LoadInterstitial();
    handler->LoadRewardedVideo();
    // The same pointer shows that the ad in flight was kept; a replacement would orphan the load
    // whose answer is still to come.
    EXPECT_EQ(handler->interstitialAd, first);
    EXPECT_EQ(loads(AdFormat::Interstitial), 1u);
    EXPECT_EQ(loads(AdFormat::RewardedVideo), 1u);
}

TEST_F(AdsTest, ShowingTwiceWithoutAReloadShowsOnce) {
    loadBoth();
    // Called on the handler directly, so the mediation layer's spacing plays no part. No frame
    // runs between the two calls, so the availability flag has to drop within the first.
    handler->ShowInterstitial();
    handler->ShowInterstitial();
    EXPECT_EQ(shows(AdFormat::Interstitial), 1u);
    EXPECT_FALSE(handler->is_Available_Interest);
}

TEST_F(AdsTest, AVideoAskedForAgainWhilePlayingIsIgnored) {
    loadBoth();
    EXPECT_TRUE(mediation->requestRewardedVideo({}));
    EXPECT_TRUE(handler->is_Available_RewardVideo) << "the flag stays set until the close";
    // As the flag is still set, availability alone cannot refuse this; the video being on screen
    // must. The interstitial below is loaded too and is refused all the same.
    EXPECT_FALSE(mediation->requestRewardedVideo({}));
    handler->ShowRewardedVideo();
    EXPECT_FALSE(mediation->requestInterstitial(AdBreak::LevelFailed));
    EXPECT_EQ(shows(AdFormat::RewardedVideo), 1u);
    EXPECT_EQ(shows(AdFormat::Interstitial), 0u);
    EXPECT_EQ(loads(AdFormat::RewardedVideo), 1u) << "no load may replace the video on screen";
}

TEST_F(AdsTest, SucceedAndCompletePayOnceToTheRequestThatShowedTheVideo) {
    loadBoth();
    auto& caller = scene().createObject("Shop").addComponent<RewardedVideoCaller>();
    auto& label = scene().createObject("Label").addComponent<engine::Text>();
    caller.Rewardtext = label;
    int observed = 0;
    mediation->videocomplete.addListener([&] { ++observed; });
    engine::LogCapture log;

    caller.showvideo();
    answer(AdFormat::RewardedVideo, AdEvent::Impression);
    // Both are queued before one frame, so they are handled together with no close or reload
    // between them. A direct delivery is used because answer would run a frame after each.
    network->deliverLatest(AdFormat::RewardedVideo, AdEvent::Succeed);
    network->deliverLatest(AdFormat::RewardedVideo, AdEvent::Complete);
    frames(1);
    // Both notifications reach the reward step, yet only one pays: the score goes from 0 to 500,
    // not 1000, and the listener is called once.
    EXPECT_EQ(log.count("Manager Controller Give Reward."), 2);
    EXPECT_TRUE(log.contains("Rewarded video ad validated by server"));
    EXPECT_TRUE(log.contains("Rewarded video ad Completed by server"));
    EXPECT_EQ(score(), 500);
    EXPECT_EQ(caller.rewardamount, 500);
    EXPECT_EQ(label.text, "500");
    EXPECT_EQ(observed, 1);
    EXPECT_EQ(mediation->rewardsPaid, 1);
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothingAndLeavesNoSubscriptionBehind) {
    loadBoth();
    auto& early = scene().createObject("Early").addComponent<RewardedVideoCaller>();
    auto& patient = scene().createObject("Patient").addComponent<RewardedVideoCaller>();
    early.showvideo();
    // The id has to be taken before the close, because the close starts the next load and lastLoad
    // would then give the new video.
    const engine::AdId firstVideo = network->lastLoad(AdFormat::RewardedVideo)->id;
    answer(AdFormat::RewardedVideo, AdEvent::Close);
    EXPECT_EQ(score(), 0);

    // The next video is watched to the end by another request; a late completion of the
    // first one reaches nobody.
    answer(AdFormat::RewardedVideo, AdEvent::DidLoad);
    patient.showvideo();
    // Addressed by id to the first video while the second is showing. Nothing is paid, although a
    // request is waiting for its reward.
    network->deliver(firstVideo, AdEvent::Complete);
    frames(1);
    EXPECT_EQ(score(), 0);
    answer(AdFormat::RewardedVideo, AdEvent::Complete);
    EXPECT_EQ(score(), 500);
    EXPECT_EQ(patient.rewardamount, 500);
    // The early request's callback went with its video; had it stayed subscribed, the second
    // completion would have raised this to 500 as well.
    EXPECT_EQ(early.rewardamount, 0);
}

TEST_F(AdsTest, CloseStartsTheNextLoadAndTheAdIsUnavailableUntilItLoads) {
    // Without this the repeated interstitial request below would be refused for the spacing, and
    // the test would not show that the missing ad is the reason.
    mediation->interstitialSpacing = 0.0f;
    loadBoth();
    // Member pointers let one loop body check the matching flags of either format.
    struct Case {
        AdFormat format;
        bool AdKeeper::*available;
        bool AdKeeper::*closed;
    };
    const Case cases[] = {
        {AdFormat::Interstitial, &AdKeeper::is_Available_Interest, &AdKeeper::didClose},
        {AdFormat::RewardedVideo, &AdKeeper::is_Available_RewardVideo, &AdKeeper::didClose_video},
    };
    for (const Case& c : cases) {
        const bool video = c.format == AdFormat::RewardedVideo;
        // The result is not checked here; if the ad had not been shown, there would be no close to
        // follow and the checks after it would fail.
        video ? mediation->requestRewardedVideo({})
              : mediation->requestInterstitial(AdBreak::LevelComplete);
        answer(c.format, AdEvent::Close);
        EXPECT_TRUE(handler->*c.closed);
        EXPECT_EQ(loads(c.format), 2u) << "the close starts the next load at once";
        EXPECT_FALSE(handler->*c.available);
        // Asked for now, it is not shown, and the load in flight is not doubled.
        EXPECT_FALSE(video ? mediation->requestRewardedVideo({})
                           : mediation->requestInterstitial(AdBreak::SelectionWaiting));
        // A request that finds no ad ready normally asks for a load, but here the one started by
        // the close is still in flight, so the count stays at 2.
        EXPECT_EQ(loads(c.format), 2u);
        answer(c.format, AdEvent::DidLoad);
        EXPECT_TRUE(handler->*c.available);
        // The closed flag lasts only until the next ad has loaded.
        EXPECT_FALSE(handler->*c.closed);
    }
}

TEST_F(AdsTest, LateNotificationsOfADisposedAdAreIgnored) {
    loadBoth();
    mediation->requestInterstitial(AdBreak::LevelComplete);
    // Taken while the first ad is still the latest load; after the close, lastLoad would give its
    // successor.
    const engine::AdId old = network->lastLoad(AdFormat::Interstitial)->id;
    answer(AdFormat::Interstitial, AdEvent::Close);
    ASSERT_EQ(loads(AdFormat::Interstitial), 2u);
    // Three of these would leave a trace if they were taken for the new ad's: a set flag, a step
    // along the placements or a third load. The checks below look for one each.
    for (AdEvent late : {AdEvent::DidLoad, AdEvent::DidFail, AdEvent::Close, AdEvent::Click})
        network->deliver(old, late, "late");
    frames(1);
    EXPECT_FALSE(handler->is_Available_Interest) << "the old ad's load report set the flag";
    EXPECT_FALSE(handler->firstIDcheck) << "the old ad's failure walked the chain";
    EXPECT_EQ(loads(AdFormat::Interstitial), 2u) << "the old ad's close started a load";
}

TEST_F(AdsTest, ASecondCopyRemovesItselfAndTheFirstOutlivesSceneChanges) {
    // The next scene builds nothing, so whatever is found after the change has outlived the old
    // scene.
    engine.sceneList().add(7, "Next", [](engine::Scene&) {});
    auto& again = scene().createObject("AdMediation2").addComponent<AdMediation>();
    auto& twin = scene().createObject("FBEventHandler2").addComponent<AdKeeper>();
    // Handles are used because the copies are destroyed during the test; a handle then tests
    // false, while the references would dangle.
    engine::Handle<AdMediation> againHandle(again);
    engine::Handle<AdKeeper> twinHandle(twin);
    engine.loadScene("Next");
    frames(2);
    EXPECT_FALSE(againHandle);
    EXPECT_FALSE(twinHandle);
    EXPECT_EQ(adMediation(engine), mediation);
    EXPECT_EQ(adKeeper(engine), handler);
    // Still the single load from the fixture's own frame, so neither the copy nor the scene change
    // asked for another.
    EXPECT_EQ(loads(AdFormat::Interstitial), 1u) << "the copy loaded nothing";
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// A run without an ad service (a build or a tool that has none): the loads a button asks for
// after start-up say so once and do nothing.
class NoAdService : public GameTest {};

TEST_F(NoAdService, LoadsAndShowsDoNothingAndTheHandlerSaysWhyOnce) {
    // Starts before the objects exist, so the count at the end covers start-up as well as the
    // calls made later.
    engine::LogCapture log;
    auto& mediation = scene().createObject("AdMediation").addComponent<AdMediation>();
    auto& handler = scene().createObject("FBEventHandler").addComponent<AdKeeper>();
    frames(1);
    // Joining the mediation layer does not depend on the service, so the requests below do reach
    // the handler.
    EXPECT_EQ(mediation.network(), &handler);
    EXPECT_NO_THROW({
        handler.LoadInterstitial();
        handler.LoadRewardedVideo();
        handler.ShowInterstitial();
        handler.ShowRewardedVideo();
        mediation.requestRewardedVideo([] {});
        mediation.requestInterstitial(AdBreak::LevelFailed);
    });
    frames(2);
    // No ad object is made without a service, so nothing is left waiting for an answer that cannot
    // come.
    EXPECT_FALSE(handler.interstitialAd);
    EXPECT_FALSE(handler.rewardedVideoAd);
    // One message in all, although the start and the calls above give several occasions for it.
    EXPECT_EQ(log.count("no ad service"), 1);
}

}  // namespace
}  // namespace game::test
