/*
 * Drives the mediation layer through the scripted network and checks when it lets an ad be shown:
 * the spacing between interstitials, a break with no ad ready, a panel that asks after a delay,
 * and the reward's upper limit. A test asks for an ad, plays the network's answer, and each answer
 * runs a frame before the result is read. The last test leaves the ads aside and checks which
 * links the two openers pass on to the platform.
 */
#include <gtest/gtest.h>

#include "ads_fixture.hpp"
#include "engine/core/game_object.hpp"
#include "game/screens/ads/banner_links.hpp"
#include "game/screens/ads/interstitial_break.hpp"
#include "game/screens/ads/page_links.hpp"

namespace game::test {
namespace {

class Mediation : public AdsTest {
  protected:
    // Real time passes in frames of 1/3 s (the longest frame the engine takes).
    void seconds(float s) {
        // Adding a half rounds to the nearest whole frame: 60 s gives 180 frames and 119 s gives
        // 357.
        const int n = static_cast<int>(s * 3.0f + 0.5f);
        frames(n, 1.0f / 3.0f);
    }
    // Shows an interstitial at a break, closes it and lets the next one load.
    bool breakShows(AdBreak reason = AdBreak::LevelComplete) {
        // A refusal returns before any answer is played, so it runs no frames and leaves the
        // loaded ad in place for a later break.
        if (!mediation->requestInterstitial(reason)) return false;
        answer(AdFormat::Interstitial, AdEvent::Close);
        answer(AdFormat::Interstitial, AdEvent::DidLoad);
        return true;
    }
};

TEST_F(Mediation, InterstitialsComeAtMostOnceEveryThreeMinutesOfRealTime) {
    loadBoth();
    EXPECT_TRUE(breakShows());
    seconds(60);
    EXPECT_FALSE(breakShows(AdBreak::LevelFailed));
    EXPECT_EQ(shows(AdFormat::Interstitial), 1u);
    // A paused game counts too: the spacing is real time.
    engine.setTimeScale(0.0f);
    // Brings the total to about 179 s, just short of the 180 s spacing; the 2 s further down carry
    // it past.
    seconds(119);
    EXPECT_FALSE(breakShows(AdBreak::SelectionWaiting));
    EXPECT_GT(mediation->interstitialWait(), 0.0f);
    seconds(2);
    EXPECT_TRUE(breakShows(AdBreak::SelectionWaiting));
    EXPECT_EQ(mediation->interstitialsShown, 2);
    // A refused request does not count as a missed ad; the spacing holds it back.
    EXPECT_EQ(mediation->interstitialsNotShown, 0);
}

TEST_F(Mediation, ABreakWithoutAReadyAdAsksForALoadInstead) {
    // The fixture has already started the first load. The first two failures start one more each
    // and the third starts none, so the fourth load can only come from the request.
    for (int i = 0; i < 3; ++i) answer(AdFormat::Interstitial, AdEvent::DidFail, "no fill");
    ASSERT_EQ(loads(AdFormat::Interstitial), 3u);
    EXPECT_FALSE(mediation->requestInterstitial(AdBreak::LevelComplete));
    EXPECT_EQ(loads(AdFormat::Interstitial), 4u);
    EXPECT_EQ(mediation->interstitialsNotShown, 1);
    answer(AdFormat::Interstitial, AdEvent::DidLoad);
    // Granted at once: the break that had no ad did not start the spacing.
    EXPECT_TRUE(mediation->requestInterstitial(AdBreak::LevelComplete));
}

TEST_F(Mediation, APanelMarkedAsABreakAsksAMomentAfterItShowsAndNotIfHiddenBefore) {
    loadBoth();
    engine::GameObject& panel = scene().createObject("CompletePanel");
    panel.setActive(false);
    auto& brk = panel.addComponent<InterstitialBreak>();
    brk.delay = 1.0f;
    engine.setTimeScale(0.3f);  // the completion's slow motion does not slow the ad
    panel.setActive(true);
    // Half a second of the one-second delay. The 60 hidden frames would take a countdown that
    // survived hiding past its end.
    frames(30, 1.0f / 60);
    panel.setActive(false);
    frames(60, 1.0f / 60);
    EXPECT_EQ(shows(AdFormat::Interstitial), 0u) << "hidden before the delay";
    panel.setActive(true);
    // About 1.08 s of real time but only about 0.33 s at the 0.3 time scale, so a delay counted in
    // game time would show nothing yet.
    frames(65, 1.0f / 60);
    EXPECT_EQ(shows(AdFormat::Interstitial), 1u);
}

TEST_F(Mediation, ARewardedVideoIsNotHeldBackByTheSpacing) {
    loadBoth();
    EXPECT_TRUE(breakShows());
    EXPECT_TRUE(mediation->requestRewardedVideo({}));
}

TEST_F(Mediation, TheRewardSaturatesAtTheBalancesCeiling) {
    // Only 247 below the largest 32-bit signed value, so a reward of 500 would overflow a plain
    // addition.
    store.setInt(keys::Score, 2147483400);
    loadBoth();
    mediation->requestRewardedVideo({});
    answer(AdFormat::RewardedVideo, AdEvent::Complete);
    EXPECT_EQ(score(), 2147483647);
}

TEST_F(Mediation, LinkOpenersCheckTheLinkAndTheOpenerNeedsANetwork) {
    auto& opener = scene().createObject("Links").addComponent<PageLinks>();
    auto& banner = scene().createObject("Banner").addComponent<BannerLinks>();
    // Hides the fixture's saved-value store of the same name for the rest of this test.
    const std::string store = "https://stomptown.example/store";
    platform->setReachabilityOverride(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(opener.gameURL(store)) << "offline";
    EXPECT_TRUE(platform->openedURLs().empty());
    EXPECT_TRUE(banner.gameURL(store)) << "the banner opener needs no network";
    platform->setReachabilityOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
    EXPECT_TRUE(opener.gameURL(store));
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "; rm -rf ~",
                            "https://store.example@evil.example/", "stomptown.example/store"}) {
        EXPECT_FALSE(opener.gameURL(bad)) << bad;
        EXPECT_FALSE(banner.gameURL(bad)) << bad;
    }
    // One entry from the banner while offline and one from the page opener once online; the
    // refused links added none.
    EXPECT_EQ(platform->openedURLs(), (std::vector<std::string>{store, store}));
}

}  // namespace
}  // namespace game::test
