#pragma once
// On a walker's ragdoll body: throws the ragdoll when it is struck. do_Ragdoll switches it to
// physics and pushes its spine along the striker's forward for a quarter of a second.
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

using engine::Handle;
using engine::Transform;

class RagdollThrow : public engine::Behaviour {
  public:
    float impactEndTime = 0.0f;
    Handle<engine::Rigidbody> impactTarget;
    engine::Vec3 impact{0.0f};
    int score = 0;
    // The body of the spine bone.
    Handle<engine::Rigidbody> spineobj;
    // Seconds a fallen ragdoll lies before it is cleared away (hidden); 0 leaves it.
    float clearAfter = 0.0f;

    void do_Ragdoll(Transform* getdirection, float impactforce);
    void gettingDestroy();
    void getnormal() {}

    // Lays the ragdoll where `where` stands, shows it and lets it fall, thrown by `striker`
    // (when given) with `force`; it is cleared after clearAfter seconds.
    void fallAt(const Transform& where, Transform* striker, float force);
    // Hides the fallen ragdoll.
    void clear();

    void fixedUpdate() override;

    const engine::CallTable& callTable() const override;
};

}  // namespace game
