#pragma once
// Puts the platform's graphics quality preset's vertical sync into effect in the window, again
// whenever the settings change. Shadows, anti-aliasing and view distance the scene renderer
// reads from the preset each frame (see renderQualityOf in app.cpp).
#include <cstdint>

namespace engine {
class Platform;
}

namespace client {

class QualityApplier {
  public:
    // `syncAllowed` false (automated runs) keeps vertical sync off whatever the preset says.
    explicit QualityApplier(bool syncAllowed) : syncAllowed_(syncAllowed) {}
    void apply(const engine::Platform* platform);

  private:
    bool syncAllowed_;
    bool applied_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace client
