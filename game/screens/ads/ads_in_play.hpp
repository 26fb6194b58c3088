#pragma once
// The run's one ad mediation layer and one ad keeper, each on an object kept across scenes: the
// first of each to wake takes its place here and a later copy removes itself. An engine service
// installed with the engine services, so that the ad breaks, the shop's video and the keeper
// find them without a static.
#include "engine/core/handle.hpp"

namespace engine {
class Engine;
}  // namespace engine

namespace game {

class AdKeeper;
class AdMediation;

class AdsInPlay {
  public:
    engine::Handle<AdMediation> mediation;
    engine::Handle<AdKeeper> keeper;
};

// Adds the service at start-up; an engine that has it keeps it.
void installAdsInPlay(engine::Engine& engine);

// The engine's service; null (and an error) when the game set none up.
AdsInPlay* adsInPlay(engine::Engine& engine);
// The run's mediation layer and keeper, if they are up.
AdMediation* adMediation(engine::Engine& engine);
AdKeeper* adKeeper(engine::Engine& engine);

}  // namespace game
