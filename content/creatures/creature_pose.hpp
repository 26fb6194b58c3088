#pragma once
// Poses a creature's model every frame from its body's animator: walk and run cycles from the
// forward and turn amounts, breathing at rest, the jump, the fire breath with the jaw open, the
// three attacks and the death. The model is a small skeleton of rigid parts (joints are plain
// child objects); the pose turns and moves the joints from their rest pose.
#include <array>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "game/state/family.hpp"

namespace content {

enum class CreatureJoint {
    Root,
    Pelvis,
    Neck,
    Head,
    Jaw,
    Tail0,
    Tail1,
    Tail2,
    Tail3,
    HipLeft,
    KneeLeft,
    HipRight,
    KneeRight,
    ArmLeft,
    ElbowLeft,
    ArmRight,
    ElbowRight,
};
inline constexpr int kCreatureJointCount = 17;

class CreaturePose : public engine::Behaviour {
  public:
    game::Family family = game::Family::Dino;

    // Joints are remembered with their rest pose, as they stand when set.
    void setJoint(CreatureJoint joint, engine::GameObject& object);
    // The snake's body: segments from the head back, `spacing` apart, each `radius` thick.
    void addSegment(engine::GameObject& object, float radius);
    float segmentSpacing = 0.3f;
    // The fire-breath flame in the mouth: shown, flickering, while the creature breathes fire.
    engine::Handle<engine::GameObject> flame;

    engine::GameObject* joint(CreatureJoint j) const;
    const std::vector<engine::Handle<engine::GameObject>>& segments() const { return segments_; }

    // How far the gait has come, in radians, and the blend weights the pose uses now.
    float gaitPhase() const { return phase_; }
    float moveWeight() const { return move_; }
    // The jaw's opening in degrees.
    float jawOpening() const { return jaw_; }

    const engine::CallTable& callTable() const override;

    void start() override;
    void lateUpdate() override;

  private:
    struct Rest {
        engine::Handle<engine::GameObject> object;
        engine::Vec3 position{0.0f};
        engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct Frame;

    void pose(CreatureJoint j, const engine::Vec3& degrees,
              const engine::Vec3& offset = engine::Vec3(0.0f));
    void poseDino(const Frame& f);
    void poseGorilla(const Frame& f);
    void poseSnake(const Frame& f);

    std::array<Rest, kCreatureJointCount> joints_{};
    std::vector<engine::Handle<engine::GameObject>> segments_;
    std::vector<float> segmentRadii_;
    engine::Handle<engine::Animator> animator_;
    float phase_ = 0.0f;
    float clock_ = 0.0f;
    float move_ = 0.0f, run_ = 0.0f, air_ = 0.0f, fire_ = 0.0f, turn_ = 0.0f, dead_ = 0.0f;
    float jaw_ = 0.0f;
};

}  // namespace content
