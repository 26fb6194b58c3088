#include "content/ads/ad_scenes.hpp"
#include "content/ads/panel_kit.hpp"
#include "content/menus/menu_widgets.hpp"
#include "engine/core/game_object.hpp"
#include "game/ads/fb_event_handler.hpp"
#include "game/ads/rewarded_video_caller.hpp"
#include "game/support/interstitial_break.hpp"
#include "game/support/start_up.hpp"

namespace content::ads {

void registerHouseAdScene(engine::SceneList& list);

namespace {

using engine::GameObject;

constexpr engine::Color kNight{0.06f, 0.07f, 0.1f, 1}, kPanel{0.12f, 0.14f, 0.18f, 0.97f},
    kAccept{0.95f, 0.65f, 0.15f, 1}, kPlain{0.25f, 0.28f, 0.34f, 1};

void buildStartUp(engine::Scene& s) {
    addAdLayer(s);
    GameObject& canvas = panels::canvas(s, "StartCanvas", 0);
    auto& screens = s.createObject("StartUp").addComponent<game::StartUpScreens>();
    engine::Handle<game::StartUpScreens> h(screens);
    auto call = [h](void (game::StartUpScreens::*method)()) {
        return [h, method] {
            if (auto* o = h.get()) (o->*method)();
        };
    };

    GameObject& splash = panels::backdrop(s, canvas, "Splash", kNight).gameObject();
    panels::label(s, splash, "GameName", "STOMPTOWN", 220, {0.5f, 0.5f}, {0, 60}, {1600, 260});
    panels::label(s, splash, "Tagline", "A giant creature. A whole city.", 56, {0.5f, 0.5f},
                  {0, -120}, {1400, 90});
    screens.splash = splash;

    GameObject& consent = panels::backdrop(s, canvas, "ConsentPrompt", kNight).gameObject();
    GameObject& box =
        panels::box(s, consent, "ConsentBox", {0.5f, 0.5f}, {0, 0}, {1400, 760}, kPanel)
            .gameObject();
    panels::label(s, box, "ConsentTitle", "YOUR PRIVACY", 80, {0.5f, 1}, {0, -90}, {1300, 110});
    panels::label(s, box, "ConsentText",
                  "Stomptown keeps your progress on this computer. Its ads are cards about the "
                  "game itself, and nothing about you leaves this machine. The privacy policy "
                  "tells the details.",
                  46, {0.5f, 0.5f}, {0, 60}, {1240, 260});
    panels::button(s, box, "PolicyButton", "PRIVACY POLICY", {0.5f, 0}, {-420, 150}, {380, 100},
                   kPlain, call(&game::StartUpScreens::OpenPolicy));
    engine::Button& accept =
        panels::button(s, box, "AcceptButton", "ACCEPT", {0.5f, 0}, {0, 150}, {380, 100}, kAccept,
                       call(&game::StartUpScreens::Accept));
    panels::button(s, box, "QuitButton", "QUIT", {0.5f, 0}, {420, 150}, {380, 100}, kPlain,
                   call(&game::StartUpScreens::Quit));
    screens.policyNote =
        panels::label(s, box, "PolicyNote", "", 34, {0.5f, 0}, {0, 50}, {1300, 60});
    // Keys and pad: the highlight starts on ACCEPT; Escape does nothing here (quitting is a
    // choice of its own).
    menus::navigable(s, consent, 0, nullptr).first = accept;
    screens.consentPanel = consent;
    consent.setActive(false);
}

}  // namespace

void registerScenes(engine::SceneList& list) {
    list.add(kStartUpNumber, kStartUpName, buildStartUp);
    registerHouseAdScene(list);
}

void addAdLayer(engine::Scene& s) {
    // The mediation layer first: the handler hands itself to it when it starts.
    s.createObject("AdMediation").addComponent<game::AdMediation>();
    s.createObject("FBEventHandler").addComponent<game::FBEventHandler>();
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
    panel.addComponent<game::InterstitialBreak>().reason = reason;
}

}  // namespace content::ads
