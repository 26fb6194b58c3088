#pragma once
// The sun: a directional light shining along its object's forward axis, and the ambient light
// that fills the shadows.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/color.hpp"

namespace engine {

class RenderWorld;

class Light : public Behaviour {
  public:
    const CallTable& callTable() const override;
    ~Light() override;

    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    // Hemisphere ambient: `ambient` from the sky above, `groundAmbient` bounced from below.
    Color ambient{0.38f, 0.40f, 0.46f, 1.0f};
    Color groundAmbient{0.30f, 0.27f, 0.22f, 1.0f};

    // The way the light travels, in world space (unit length).
    Vec3 direction() const;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class RenderWorld;
    RenderWorld* world_ = nullptr;
};

}  // namespace engine
