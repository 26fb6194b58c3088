#pragma once
// A walker on the navigation mesh, moved by the NavigationService's crowd: it plans its way
// to a destination, steers round other agents and writes its position (and facing) to its
// transform every frame. Speeds in metres per second, turning in degrees per second.
//
// Lifecycle: enabling the agent (or activating its object) puts it into the crowd at its
// transform's position, snapped to the mesh; disabling, deactivating or destroying it takes
// it out. The destination survives leaving and rejoining, and warps: the agent plans afresh
// from where it stands. resetPath() forgets it.
//
// Arrival: the agent stops (velocity zero, hasPath() false) once the walk left to its
// destination is within stoppingDistance; it brakes with its acceleration on the way in. A
// destination that cannot be reached is walked to as near as the mesh allows, and the agent
// waits there, still holding its path.
#include <cstdint>
#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

class NavigationService;

class NavMeshAgent : public Behaviour {
  public:
    struct Settings {
        float speed = 3.5f;
        float acceleration = 8.0f;
        float angularSpeed = 120.0f;
        float stoppingDistance = 0.0f;
        float radius = 0.5f;
        float height = 2.0f;
        // Turn the object to face its motion.
        bool updateRotation = true;
    };

    NavMeshAgent() : NavMeshAgent(Settings{}) {}
    explicit NavMeshAgent(Settings settings);
    ~NavMeshAgent() override;

    // Plans a walk to the mesh point nearest `target`. False when no mesh point is near it, or
    // the agent is not on the mesh (inactive, or standing off it); the old path then stays.
    bool setDestination(const Vec3& target);
    // The snapped destination (valid once setDestination succeeded).
    const Vec3& destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }
    // True from setDestination until arrival (and while stopped on the way).
    bool hasPath() const { return hasPath_; }
    // True while the crowd is still searching for the full path.
    bool pathPending() const;
    // Length of the walk left along the path; the straight distance while the path is being
    // planned, while stopped and after arrival; 0 without a destination.
    float remainingDistance() const;
    void resetPath();

    // Stopping keeps the path; resuming walks on from where the agent stands.
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped);
    void stop() { setStopped(true); }
    void resume() { setStopped(false); }

    // Moves the agent at once to the mesh point nearest `position`; false (and the agent
    // stands off the mesh, unmoving) when there is none. An inactive agent just has its
    // transform moved and rejoins there.
    bool warp(const Vec3& position);

    // World velocity the crowd gave the agent in the last step.
    Vec3 velocity() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    float speed() const { return speed_; }
    void setSpeed(float metresPerSecond);
    float acceleration() const { return acceleration_; }
    void setAcceleration(float metresPerSecondSquared);
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float degreesPerSecond);
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float metres);
    float radius() const { return radius_; }
    void setRadius(float metres);
    float height() const { return height_; }
    void setHeight(float metres);
    bool updateRotation() const { return updateRotation_; }
    void setUpdateRotation(bool on) { updateRotation_ = on; }

    // How often the crowd moves this agent: every crowd step (1, the default) or every n-th
    // (at most kMaxUpdateInterval), by all the time that passed. Meant for walkers nobody
    // watches (far from the player, out of view): they cost about 1/n as much, but they steer
    // round only the agents moved in the same step, so they may pass through others until
    // they are set back to 1, and they get up to speed a little sooner (Detour's steering
    // depends on the step length). An agent still waiting for its path moves every step.
    static constexpr int kMaxUpdateInterval = 8;
    int updateInterval() const { return updateInterval_; }
    void setUpdateInterval(int steps);

    void onEnable() override;
    void onDisable() override;
    const CallTable& callTable() const override;

  private:
    friend class NavigationService;

    NavigationService* service() const;

    float speed_, acceleration_, angularSpeed_, stoppingDistance_, radius_, height_;
    bool updateRotation_;
    int updateInterval_ = 1;
    bool stopped_ = false;
    bool hasDestination_ = false;
    bool hasPath_ = false;
    Vec3 destination_{0.0f};
    unsigned int destinationRef_ = 0;

    // Kept by the service.
    std::weak_ptr<NavigationService> service_;
    int member_ = -1;
    int crowdIndex_ = -1;
    float maxSpeedNow_ = 0.0f;
    // Spreads agents of one interval over its steps; frame time not yet written out.
    unsigned phase_ = 0;
    float unwrittenTime_ = 0.0f;
    bool movedThisFrame_ = false;
    Vec3 written_{0.0f};
    std::uint64_t writtenVersion_ = 0;
};

}  // namespace engine
