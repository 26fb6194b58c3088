#pragma once
// The switch of a ragdoll between animation and physics. Ragdolled, the bone bodies below it
// are simulated (held together by their joints) and the animator is off; back to animation,
// the bodies follow their bones again (kinematic), the animator is on and told how to get up
// ("GetUpFromBack" when the hips face the sky, else "GetUpFromBelly"), and the bones blend
// from where they fell back into their pose over ragdollToMecanimBlendTime.
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace game {

using engine::Handle;
using engine::Transform;

class RagdollHelper : public engine::Behaviour {
  public:
    enum class RagdollState { animated = 0, ragdolled = 1, blendToAnim = 2 };

    struct BodyPart {
        Transform* transform = nullptr;
        // Local pose when the blend back to animation began.
        engine::Vec3 storedPosition{0.0f};
        engine::Quat storedRotation{1.0f, 0.0f, 0.0f, 0.0f};
        // The pose the animation holds the bone in.
        engine::Vec3 animatedPosition{0.0f};
        engine::Quat animatedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    RagdollState state = RagdollState::animated;
    float ragdollToMecanimBlendTime = 0.5f;
    std::vector<BodyPart> bodyParts;
    // The hips bone; the first child when not set.
    Handle<engine::GameObject> hips;

    bool ragdolled() const {
        return state != RagdollState::animated && state != RagdollState::blendToAnim;
    }
    void setRagdolled(bool on);

    // Every bone back in its animated pose at once, bodies kinematic, animator on.
    void resetPose();

    void awake() override;
    void lateUpdate() override;

  private:
    void setBodiesSimulated(bool simulated);
    Transform* hipsTransform() const;

    float blendStart_ = 0.0f;
};

}  // namespace game
