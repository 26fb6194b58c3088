#include "content/ads/ad_scenes.hpp"
#include "content/ads/panel_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "game/screens/ads/ad_keeper.hpp"
#include "game/screens/ads/interstitial_break.hpp"
#include "game/screens/ads/rewarded_video_caller.hpp"

namespace content::ads {

// Defined in the house ad scene's own source and declared here, not in the shared header; the
// signature and namespace must match that definition or the link fails.
void registerHouseAdScene(engine::SceneList& list);

namespace {

using engine::GameObject;

// The rewarded-video button's colour, the start-up prompt's accept colour.
constexpr engine::Color kAccept{0.95f, 0.65f, 0.15f, 1};

// Splash, privacy prompt and the ad layer, all in the file.
void buildStartUp(engine::Scene& s) {
    engine::loadSceneFile(s, kStartUpFile);
}

}  // namespace

// The single entry point for both ad scenes, so the build list needs to know only this function.
void registerScenes(engine::SceneList& list) {
    list.add(kStartUpNumber, kStartUpName, buildStartUp);
    registerHouseAdScene(list);
}

void addAdLayer(engine::Scene& s) {
    // The mediation layer first: the handler hands itself to it when it starts.
    s.createObject("AdMediation").addComponent<game::AdMediation>();
    s.createObject("FBEventHandler").addComponent<game::AdKeeper>();
}

engine::Button& addRewardedVideoButton(engine::Scene& s, GameObject& parent, engine::Vec2 anchor,
                                       engine::Vec2 offset) {
    GameObject& holder = s.createObject("RewardedVideo", &parent);
    auto& caller = holder.addComponent<game::RewardedVideoCaller>();
    engine::Handle<game::RewardedVideoCaller> h(caller);
    engine::Button& b = panels::button(s, parent, "RewardedVideoButton", "VIDEO +500", anchor,
                                       offset, {340, 100}, kAccept, [h] {
                                           if (auto* c = h.get()) c->showvideo();
                                       });
    GameObject& button = b.gameObject();
    // Above the button: the coins earned by videos here, and why a press showed nothing.
    panels::label(s, button, "RewardCaption", "EARNED:", 30, {0.5f, 1}, {-40, 42}, {200, 50});
    caller.Rewardtext =
        panels::label(s, button, "RewardAmount", "0", 30, {0.5f, 1}, {90, 42}, {120, 50});
    caller.statusText =
        panels::label(s, button, "RewardStatus", "", 28, {0.5f, 1}, {0, 92}, {900, 44});
    return b;
}

void addInterstitialBreak(GameObject& panel, game::AdBreak reason) {
    // The reason is set after the component has been added, so InterstitialBreak cannot rely on it
    // in its constructor.
    panel.addComponent<game::InterstitialBreak>().reason = reason;
}

}  // namespace content::ads
