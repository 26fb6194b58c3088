#include "content/engine_services.hpp"

#include "engine/ads/ad_service.hpp"
#include "engine/animation/animation_service.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/input/input.hpp"
#include "engine/navigation/navigation_service.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render_world.hpp"
#include "engine/tween/tween_service.hpp"
#include "engine/ui/ui_registry.hpp"
#include "game/ads/house_network.hpp"
#include "game/support/build_settings.hpp"

namespace content {

void installEngineServices(engine::Engine& e) {
    // Input first: its advance step latches the frame before the others read it.
    engine::Input::of(e);
    engine::PhysicsWorld::of(e);
    engine::AnimationService::install(e);
    engine::TweenService::install(e);
    if (!e.service<engine::NavigationService>()) e.addService<engine::NavigationService>();
    if (!e.service<engine::AudioMixer>()) e.addService<engine::AudioMixer>(e);
    if (!e.service<engine::RenderWorld>()) e.addService<engine::RenderWorld>();
    if (!e.service<engine::Platform>()) e.addService<engine::Platform>();
    engine::UiRegistry::of(e);
    if (!engine::AdService::of(e).network()) {
        std::string error;
        const auto setting = game::parseAdSwitch(game::buildAdNetwork(), error);
        installAdNetwork(e, setting.value_or(game::AdSwitch{}));
    }
}

void installAdNetwork(engine::Engine& e, const game::AdSwitch& setting) {
    engine::AdService::of(e).setNetwork(std::make_shared<game::HouseNetwork>(e, setting));
}

}  // namespace content
