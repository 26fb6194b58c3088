#pragma once
// On each pedestrian (and each walking animal): walks it along its waypoints on the navigation
// mesh, makes it run while the creature is within LookRadius and walk again 3 seconds after it
// has left, cries for help while the creature is near, and, once eaten or caught, drops its
// ragdoll, vanishes and comes back at its first waypoint 10 seconds later.
#include <cstdint>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/render/camera.hpp"

namespace engine {
class UiRegistry;
}  // namespace engine

namespace game {

using engine::GameObject;
using engine::Handle;
using engine::Transform;

class NavMeshMovement : public engine::Behaviour {
  public:
    Handle<engine::NavMeshAgent> agent;
    // Latch of the range test: set while the creature is outside LookRadius.
    bool increment = true;
    // How often the creature came into the radius.
    int incremented = 0;
    // The current waypoint.
    Transform* destination = nullptr;
    // Parent of the waypoints (its children, in order).
    Handle<GameObject> MovingPoints;
    int pointCount = 0;
    float distance = 0.0f;
    std::vector<Handle<GameObject>> targertArray;
    // True while walking, false while running.
    bool canMove = false;
    bool Helpsound = false;
    // Shared by every walker: the range test runs once any walker has started.
    static inline bool Finddistance = false;
    // Where the agent is sent when the walker starts.
    Handle<GameObject> Referencmovingpoint;
    Handle<GameObject> agentDestination;
    float targetSwitchDistance = 7.0f;
    float LookRadius = 0.0f;
    // Shared by every walker: true after one saw the creature come in, false after one saw it
    // leave. Voice cycles run while it is true.
    static inline bool Range = false;
    static inline engine::StaticReset staticReset{Finddistance, Range};
    Handle<engine::Animator> animator;
    // Seconds between two cries.
    float AIsoundDelay = 0.0f;
    // Arguments of the last startragdoll.
    Handle<GameObject> getdirection;
    float getforce = 0.0f;
    // The walker's ragdoll body (with RagdollThrow), left where it fell.
    Handle<GameObject> PedsRagdoll;
    // The creature this walker watches.
    Handle<GameObject> player;
    bool IsLive = true;

    // Far from the creature and out of the camera's view, the per-frame step runs only every
    // this many frames, and the crowd moves the agent only every this many steps (1: always).
    // The range test stays exact: far means beyond LookRadius by more than the creature
    // covers meanwhile.
    int farUpdateInterval = 4;
    float farMargin = 12.0f;

    void start() override;
    void update() override;

    void Walk();
    void PauseMovement();
    void ResumeMovement();
    // Records the push and dies on the next frame.
    void startragdoll(Transform* getsdirection, float getsforce);
    void delayragdoll();
    void Dead();
    void Respawn();
    void civilianVoice();
    void Delay();

    // From startragdoll until Respawn: eaten, not yet back.
    bool isDying() const { return dying_; }

    // Walk, Respawn, delayragdoll and civilianVoice are reached by delayed calls.
    const engine::CallTable& callTable() const override;

  private:
    // d: the distance to the creature.
    void rangeTest(float d);
    void waypointStep();
    void sendAgentTo(const GameObject* point);
    void dropRagdoll();
    // Far from the creature and out of the camera's view.
    bool isUnwatched(float creatureDistance) const;

    bool dying_ = false;
    std::uint64_t throttleSlot_ = 0;
    Handle<engine::Camera> camera_;
    const engine::UiRegistry* ui_ = nullptr;
};

}  // namespace game
