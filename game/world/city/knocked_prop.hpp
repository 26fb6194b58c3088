#pragma once
// The props that break loose at the creature's first touch, score while it walks, play a cue
// and vanish once they have lain on the ground for a while: fences, street lights, trees, gas
// pipes, barrels and boxes.
#include "game/world/city/prop.hpp"

namespace game {

class KnockedProp : public Prop {
  public:
    // Points for knocking it over.
    float score = 0.0f;

    void onCollisionEnter(const engine::Collision& c) override;
    void removeRigidbody() override;

  protected:
    struct Push {
        float forward = 0.0f;
        float up = 0.0f;
    };
    virtual Push pushOf() const = 0;
    virtual void playCue() {}
    // Standing and untouched; the kinds with a `check` flag also test it.
    virtual bool canBreak() const { return rigidbody() == nullptr; }
    // After the push, score and cue; for the kinds' own effects.
    virtual void brokeLoose() {}
    virtual void removed() {}
};

}  // namespace game
