/*
 * Fills an engine with what the scenes look up: the engine's own services first, then scene files,
 * run state, HUD answers and ads. The ad service comes last, with a network made from the build's
 * switch. installAdNetwork exchanges that network later, so it must run after
 * installEngineServices.
 */
#include "content/engine_services.hpp"

#include "content/scene_files.hpp"
#include "engine/ads/ad_service.hpp"

#include "engine/animation/animation_service.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/input/input.hpp"
#include "engine/navigation/navigation_service.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/render_world.hpp"
#include "engine/tween/tween_service.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_registry.hpp"
#include "game/screens/ads/ads_in_play.hpp"
#include "game/screens/ads/house_network.hpp"
#include "game/screens/hud/hud_answers.hpp"
#include "game/state/build_settings.hpp"
#include "game/state/run_state.hpp"

namespace content {

void installEngineServices(engine::Engine& e) {
    // The frame order is each service's own kServiceOrder, not the order of these lines.
    e.addService<engine::Input>(e);
    e.addService<engine::PhysicsWorld>();
    e.addService<engine::AnimationService>();
    e.addService<engine::TweenService>(e);
    e.addService<engine::NavigationService>();
    e.addService<engine::AudioMixer>(e);
    e.addService<engine::Platform>();
    e.addService<engine::RenderWorld>();
    e.addService<engine::ParticleWorld>();
    e.addService<engine::UiRegistry>();
    e.addService<engine::UiInput>(e);
    installSceneFiles(e);
    game::installRunState(e);
    game::installHudAnswers(e);
    game::installAdsInPlay(e);
    std::string error;
    // A build setting that doesn't parse leaves no value, and the default AdSwitch below takes its
    // place, so start-up goes on either way.
    const auto setting = game::parseAdSwitch(game::buildAdNetwork(), error);
    e.addService<engine::AdService>(
        std::make_shared<game::HouseNetwork>(e, setting.value_or(game::AdSwitch{})));
}

// Only the network is exchanged; the AdService stays the same object, so references to it held
// elsewhere remain good. The service must already have been added, since require asks for it.
void installAdNetwork(engine::Engine& e, const game::AdSwitch& setting) {
    e.require<engine::AdService>().setNetwork(std::make_shared<game::HouseNetwork>(e, setting));
}

}  // namespace content
