#pragma once
// Puts the platform's graphics quality preset into effect in the window: vertical sync,
// multisample anti-aliasing and shadows, again whenever the settings change.
#include <cstdint>

#include "client/scene_renderer.hpp"

namespace engine {
class Platform;
}

namespace client {

class QualityApplier {
  public:
    // `syncAllowed` false (automated runs) keeps vertical sync off whatever the preset says.
    explicit QualityApplier(bool syncAllowed) : syncAllowed_(syncAllowed) {}
    void apply(const engine::Platform* platform, SceneRenderer& scene);

  private:
    bool syncAllowed_;
    bool applied_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace client
