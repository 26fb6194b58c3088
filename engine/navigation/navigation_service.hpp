#pragma once
// The navigation service: holds the baked mesh and the Detour crowd that moves every
// NavMeshAgent. Content bakes the mesh while it builds a city scene; the frame's advance step
// moves the agents by the scaled frame time (nothing moves at time scale 0), in crowd steps of
// at most Settings::maxStep so a slow frame does not make agents jump corners.
//
// The crowd owns agent positions: each advance writes the crowd position (and facing) to the
// agent's transform. A transform moved by someone else counts as a warp to that place.
//
// One mesh at a time: a new bake replaces it for every agent (they stay where they stand and
// plan again); unloading the scene it was baked from drops it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_cache.hpp"

class dtCrowd;
struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace engine {

class NavMeshAgent;
class Scene;

class NavigationService : public Service, public std::enable_shared_from_this<NavigationService> {
  public:
    static constexpr int kServiceOrder = serviceOrder::kNavigation;
    // How hard agents work to steer round each other. None costs least, but agents then only
    // shove each other aside and two meeting head-on can jam.
    enum class Avoidance { None, Low, Medium, High };

    struct Settings {
        // Agents the crowd holds before it grows (growing re-plans every agent once). Every crowd
        // update walks all its slots, so it starts small; a city reserves what it populates.
        int capacity = 128;
        // Longest crowd step in seconds; a longer frame is cut into equal steps.
        float maxStep = 0.1f;
        Avoidance avoidance = Avoidance::Low;
    };

    NavigationService() : NavigationService(Settings{}) {}
    explicit NavigationService(Settings settings);
    ~NavigationService() override;
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;

    // Bakes the scene's NavMeshSources and makes the result the mesh agents walk on. False
    // (with the reason in the log) when nothing walkable came out; agents then stand still.
    bool bake(const Scene& scene, const NavMeshSettings& settings = {});
    // The same through the cache: a generated city bakes once per key, later loads read the
    // file. The outcome tells whether the file served.
    NavMeshCache::Outcome bake(const Scene& scene, const NavMeshCache& cache,
                               const NavMeshCacheKey& key, const NavMeshSettings& settings = {});
    // Bakes the last baked scene again with the same settings, after its sources changed.
    bool rebuild();
    // Uses a mesh built elsewhere (tools, tests); null clears it.
    void setNavMesh(std::shared_ptr<NavMesh> mesh);
    const std::shared_ptr<NavMesh>& navMesh() const { return mesh_; }
    bool hasNavMesh() const { return mesh_ && !mesh_->empty(); }
    // Nearest mesh point within `maxDistance` across (and the agent height up or down).
    std::optional<Vec3> samplePosition(const Vec3& point, float maxDistance) const;

    // Agents walking on the mesh now (active ones that found the mesh where they stand).
    int agentCount() const;
    int capacity() const { return capacity_; }
    // Room for at least `agents` in the crowd, made before they join so that none of them
    // re-plans for a growth later (a crowd with agents in it re-plans them all).
    void reserve(int agents);
    const Settings& settings() const { return settings_; }

    void advance(float deltaTime) override;
    void sceneUnloaded(Scene& scene) override;

  private:
    friend class NavMeshAgent;

    struct CrowdFree {
        void operator()(dtCrowd* c) const;
    };

    // Agents call these.
    void join(NavMeshAgent& agent);
    void leave(NavMeshAgent& agent);
    bool warp(NavMeshAgent& agent, const Vec3& position);
    bool setDestination(NavMeshAgent& agent, const Vec3& target);
    void requestMove(NavMeshAgent& agent);
    void stopMoving(NavMeshAgent& agent);
    void resetPath(NavMeshAgent& agent);
    void applyParams(NavMeshAgent& agent);
    const dtCrowdAgent* crowdAgent(const NavMeshAgent& agent) const;
    float remainingDistance(const NavMeshAgent& agent) const;

    // Makes `mesh` the one agents walk on and sets the crowd up on it.
    void install(std::shared_ptr<NavMesh> mesh);
    dtCrowdAgentParams paramsOf(NavMeshAgent& agent, float maxSpeed) const;
    // Puts an agent into the crowd at the mesh point nearest `position`; false when none is.
    bool place(NavMeshAgent& agent, const Vec3& position);
    void unplace(NavMeshAgent& agent);
    bool snap(const Vec3& point, unsigned int& ref, Vec3& snapped) const;
    void rebuildCrowd(int capacity);
    // One crowd step of `h` seconds; agents with a longer update interval move on their turn.
    void step(float h);
    void syncIn(NavMeshAgent& agent);
    // Before the agent's move: its speed cap near the end and whether it avoids others.
    void steer(NavMeshAgent& agent);
    // Its speed cap from the walk left (`remaining`, along corners that may reach the end).
    void brake(NavMeshAgent& agent, dtCrowdAgent& ca, float remaining, bool reachesEnd);
    void arrive(NavMeshAgent& agent, dtCrowdAgent& ca);
    void writeOut(NavMeshAgent& agent, float deltaTime);

    Settings settings_;
    int capacity_;
    std::shared_ptr<NavMesh> mesh_;
    std::unique_ptr<dtCrowd, CrowdFree> crowd_;
    std::vector<NavMeshAgent*> members_;
    int placed_ = 0;  // members in the crowd
    std::uint64_t stepCount_ = 0;
    unsigned nextPhase_ = 0;
    // The lengths of the last crowd steps, by step number modulo the longest interval.
    std::array<float, NavMeshAgent::kMaxUpdateInterval + 1> recentSteps_{};
    // Per member, the interval it moves with in this step (0: not this step).
    std::vector<int> moveGroup_;
    // What the last bake came from, for rebuild() and sceneUnloaded().
    const Scene* bakedScene_ = nullptr;
    NavMeshSettings bakedSettings_;
};

}  // namespace engine
