#include "engine/navigation/navigation_service.hpp"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"

namespace engine {

namespace {

// Close enough to count as there when the stopping distance is 0.
constexpr float kArriveEpsilon = 0.05f;
// Braking never drops below this, so an agent does not creep the last centimetres for ever.
constexpr float kMinBrakeSpeed = 0.1f;
constexpr int kMaxSteps = 16;
constexpr int kRemainingCorners = 64;
// Below this the agent is standing and keeps its facing.
constexpr float kTurnMinSpeed = 0.05f;
// Agents look for neighbours (and walls) this many radii around them; less and they notice
// each other too late to step aside.
constexpr float kQueryRadii = 12.0f;
// Detour's neighbour grid has cells three times the radius it is told; told twice the largest
// radius, a query covers 5 x 5 cells of 3 m instead of 9 x 9 of 1.5 m, which kept a dense
// crowd's per-agent cost growing with its size.
constexpr float kGridRadii = 2.0f;

// The arguments set how many candidate velocities are tried: divs * rings + 1 per depth pass, so
// (5, 2, 1) tries up to 11 and (7, 3, 3) up to 66. The weights are the same at every quality.
dtObstacleAvoidanceParams avoidance(unsigned char divs, unsigned char rings, unsigned char depth) {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.5f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = divs;
    p.adaptiveRings = rings;
    p.adaptiveDepth = depth;
    return p;
}

Vec3 toVec(const float* v) {
    return Vec3(v[0], v[1], v[2]);
}

// Clears the current, the desired and the avoidance-adjusted velocity together, so the agent
// stands at once instead of slowing down within its acceleration limit.
void zeroVelocity(dtCrowdAgent& ca) {
    dtVset(ca.vel, 0.0f, 0.0f, 0.0f);
    dtVset(ca.dvel, 0.0f, 0.0f, 0.0f);
    dtVset(ca.nvel, 0.0f, 0.0f, 0.0f);
}

// The walk left along the agent's corner list, and whether that list reaches the path's end.
float cornerDistance(const dtCrowdAgent& ca, bool& reachesEnd) {
    // Detour prunes corners the agent already stands on, so an empty list is read as having
    // reached the end, with the straight distance to the corridor's target left.
    if (ca.ncorners == 0) {
        reachesEnd = true;
        return dtVdist(ca.npos, ca.corridor.getTarget());
    }
    float len = 0.0f;
    const float* prev = ca.npos;
    for (int i = 0; i < ca.ncorners; ++i) {
        len += dtVdist(prev, &ca.cornerVerts[i * 3]);
        prev = &ca.cornerVerts[i * 3];
    }
    // The crowd keeps only the next few corners. Without the end flag on the last one, len covers
    // just the stretch ahead and must not be used to brake or arrive.
    reachesEnd = (ca.cornerFlags[ca.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    return len;
}

// Maps an angle into [-180, 180), so a turn takes the short way: from 170 to -170 the difference
// of -340 becomes 20.
float wrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d - 180.0f;
}

}  // namespace

void NavigationService::CrowdFree::operator()(dtCrowd* c) const {
    dtFreeCrowd(c);
}

NavigationService::NavigationService(Settings s) : settings_(s) {
    // advance() divides by maxStep, so zero, negative, infinite and NaN values fall back to 0.1.
    if (!std::isfinite(settings_.maxStep) || settings_.maxStep <= 0.0f) settings_.maxStep = 0.1f;
    // The crowd grows by doubling, which would never get anywhere from zero.
    capacity_ = std::max(16, settings_.capacity);
}

// The agents are not owned and may outlive the service; with both indices at -1 they count as
// outside and can join another one.
NavigationService::~NavigationService() {
    for (NavMeshAgent* a : members_) {
        a->member_ = -1;
        a->crowdIndex_ = -1;
    }
}

// ------------------------------------------------------------------ the mesh

void NavigationService::install(std::shared_ptr<NavMesh> mesh) {
    // The crowd points into the old mesh: it goes first.
    crowd_.reset();
    mesh_ = std::move(mesh);
    rebuildCrowd(capacity_);
}

bool NavigationService::bake(const Scene& scene, const NavMeshSettings& settings) {
    bakedScene_ = &scene;
    bakedSettings_ = settings;
    install(NavMesh::bake(scene, settings));
    if (hasNavMesh())
        log().debug("navigation: baked scene '{}': {} polygons in {} tiles", scene.name(),
                    mesh_->polygonCount(), mesh_->tileCount());
    return hasNavMesh();
}

NavMeshCache::Outcome NavigationService::bake(const Scene& scene, const NavMeshCache& cache,
                                              const NavMeshCacheKey& key,
                                              const NavMeshSettings& settings) {
    bakedScene_ = &scene;
    bakedSettings_ = settings;
    NavMeshCache::Result r = cache.obtain(scene, key, settings);
    install(std::move(r.mesh));
    if (hasNavMesh())
        log().debug("navigation: scene '{}' {}: {} polygons in {} tiles", scene.name(),
                    r.outcome == NavMeshCache::Outcome::Hit ? "read from the cache" : "baked",
                    mesh_->polygonCount(), mesh_->tileCount());
    return r.outcome;
}

bool NavigationService::rebuild() {
    if (!bakedScene_) {
        log().warn("navigation: rebuild() with no baked scene");
        return false;
    }
    return bake(*bakedScene_, bakedSettings_);
}

void NavigationService::setNavMesh(std::shared_ptr<NavMesh> mesh) {
    // Forgetting the scene keeps rebuild() from replacing this mesh and the unloading of that
    // scene from dropping it.
    bakedScene_ = nullptr;
    install(std::move(mesh));
}

std::optional<Vec3> NavigationService::samplePosition(const Vec3& point, float maxDistance) const {
    if (!hasNavMesh()) return std::nullopt;
    return mesh_->samplePosition(point, maxDistance, mesh_->settings().agentHeight);
}

void NavigationService::reserve(int agents) {
    if (agents <= capacity_) return;
    int grown = capacity_;
    while (grown < agents) grown *= 2;
    if (crowd_)
        rebuildCrowd(grown);
    else
        capacity_ = grown;
}

int NavigationService::agentCount() const {
    return placed_;
}

void NavigationService::sceneUnloaded(Scene& scene) {
    // Other scenes may come and go without touching the mesh. For the baked one the pointer must
    // be cleared too, or rebuild() would follow it to a scene that is gone.
    if (&scene != bakedScene_) return;
    bakedScene_ = nullptr;
    install(nullptr);
}

bool NavigationService::snap(const Vec3& point, unsigned int& ref, Vec3& snapped) const {
    return hasNavMesh() && mesh_->findNearest(point, mesh_->searchExtents(), ref, snapped);
}

void NavigationService::rebuildCrowd(int capacity) {
    crowd_.reset();
    placed_ = 0;
    // Indices into the old crowd mean nothing in the next one, so they are cleared before the
    // early returns below.
    for (NavMeshAgent* a : members_) a->crowdIndex_ = -1;
    if (!hasNavMesh()) return;
    while (capacity < static_cast<int>(members_.size())) capacity *= 2;
    // The doubled capacity holds every member, for example 2048 for 1500 members starting from
    // 1024. The place() calls below therefore cannot reach the growth branch and start another
    // rebuild inside this loop.
    capacity_ = capacity;
    crowd_.reset(dtAllocCrowd());
    const float maxRadius = std::max(0.5f, mesh_->settings().agentRadius);
    if (!crowd_ || !crowd_->init(capacity_, maxRadius * kGridRadii, mesh_->detourMesh())) {
        log().error("navigation: Detour could not set up a crowd of {}", capacity_);
        crowd_.reset();
        return;
    }
    const dtObstacleAvoidanceParams low = avoidance(5, 2, 1), medium = avoidance(5, 2, 2),
                                    high = avoidance(7, 3, 3);
    crowd_->setObstacleAvoidanceParams(0, &low);
    crowd_->setObstacleAvoidanceParams(1, &medium);
    crowd_->setObstacleAvoidanceParams(2, &high);
    // A new mesh: polygon references changed, so destinations are found again.
    for (NavMeshAgent* a : members_) {
        // A destination with no mesh near it any more loses its path as well; otherwise place()
        // would request a move to a polygon reference from the old mesh.
        if (a->hasDestination_ && !snap(a->destination_, a->destinationRef_, a->destination_)) {
            a->hasDestination_ = false;
            a->hasPath_ = false;
        }
        place(*a, a->transform().position());
    }
}

// ------------------------------------------------------------------ agents

void NavigationService::join(NavMeshAgent& a) {
    if (a.member_ >= 0) return;
    a.service_ = weak_from_this();
    a.member_ = static_cast<int>(members_.size());
    a.crowdIndex_ = -1;
    // Consecutive phases spread agents with the same update interval over different steps: at
    // interval 4, phases 0 to 3 each move on a step of their own.
    a.phase_ = nextPhase_++;
    members_.push_back(&a);
    if (crowd_ && !place(a, a.transform().position()))
        log().warn("NavMeshAgent on '{}' is not near the navigation mesh; it stands still",
                   a.name());
}

void NavigationService::leave(NavMeshAgent& a) {
    if (a.member_ < 0) return;
    unplace(a);
    const auto slot = static_cast<std::size_t>(a.member_);
    // The last member fills the gap, so removal costs the same at any count, but its member_ must
    // follow. With five members, leaving slot 1 moves slot 4 there. If the agent is itself the
    // last, it overwrites itself, which is why its own member_ is reset only afterwards.
    members_[slot] = members_.back();
    members_[slot]->member_ = a.member_;
    members_.pop_back();
    a.member_ = -1;
    a.service_.reset();
}

// The speed is an argument because steer() lowers it below speed_ to brake. With a radius of 0.5,
// an agent looks 6 m around for neighbours and up to 15 m along its path for shortcuts.
dtCrowdAgentParams NavigationService::paramsOf(NavMeshAgent& a, float maxSpeed) const {
    dtCrowdAgentParams p{};
    p.radius = a.radius_;
    p.height = a.height_;
    p.maxAcceleration = a.acceleration_;
    p.maxSpeed = maxSpeed;
    p.collisionQueryRange = a.radius_ * kQueryRadii;
    p.pathOptimizationRange = a.radius_ * 30.0f;
    // No separation: it pushes every neighbour within the query range away, so agents
    // heading for nearby spots shove each other off them for ever. Avoidance is enough.
    p.separationWeight = 0.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (settings_.avoidance != Avoidance::None) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // Avoidance settings 0, 1 and 2 of the crowd are Low, Medium and High.
    p.obstacleAvoidanceType =
        static_cast<unsigned char>(std::max(0, static_cast<int>(settings_.avoidance) - 1));
    p.queryFilterType = 0;
    p.userData = &a;
    return p;
}

void NavigationService::applyParams(NavMeshAgent& a) {
    if (a.crowdIndex_ < 0 || !crowd_) return;
    // While a path is active a lower braking limit is kept and a reduced speed_ applies at once; a
    // raised one is picked up by the next steer(). Without a path there is nothing to brake for,
    // so the full speed is restored.
    a.maxSpeedNow_ = std::min(a.maxSpeedNow_, a.speed_);
    if (!a.hasPath_) a.maxSpeedNow_ = a.speed_;
    const dtCrowdAgentParams p = paramsOf(a, a.maxSpeedNow_);
    crowd_->updateAgentParameters(a.crowdIndex_, &p);
}

bool NavigationService::place(NavMeshAgent& a, const Vec3& position) {
    Transform& t = a.transform();
    unsigned int ref = 0;
    Vec3 snapped;
    if (!crowd_ || !snap(position, ref, snapped)) {
        a.written_ = t.position();
        a.writtenVersion_ = t.worldVersion();
        return false;
    }
    // The crowd owns the position from here on; the transform follows it at once.
    t.setPosition(snapped);
    a.written_ = t.position();
    a.writtenVersion_ = t.worldVersion();
    if (placed_ >= capacity_) {
        log().debug("navigation: the crowd grows past {} agents", capacity_);
        rebuildCrowd(capacity_ * 2);
        return a.crowdIndex_ >= 0;
    }
    a.maxSpeedNow_ = a.speed_;
    const dtCrowdAgentParams p = paramsOf(a, a.maxSpeedNow_);
    const float pos[3] = {snapped.x, snapped.y, snapped.z};
    const int idx = crowd_->addAgent(pos, &p);
    if (idx < 0) return false;
    a.crowdIndex_ = idx;
    a.unwrittenTime_ = 0.0f;
    ++placed_;
    if (a.hasPath_) requestMove(a);
    return true;
}

// Destination and path flags stay as they are, so a later place() can take up the same journey.
void NavigationService::unplace(NavMeshAgent& a) {
    if (a.crowdIndex_ >= 0 && crowd_) {
        crowd_->removeAgent(a.crowdIndex_);
        --placed_;
    }
    a.crowdIndex_ = -1;
}

bool NavigationService::warp(NavMeshAgent& a, const Vec3& position) {
    unplace(a);
    if (place(a, position)) return true;
    // With no mesh near, the object still goes exactly where asked, but stays outside the crowd.
    // The recorded pose stops syncIn() from taking this move for someone else's.
    a.transform().setPosition(position);
    a.written_ = a.transform().position();
    a.writtenVersion_ = a.transform().worldVersion();
    return false;
}

bool NavigationService::setDestination(NavMeshAgent& a, const Vec3& target) {
    if (a.crowdIndex_ < 0 || !crowd_) return false;
    unsigned int ref = 0;
    Vec3 snapped;
    if (!snap(target, ref, snapped)) return false;
    // Asking again for a point within a millimetre of the present destination keeps the running
    // path, so repeating the call every frame starts no new searches.
    if (a.hasPath_ && ref == a.destinationRef_ && glm::distance(snapped, a.destination_) < 1e-3f)
        return true;
    dtCrowdAgent* ca = crowd_->getEditableAgent(a.crowdIndex_);
    // Only a finished path may slide. Requiring the corridor's last polygon to be the target rules
    // out partial paths, and the state test rules out searches still under way.
    if (!a.stopped_ && a.hasPath_ && ca->targetState == DT_CROWDAGENT_TARGET_VALID &&
        ref == ca->targetRef && ca->corridor.getLastPoly() == ref) {
        // Same end polygon (a chase creeping along): slide the path's end, no new search.
        const float p[3] = {snapped.x, snapped.y, snapped.z};
        if (ca->corridor.moveTargetPosition(p, mesh_->query(), &mesh_->filter())) {
            // The corridor moves its end along the mesh surface and can stop short of p, so its
            // real target is read back for both the crowd and the agent.
            dtVcopy(ca->targetPos, ca->corridor.getTarget());
            a.destination_ = toVec(ca->targetPos);
            return true;
        }
    }
    a.destination_ = snapped;
    a.destinationRef_ = ref;
    a.hasDestination_ = true;
    a.hasPath_ = true;
    requestMove(a);
    return true;
}

// For a stopped agent the destination is only stored, and the crowd is told to hold still; calling
// this again once stopped_ is cleared starts the walk.
void NavigationService::requestMove(NavMeshAgent& a) {
    if (a.crowdIndex_ < 0 || !crowd_) return;
    if (a.stopped_) {
        stopMoving(a);
        return;
    }
    // Must come before applyParams(), which would otherwise keep a low braking limit from the
    // previous path.
    a.maxSpeedNow_ = a.speed_;
    applyParams(a);
    const float p[3] = {a.destination_.x, a.destination_.y, a.destination_.z};
    crowd_->requestMoveTarget(a.crowdIndex_, a.destinationRef_, p);
}

void NavigationService::stopMoving(NavMeshAgent& a) {
    if (a.crowdIndex_ < 0 || !crowd_) return;
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    // The agent stays in the crowd, so others still steer round it. The zero-velocity request
    // replaces its path target there, and walking on takes a new requestMove().
    crowd_->requestMoveVelocity(a.crowdIndex_, zero);
    zeroVelocity(*crowd_->getEditableAgent(a.crowdIndex_));
}

void NavigationService::resetPath(NavMeshAgent& a) {
    if (a.crowdIndex_ < 0 || !crowd_) return;
    crowd_->resetMoveTarget(a.crowdIndex_);
    // Full speed returns here only if hasPath_ has been cleared before the call.
    applyParams(a);
}

const dtCrowdAgent* NavigationService::crowdAgent(const NavMeshAgent& a) const {
    if (a.crowdIndex_ < 0 || !crowd_) return nullptr;
    return crowd_->getAgent(a.crowdIndex_);
}

float NavigationService::remainingDistance(const NavMeshAgent& a) const {
    dtCrowdAgent* ca =
        a.crowdIndex_ >= 0 && crowd_ ? crowd_->getEditableAgent(a.crowdIndex_) : nullptr;
    // Outside the crowd, or before a path is ready, there is no corridor to measure, so the
    // straight line stands in for the walk.
    if (!ca || ca->targetState != DT_CROWDAGENT_TARGET_VALID)
        return glm::distance(a.transform().position(), a.destination_);
    float verts[kRemainingCorners * 3];
    unsigned char flags[kRemainingCorners];
    dtPolyRef polys[kRemainingCorners];
    // Corners are searched afresh because the crowd's own list holds just the next few, too few to
    // measure a long path.
    const int n = ca->corridor.findCorners(verts, flags, polys, kRemainingCorners, mesh_->query(),
                                           &mesh_->filter());
    float len = 0.0f;
    const float* prev = ca->npos;
    for (int i = 0; i < n; ++i) {
        len += dtVdist(prev, &verts[i * 3]);
        prev = &verts[i * 3];
    }
    // A path longer than the corner list, or one still partial, ends in a straight guess.
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END))
        len += glm::distance(toVec(prev), a.destination_);
    return len;
}

// ------------------------------------------------------------------ the frame

void NavigationService::advance(float dt) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!crowd_ || members_.empty() || !(dt > 0.0f)) return;
    for (NavMeshAgent* a : members_) {
        syncIn(*a);
        // Time adds up over frames in which a staggered agent does not move, so that writeOut()
        // can turn it by the whole span when its turn comes.
        a->unwrittenTime_ += dt;
        a->movedThisFrame_ = false;
    }
    // A 0.25 s frame with maxStep 0.1 becomes three equal steps of about 0.083 s.
    const int steps = std::clamp(static_cast<int>(std::ceil(dt / settings_.maxStep)), 1, kMaxSteps);
    const float h = dt / static_cast<float>(steps);
    for (int s = 0; s < steps; ++s) step(h);
    for (NavMeshAgent* a : members_) {
        if (!a->movedThisFrame_) continue;
        // Checked once more after the last step, so an agent that just got there arrives in this
        // frame and its velocity is zero before writeOut() reads it.
        steer(*a);
        writeOut(*a, a->unwrittenTime_);
        a->unwrittenTime_ = 0.0f;
    }
}

void NavigationService::step(float h) {
    // Counted up first, so the slot at stepCount_ always holds the current step and the sums below
    // can reach back from it.
    ++stepCount_;
    recentSteps_[stepCount_ % recentSteps_.size()] = h;
    const bool staggered = std::any_of(members_.begin(), members_.end(), [](const NavMeshAgent* a) {
        return a->updateInterval_ > 1;
    });
    if (!staggered) {
        for (NavMeshAgent* a : members_) {
            steer(*a);
            a->movedThisFrame_ = a->crowdIndex_ >= 0;
        }
        crowd_->update(h, nullptr);
        return;
    }
    // Who moves now, and with which interval's worth of time. One crowd update per interval:
    // the others are switched off meanwhile, so each moves only on its turn.
    moveGroup_.assign(members_.size(), 0);
    unsigned present = 0;

    for (std::size_t i = 0; i < members_.size(); ++i) {
        const NavMeshAgent& a = *members_[i];
        if (a.crowdIndex_ < 0) continue;
        int n = a.updateInterval_;
        const dtCrowdAgent& ca = *crowd_->getAgent(a.crowdIndex_);
        // Path results are kept for the crowd's next two updates only.
        const bool waiting = ca.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                             ca.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                             ca.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
        if (waiting || ca.state != DT_CROWDAGENT_STATE_WALKING) n = 1;
        // The phase shifts the turn: with interval 3 and phase 1 an agent moves on steps 2, 5, 8
        // and so on.
        if ((stepCount_ + a.phase_) % static_cast<unsigned>(n) != 0) continue;
        moveGroup_[i] = n;
        // One bit per interval in use, so the loop below runs no crowd update for an empty group.
        present |= 1u << n;
    }
    for (int n = 1; n <= NavMeshAgent::kMaxUpdateInterval; ++n) {
        if (!(present & (1u << n))) continue;
        float span = 0.0f;
        // Adds up the last n step lengths to make up for the steps sat out: at steps of 0.02 s,
        // interval 3 moves by 0.06 s.
        for (int k = 0; k < n; ++k)
            span +=
                recentSteps_[(stepCount_ - static_cast<std::uint64_t>(k)) % recentSteps_.size()];
        for (std::size_t i = 0; i < members_.size(); ++i) {
            NavMeshAgent& a = *members_[i];
            if (a.crowdIndex_ < 0) continue;
            // Set before steer(), which ignores inactive agents.
            crowd_->getEditableAgent(a.crowdIndex_)->active = moveGroup_[i] == n;
            if (moveGroup_[i] != n) continue;
            steer(a);
            a.movedThisFrame_ = true;
        }
        crowd_->update(span, nullptr);
    }
    // Detour takes an inactive slot for a free one, so leaving any switched off would let the next
    // addAgent() overwrite a living agent.
    for (NavMeshAgent* a : members_)
        if (a->crowdIndex_ >= 0) crowd_->getEditableAgent(a->crowdIndex_)->active = true;
}

void NavigationService::syncIn(NavMeshAgent& a) {
    const Transform& t = a.transform();
    if (t.worldVersion() == a.writtenVersion_) return;
    const Vec3 p = t.position();
    a.writtenVersion_ = t.worldVersion();
    if (glm::distance(p, a.written_) <= 1e-4f) return;  // only turned
    // Someone else moved the object: take it as a warp to where it now stands.
    unplace(a);
    place(a, p);
}

void NavigationService::steer(NavMeshAgent& a) {
    if (a.crowdIndex_ < 0) return;
    dtCrowdAgent& ca = *crowd_->getEditableAgent(a.crowdIndex_);
    bool reachesEnd = false;
    const float rem = cornerDistance(ca, reachesEnd);
    brake(a, ca, rem, reachesEnd);
    if (settings_.avoidance == Avoidance::None) return;
    // Avoidance samples velocities against the neighbours and the walls near by, most of an
    // agent's cost. With no neighbour (as found by its last move) the corridor already keeps
    // it on the mesh, so it heads straight for its next corner; a newcomer is seen one move
    // later, a small part of the time avoidance looks ahead. On the last stretch it stays on:
    // there the spot may be crowded by those who arrived, and braking leaves little speed to
    // get round them once they are seen.
    const bool nearEnd = reachesEnd && rem < a.radius_ * kQueryRadii;
    if (ca.nneis > 0 || nearEnd)
        ca.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    else
        ca.params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
}

void NavigationService::brake(NavMeshAgent& a, dtCrowdAgent& ca, float rem, bool reachesEnd) {
    if (!a.hasPath_ || a.stopped_) return;
    if (!ca.active || ca.state != DT_CROWDAGENT_STATE_WALKING ||
        ca.targetState != DT_CROWDAGENT_TARGET_VALID)
        return;
    // Only a path that truly ends at the destination's polygon counts; a partial one is
    // still being extended by the crowd.
    const bool complete = reachesEnd && ca.corridor.getLastPoly() == ca.targetRef;
    if (complete && rem <= std::max(a.stoppingDistance_, kArriveEpsilon)) {
        arrive(a, ca);
        return;
    }
    float cap = a.speed_;
    if (complete) {
        const float brake =
            std::sqrt(2.0f * a.acceleration_ * std::max(0.0f, rem - a.stoppingDistance_));
        cap = std::min(cap, std::max(kMinBrakeSpeed, brake));
    }
    if (std::abs(cap - a.maxSpeedNow_) > 1e-3f) {
        a.maxSpeedNow_ = cap;
        const dtCrowdAgentParams p = paramsOf(a, cap);
        crowd_->updateAgentParameters(a.crowdIndex_, &p);
    }
}

void NavigationService::arrive(NavMeshAgent& a, dtCrowdAgent& ca) {
    crowd_->resetMoveTarget(a.crowdIndex_);
    zeroVelocity(ca);
    // Cleared before applyParams(), which reads it. The destination itself stays, so
    // remainingDistance() goes on measuring the straight line to it.
    a.hasPath_ = false;
    a.maxSpeedNow_ = a.speed_;
    applyParams(a);
}

void NavigationService::writeOut(NavMeshAgent& a, float dt) {
    const dtCrowdAgent* ca = crowdAgent(a);
    if (!ca) return;
    Transform& t = a.transform();
    const Vec3 p = toVec(ca->npos);
    const bool moved = glm::distance(p, a.written_) > 1e-6f;
    bool turned = false;
    Quat facing{1.0f, 0.0f, 0.0f, 0.0f};
    const Vec2 flat(ca->vel[0], ca->vel[2]);
    if (a.updateRotation_ && a.angularSpeed_ > 0.0f && glm::length(flat) > kTurnMinSpeed) {
        const Vec3 f = t.forward();
        const float current = glm::degrees(std::atan2(f.x, f.z));
        const float wanted = glm::degrees(std::atan2(flat.x, flat.y));
        const float delta = wrapDegrees(wanted - current);
        if (std::abs(delta) > 1e-3f) {
            const float step = a.angularSpeed_ * dt;
            facing = angleAxis(current + std::clamp(delta, -step, step), kUp);
            turned = true;
        }
    }
    // Both in one change: a walker's figure below it hears of it once.
    if (moved && turned)
        t.setPositionAndRotation(p, facing);
    else if (moved)
        t.setPosition(p);
    else if (turned)
        t.setRotation(facing);
    a.written_ = t.position();
    a.writtenVersion_ = t.worldVersion();
}

}  // namespace engine
