#pragma once
// The start-up scene (number 0: splash, privacy prompt, the ad handler and mediation layer,
// content/scenes/startup.toml) and the house ad scene "FullScrenInstertitial", loaded on top of
// the running scene (content/scenes/house_ad.toml).
#include "engine/core/scene.hpp"
#include "engine/ui/widgets.hpp"
#include "game/screens/ads/ad_mediation.hpp"

namespace content::ads {

inline constexpr int kStartUpNumber = 0;
inline constexpr const char* kStartUpName = "StartScreens";
inline constexpr int kHouseAdNumber = 90;
inline constexpr const char* kStartUpFile = "scenes/startup.toml";
inline constexpr const char* kHouseAdFile = "scenes/house_ad.toml";

void registerScenes(engine::SceneList& list);

// The scene objects of the ad layer: the mediation layer and the network's handler, kept
// across scenes (the start-up scene's file has them; a second copy removes itself), for tools
// that start elsewhere.
void addAdLayer(engine::Scene& scene);

// The creature shop's rewarded-video control: a button under `parent` that asks for a video,
// the amount it has earned beside it, and a line for "no video yet".
engine::Button& addRewardedVideoButton(engine::Scene& scene, engine::GameObject& parent,
                                       engine::Vec2 anchor, engine::Vec2 offset);

// Marks `panel` as a natural break: shown, it asks for an interstitial a moment later.
void addInterstitialBreak(engine::GameObject& panel, game::AdBreak reason);

}  // namespace content::ads
