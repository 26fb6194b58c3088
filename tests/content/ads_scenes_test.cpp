// The start-up scene and the house ad scene on the real build list and the house network.
#include <gtest/gtest.h>

#include "content/ads/ad_scenes.hpp"
#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "content/sandbox/sandbox_scene.hpp"
#include "engine/ads/ad_service.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/widgets.hpp"
#include "game/screens/ads/ad_keeper.hpp"
#include "game/screens/ads/ad_mediation.hpp"
#include "game/screens/ads/ads_in_play.hpp"
#include "game/screens/ads/house_ad_overlay.hpp"
#include "game/screens/ads/house_network.hpp"
#include "game/screens/ads/rewarded_video_caller.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/screens/menus/start_up.hpp"
#include "game/state/saved_keys.hpp"
#include "game_fixture.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

using engine::GameObject;

// The main menu, where the front end has not put its own yet.
void ensureSceneOne(engine::SceneList& list) {
    if (!list.find(1)) list.add(1, "MainMenu_ZR", [](engine::Scene& s) { s.createObject("Menu"); });
}

// Scenes and services go in before a test loads its first scene. UiInput is fetched with
// require(), so this has to come after installEngineServices().
void prepare(engine::Engine& e, const AdSwitch& ads = {}) {
    content::registerScenes(e.sceneList());
    ensureSceneOne(e.sceneList());
    content::installEngineServices(e);
    content::installAdNetwork(e, ads);
    e.require<engine::UiInput>().setScreenSize(1920, 1080);
}

void run(engine::Engine& e, float seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 2.5 s gives 150 frames and 1.2 s gives 72.
    // Without it a product just under a whole number would lose a frame.
    const int n = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < n; ++i) e.frame(1.0f / 60.0f);
}

bool active(const engine::Engine& e, const char* name) {
    // A missing object and a hidden one both give false, so expecting false does not prove that
    // the object exists.
    GameObject* o = e.find(name);
    return o && o->activeInHierarchy();
}

void click(engine::Engine& e, GameObject* o) {
    const engine::Vec2 c = o->getComponent<engine::RectTransform>()->screenRect().center();
    auto& ui = e.require<engine::UiInput>();
    // Press and release land on the same point with no frame between them. Callers run frames
    // afterwards when the effect needs time, such as a scene change.
    ui.pointerDown(0, c.x, c.y);
    ui.pointerUp(0, c.x, c.y);
}

void click(engine::Engine& e, const char* name) {
    GameObject* o = e.find(name);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_NE(o, nullptr) << name;
    click(e, o);
}

// One launch of the game on a data folder, from scene 0: what it showed and where it went.
struct Launch {
    bool promptShown = false;
    // -1 until the launch has run. Afterwards 0 means it is still on the start-up scene and 1 that
    // it reached the main menu.
    int sceneAfter = -1;
};
Launch launch(const std::filesystem::path& data, bool accept) {
    Launch out;
    // Statics would outlive the local engine, so they are reset on both sides of a launch. That
    // leaves the data folder as the only thing one launch hands to the next, as with a real
    // restart.
    resetStatics();
    engine::Engine e;
    // The store on the given folder is added before any scene loads, so the start-up scene finds
    // the answer an earlier launch saved.
    e.addService<engine::PrefsStore>(engine::PrefsStore::open(data));
    prepare(e);
    e.loadSceneNow(content::ads::kStartUpName);
    run(e, 2.5f);
    out.promptShown = active(e, "ConsentPrompt");
    // With the consent already saved there is no button to press, so accept has no effect then, as
    // in the third launch below.
    if (out.promptShown && accept) click(e, "AcceptButton");
    run(e, 0.2f);
    out.sceneAfter = e.activeScene().buildIndex();
    resetStatics();
    return out;
}

TEST(StartUp, ThePrivacyPromptShowsOnceAcrossLaunches) {
    TempDir dir("startup");
    const Launch first = launch(dir.path(), false);
    EXPECT_TRUE(first.promptShown);
    EXPECT_EQ(first.sceneAfter, 0) << "without an answer the prompt stays";
    const Launch second = launch(dir.path(), true);
    EXPECT_TRUE(second.promptShown) << "not accepted the first time";
    EXPECT_EQ(second.sceneAfter, 1);
    const Launch third = launch(dir.path(), true);
    EXPECT_FALSE(third.promptShown);
    EXPECT_EQ(third.sceneAfter, 1);
}

class AdScenes : public GameTest {
  protected:
    // The switch is a constructor argument because the network is installed here: a derived
    // fixture has to choose its mode before the first load is asked for.
    explicit AdScenes(const AdSwitch& ads = {}) { prepare(engine, ads); }
    void seconds(float s) { run(engine, s); }
    int score() const { return store.getInt(keys::Score); }
    HouseNetwork& house() { return *HouseNetwork::of(engine); }
    bool overlayLoaded() const {
        // The ad is a scene loaded on top of the one in play, which stays the active scene, so all
        // loaded scenes are searched.
        for (engine::Scene* s : engine.loadedScenes())
            if (s->name() == HouseNetwork::kSceneName) return true;
        return false;
    }
    HouseAdOverlay* overlay() const {
        GameObject* o = engine.find("HouseAdCanvas");
        return o ? o->getComponent<HouseAdOverlay>() : nullptr;
    }
    std::string text(const char* name) const {
        GameObject* o = engine.find(name);
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        // A visible marker instead of an empty string, so a missing label cannot pass for an empty
        // one and is plain in the failure message.
        return t ? t->text : "<none>";
    }
    // From scene 0 through the splash and the prompt to the main menu.
    void startTheGame() {
        engine.loadSceneNow(content::ads::kStartUpName);
        // The splash has to be over before the click, since the accept button belongs to the
        // prompt that follows it. The ad keeper and the mediation also come from this walk, so
        // tests that use them call it first.
        seconds(2.5f);
        click(engine, "AcceptButton");
        seconds(0.5f);
    }
};

TEST_F(AdScenes, StartUpGoesFromTheSplashThroughThePromptToTheMainMenu) {
    engine.loadSceneNow(content::ads::kStartUpName);
    seconds(1.0f);
    EXPECT_TRUE(active(engine, "GameName"));
    EXPECT_FALSE(active(engine, "ConsentPrompt"));
    seconds(1.5f);
    EXPECT_FALSE(active(engine, "Splash"));
    EXPECT_TRUE(active(engine, "ConsentPrompt"));
    click(engine, "AcceptButton");
    seconds(0.5f);
    EXPECT_EQ(store.getInt(kConsentKey), 1);
    EXPECT_EQ(engine.activeScene().buildIndex(), 1);
    // The handler and the mediation layer came along and loaded their ads.
    ASSERT_TRUE(adKeeper(engine));
    ASSERT_TRUE(adMediation(engine));
    EXPECT_TRUE(adKeeper(engine)->is_Available_Interest);
    EXPECT_TRUE(adKeeper(engine)->is_Available_RewardVideo);

    // Back to scene 0 (a restart of the start-up): the new copies remove themselves.
    AdKeeper* handler = adKeeper(engine);
    engine.loadScene(0);
    seconds(2.5f);
    // The address is compared, so a fresh keeper that replaced the old one would fail even with
    // the same state.
    EXPECT_EQ(adKeeper(engine), handler);
    EXPECT_EQ(engine.activeScene().buildIndex(), 1) << "accepted once, the prompt is skipped";
}

TEST_F(AdScenes, ThePolicyLinkIsRefusedOfflineAndOpensOnline) {
    auto& platform = engine.require<engine::Platform>();
    engine.loadSceneNow(content::ads::kStartUpName);
    seconds(2.5f);
    platform.setReachabilityOverride(engine::NetworkReachability::NotReachable);
    click(engine, "PolicyButton");
    EXPECT_TRUE(platform.openedURLs().empty());
    EXPECT_NE(text("PolicyNote").find("No network"), std::string::npos) << text("PolicyNote");
    // Only the network changes between the two clicks, so the refusal must come from the
    // reachability and must not disable the button for later.
    platform.setReachabilityOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
    click(engine, "PolicyButton");
    ASSERT_EQ(platform.openedURLs().size(), 1u);
    EXPECT_TRUE(platform.openedURLs()[0].starts_with("https://"));
    EXPECT_TRUE(active(engine, "ConsentPrompt")) << "reading the policy is not accepting it";
}

TEST_F(AdScenes, AHouseInterstitialCoversTheCompletionDialogAndClosesAfterOneSecond) {
    startTheGame();
    // The mode is stored before the level is loaded, so that it is in place when the scene starts.
    store.setInt(keys::dino_Mode, 1);
    engine.loadScene(content::sandbox::kName);
    seconds(0.5f);
    LevelScreen* screen = LevelScreen::instance.get();
    ASSERT_NE(screen, nullptr);
    screen->Complete();
    ASSERT_TRUE(active(engine, "CompletePanel"));
    seconds(1.2f);  // the break waits a second of real time, slow motion or not
    ASSERT_TRUE(overlayLoaded());
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(text("HouseAdTitle"), houseCards()[0].title);
    EXPECT_TRUE(active(engine, "CompletePanel")) << "the dialog stays under the card";
    EXPECT_EQ(engine.activeScene().name(), content::sandbox::kName);

    // The capture starts once the card is up, so the single close counted below belongs to this
    // card.
    engine::LogCapture log;
    click(engine, "HouseAdClose");  // too early: not usable yet, and no click on the ad either
    seconds(0.1f);
    EXPECT_TRUE(overlayLoaded());
    EXPECT_FALSE(log.contains("Interstitial ad fb clicked."));
    // The label rounds the remaining time up: the card has been up for roughly 0.3 s, so about 0.7
    // s is left and it shows 1. Another second takes it past the limit.
    EXPECT_EQ(text("HouseAdCloseLabel"), "CLOSE IN 1");
    seconds(1.0f);
    EXPECT_EQ(text("HouseAdCloseLabel"), "CLOSE");
    click(engine, "HouseAdClose");
    seconds(0.1f);
    EXPECT_FALSE(overlayLoaded());
    EXPECT_EQ(log.count("Interstitial ad did close."), 1);
    EXPECT_TRUE(active(engine, "CompletePanel"));
    seconds(0.1f);
    EXPECT_TRUE(adKeeper(engine)->is_Available_Interest) << "the next one loaded";
}

TEST_F(AdScenes, AHouseVideoCountsFiveRealSecondsAndPaysOnlyWhenWatchedToTheEnd) {
    startTheGame();
    GameObject& shop = engine.activeScene().createObject("Shop");
    shop.addComponent<engine::Canvas>();
    content::ads::addRewardedVideoButton(engine.activeScene(), shop, {0.5f, 0.5f}, {0, 0});
    auto* caller = engine.find("RewardedVideo")->getComponent<RewardedVideoCaller>();
    // With the time scale at zero a countdown in game time would never move, so the timer checks
    // below also prove which clock is used.
    engine.setTimeScale(0.0f);  // paused or not, the video runs on real time

    click(engine, "RewardedVideoButton");
    seconds(0.1f);
    ASSERT_TRUE(overlayLoaded());
    // Rounded up as well: 4.9 s left shows as 5, and after two more seconds 2.9 s shows as 3.
    EXPECT_EQ(text("HouseAdTimer"), "Reward in 5 s");
    seconds(2.0f);
    EXPECT_EQ(text("HouseAdTimer"), "Reward in 3 s");
    EXPECT_EQ(text("HouseAdCloseLabel"), "CLOSE (NO REWARD)");
    click(engine, "HouseAdClose");
    seconds(0.2f);
    EXPECT_FALSE(overlayLoaded());
    EXPECT_EQ(score(), 0) << "closed early";
    EXPECT_EQ(caller->rewardamount, 0);

    click(engine, "RewardedVideoButton");
    seconds(5.2f);
    EXPECT_EQ(text("HouseAdTimer"), "Reward earned! +500 coins");
    // The coins are paid when the count ends, while the video is still open. The same score after
    // closing shows that closing does not pay a second time.
    EXPECT_EQ(score(), 500);
    click(engine, "HouseAdClose");
    seconds(0.2f);
    EXPECT_FALSE(overlayLoaded());
    EXPECT_EQ(score(), 500);
    EXPECT_EQ(caller->rewardamount, 500);
    EXPECT_EQ(text("RewardAmount"), "500");
}

// An active object by name below an active one.
GameObject* activeBelow(GameObject& root, const std::string& name) {
    // A hidden object ends the search of its whole branch. Panels may hold objects of the same
    // name, so a plain search by name could return one the player does not see.
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name() == name) return &root;
    for (engine::Transform* c : root.transform().children())
        if (GameObject* f = activeBelow(c->gameObject(), name)) return f;
    return nullptr;
}

TEST_F(AdScenes, AVideoInTheShopShowsOnItsCoinCounterAtOnceAndEndsTheNotEnoughMessage) {
    startTheGame();
    store.setInt(keys::gorilla_Mode, 1);
    store.setInt(keys::ENV1, 1);
    store.setInt(keys::Score, 900);
    // Chosen before the scene loads. The sums: 900 coins are 100 short of the price, the video's
    // 500 make 1400, and the purchase leaves 400.
    sessionOf(engine).shownCreature(Family::Gorilla) = 1;  // its price is 1000
    engine.loadSceneNow("Player_Selection_ZR");
    seconds(0.2f);
    GameObject* shop = engine.find("GORILLASPanel");
    ASSERT_TRUE(shop && shop->activeInHierarchy());
    const auto press = [&](const char* name) {
        GameObject* o = activeBelow(*shop, name);
        // ASSERT only leaves the lambda here, so a missing button is reported and the test
        // continues without the click.
        ASSERT_NE(o, nullptr) << name;
        click(engine, o);
        seconds(0.1f);
    };
    const auto coins = [&] {
        // Looked up afresh on each call, so the text is the one shown at that moment. The result
        // is not checked for null: the counter has to be active in the shop.
        return activeBelow(*shop, "Coins")->getComponent<engine::Text>()->text;
    };
    EXPECT_EQ(coins(), "900");
    press("BuyButton");
    EXPECT_NE(activeBelow(*shop, "NotEnoughCoins"), nullptr);

    press("RewardedVideoButton");
    seconds(5.2f);
    EXPECT_EQ(score(), 1400);
    EXPECT_EQ(coins(), "1400") << "while the video is still on screen";
    EXPECT_EQ(activeBelow(*shop, "NotEnoughCoins"), nullptr) << "the balance is enough now";
    click(engine, "HouseAdClose");
    seconds(0.2f);
    press("BuyButton");
    EXPECT_EQ(score(), 400);
    EXPECT_EQ(coins(), "400");
}

class AdsOff : public AdScenes {
  protected:
    // The base constructor installs the network with this switch, so even the loads made at
    // start-up meet it.
    AdsOff() : AdScenes(AdSwitch{AdSwitch::Mode::Off, 0}) {}
};

TEST_F(AdsOff, EveryLoadFailsWithNoFillAndNothingShows) {
    // Opened before the start-up, because the failures counted below are logged while it runs.
    engine::LogCapture log;
    startTheGame();
    // Exactly three: after the third failed attempt the interstitial stops trying instead of
    // asking again each frame.
    EXPECT_EQ(log.count("Interstitial ad fb failed to load with error: no fill"), 3);
    EXPECT_TRUE(log.contains("RewardedVideo ad failed to load with error: no fill"));
    EXPECT_FALSE(adMediation(engine)->requestInterstitial(AdBreak::LevelFailed));
    seconds(0.2f);
    EXPECT_FALSE(overlayLoaded());
}

class AdsFailing : public AdScenes {
  protected:
    // The number is how many loads fail before the house network starts to answer. Two are used up
    // at start, one by the interstitial and one by the video.
    AdsFailing() : AdScenes(AdSwitch{AdSwitch::Mode::House, 2}) {}
};

TEST_F(AdsFailing, TheNextLoadsFailThenTheHouseNetworkAnswers) {
    startTheGame();
    AdKeeper& h = *adKeeper(engine);
    // The two first loads at start failed: the interstitial's, which loaded again from the
    // second placement, and the video's, which stays unavailable until it is asked for.
    EXPECT_TRUE(h.is_Available_Interest);
    // The placement tells which attempt succeeded: the second one, after the first had failed.
    EXPECT_EQ(h.interstitialAd->placement(), adMediation(engine)->ids.FB_2InterId);
    EXPECT_FALSE(h.is_Available_RewardVideo);
    // The request is refused because no video is ready, but it also starts a new load. Both
    // failures are spent by then, so the video is available a few frames later.
    EXPECT_FALSE(adMediation(engine)->requestRewardedVideo({}));
    seconds(0.1f);
    EXPECT_TRUE(h.is_Available_RewardVideo);
}

}  // namespace
}  // namespace game::test
