#include "bot/level_pilot.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/navigation/navigation_service.hpp"

namespace bot {

namespace {

using engine::PadButton;
using engine::Vec2;
using engine::Vec3;

// Patrols nearer than this push the walk away from them; one nearer than the second is fled.
constexpr float kPatrolRoom = 24.0f;
constexpr float kFleeAt = 15.0f;
// A victim this near is walked at straight; a target this near is rammed.
constexpr float kStraightAt = 12.0f;
constexpr float kRamAt = 9.0f;
// A ram: turned away and off for a moment, then round and into the target again. The turn
// takes most of the back-off; without it the head never leaves the target to strike anew.
constexpr float kBackSeconds = 1.2f;
constexpr float kChargeSeconds = 4.0f;
// Pressed against it, the creature strikes with its head this often.
constexpr float kStrikeSeconds = 0.9f;
// A thing chased this long without getting nearer to it, or rammed this long without its
// falling, is left for a while.
constexpr float kGiveUpSeconds = 25.0f;
constexpr float kRamGiveUpSeconds = 45.0f;
constexpr float kSkipSeconds = 60.0f;
// Less than this far in this long counts as no headway.
constexpr float kHeadwayMetres = 2.5f;
constexpr float kHeadwaySeconds = 3.0f;
// No headway at all for this long: stuck.
constexpr float kStuckSeconds = 30.0f;
// How far off to the side a way round goes.
constexpr float kDetourMetres = 25.0f;
// The stick is let go and pushed again when the wanted way turns further than this from the
// way it was first pushed (the game reads a stick turned by 30 degrees in new camera axes).
const float kSameWay = std::cos(glm::radians(24.0f));

float flatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

Vec3 towards(const Vec3& from, const Vec3& to) {
    return flat(to - from).value_or(Vec3(0.0f));
}

}  // namespace

void LevelPilot::begin(int attempt) {
    farthestFirst_ = attempt % 2 == 0;
    clock_ = 0.0f;
    goal_.reset();
    skipped_.clear();
    path_.clear();
    replanAt_ = 0.0f;
    heldStick_ = Vec2(0.0f);
    letGoFrames_ = 0;
    backUntil_ = nextBackAt_ = nextStrikeAt_ = -1.0f;
    for (const auto& r : releases_) hands_.hold(r.first, false);
    releases_.clear();
    anchorAt_ = lastProgressAt_ = 0.0f;
    unstickUntil_ = -1.0f;
    unsticks_ = 0;
    lastWay_ = Vec3(0.0f);
    goalUnsticks_ = 0;
    detour_.reset();
    stuck_ = false;
    ramming_ = false;
    closest_ = std::numeric_limits<float>::max();
    closestAt_ = 0.0f;
}

std::string LevelPilot::doing() const {
    const char* kinds[] = {"animal", "person", "target", "patrol"};
    std::string s = goal_ ? fmt::format("after a {} at {:.0f} {:.0f}",
                                        kinds[static_cast<int>(goal_->seen.kind)],
                                        goal_->seen.position.x, goal_->seen.position.z)
                          : std::string("looking round");
    if (ramming_) s += ", ramming";
    if (clock_ < unstickUntil_) s += ", backing off";
    return s + fmt::format(" ({} marked, {} unsticks)", world_.spotted().size(), unsticks_);
}

void LevelPilot::tapButton(PadButton button, int frames) {
    hands_.hold(button, true);
    releases_.emplace_back(button, frames);
}

void LevelPilot::play(float dt) {
    clock_ += dt;
    for (auto& [button, frames] : releases_)
        if (--frames == 0) hands_.hold(button, false);
    std::erase_if(releases_, [](const auto& r) { return r.second <= 0; });
    // Running takes the creature straight along the view, whatever the stick says: it is held
    // only on the open road to a goal, never while backing off or ramming.
    hands_.hold(PadButton::LeftShoulder, drive(dt));
}

bool LevelPilot::drive(float dt) {
    const std::optional<Vec3> here = world_.creature();
    if (!here) {
        walk(Vec3(0.0f));
        return false;
    }
    const Vec3 at = *here;
    watchHeadway(at, dt);
    if (clock_ < unstickUntil_) {
        walk(unstickWay_);
        return false;
    }

    chooseGoal(wantedKinds(readObjectives(screen_)), at);
    if (!goal_) {
        // Nothing marked that is wanted: look round the streets ahead.
        ramming_ = false;
        walk(world_.creatureForward() + awayFromPatrols(at, 1e9f));
        return false;
    }
    const bool wasRamming = ramming_;
    ramming_ = false;
    const Vec3 goal = goal_->seen.position;
    const float distance = flatDistance(at, goal);
    const bool target = goal_->seen.kind == Sighting::Target;

    if (distance < closest_ - 0.5f) {
        closest_ = distance;
        closestAt_ = clock_;
    }
    // A patrol coming near: out of its way first, whatever the goal.
    if (const auto patrol = nearestPatrol(at); patrol && flatDistance(at, *patrol) < kFleeAt) {
        walk(towards(*patrol, at) + towards(at, goal) * 0.3f);
        closestAt_ = clock_;
        if (wasRamming) ramSince_ += dt;
        ramming_ = wasRamming;
        return false;
    }
    // A big target stops the creature well before its middle: pressed against it, ram.
    const bool against = distance < 35.0f && clock_ - closestAt_ > 1.5f;
    if (target && (distance < kRamAt || against)) {
        // Into it, back a step, into it again: each blow of the head counts.
        const Vec3 in = towards(at, goal);
        if (clock_ >= nextBackAt_) {
            backUntil_ = clock_ + kBackSeconds;
            nextBackAt_ = backUntil_ + kChargeSeconds;
        }
        if (clock_ >= backUntil_ && clock_ >= nextStrikeAt_) {
            tapButton(PadButton::RightShoulder);
            nextStrikeAt_ = clock_ + kStrikeSeconds;
        }
        walk(clock_ < backUntil_ ? -in : in);
        if (!wasRamming) ramSince_ = clock_;
        ramming_ = true;
        lastProgressAt_ = clock_;
        return false;
    }
    if (detour_ && (flatDistance(at, *detour_) < 6.0f || clock_ > detourUntil_)) detour_.reset();
    const Vec3 point = detour_                  ? steerPoint(at, *detour_)
                       : distance < kStraightAt ? goal
                                                : steerPoint(at, goal);
    Vec3 way = towards(at, point) + awayFromPatrols(at, distance);
    lastWay_ = flat(way).value_or(Vec3(0.0f));
    walk(way);
    // Running goes straight along the view: only when the view already looks the way to go.
    const auto forward = world_.cameraForward();
    const auto wayFlat = flat(way);
    const bool run = forward && wayFlat && distance > 30.0f && glm::dot(*forward, *wayFlat) > 0.97f;
    return run;
}

void LevelPilot::chooseGoal(const std::vector<Sighting>& wanted, const Vec3& at) {
    std::erase_if(skipped_, [&](const auto& s) { return !s.first || s.second <= clock_; });
    auto skipped = [&](const engine::Handle<engine::GameObject>& h) {
        return std::any_of(skipped_.begin(), skipped_.end(),
                           [&](const auto& s) { return s.first.get() == h.get(); });
    };
    auto nearPatrol = [&](const Vec3& p) {
        for (const Spotted& s : world_.spotted())
            if (s.kind == Sighting::Patrol && flatDistance(s.position, p) < 8.0f) return true;
        return false;
    };
    const Spotted* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const Spotted* current = nullptr;
    // When every wanted thing was given up on, the nearest of them is tried again.
    const Spotted* retry = nullptr;
    float retryDistance = std::numeric_limits<float>::max();
    for (const Spotted& s : world_.spotted()) {
        if (!s.thing || std::find(wanted.begin(), wanted.end(), s.kind) == wanted.end()) continue;
        if (goal_ && s.thing.get() == goal_->seen.thing.get()) current = &s;
        if (const float d = flatDistance(at, s.position); d < retryDistance) {
            retryDistance = d;
            retry = &s;
        }
        if (skipped(s.thing) || nearPatrol(s.position)) continue;
        const float d = flatDistance(at, s.position) * (farthestFirst_ ? -1.0f : 1.0f);
        if (d < bestDistance) {
            bestDistance = d;
            best = &s;
        }
    }
    const bool noHeadway =
        ramming_ ? clock_ - ramSince_ > kRamGiveUpSeconds : clock_ - closestAt_ > kGiveUpSeconds;
    if (current && noHeadway) {
        skipped_.emplace_back(current->thing, clock_ + kSkipSeconds);
        current = nullptr;
    }
    if (current) {
        goal_->seen.position = current->position;
        // Kept unless another is much nearer.
        if (!best || best == current || farthestFirst_ ||
            bestDistance > 0.6f * flatDistance(at, current->position))
            return;
    }
    if (!best && !current) best = retry;
    if (!best) {
        goal_.reset();
        return;
    }
    if (!current && goal_ && best->thing.get() == goal_->seen.thing.get()) return;
    goal_ = Goal{*best, clock_};
    goalUnsticks_ = 0;
    detour_.reset();
    replanAt_ = 0.0f;
    closest_ = std::numeric_limits<float>::max();
    closestAt_ = clock_;
}

Vec3 LevelPilot::steerPoint(const Vec3& at, const Vec3& goal) {
    auto* nav = engine_.service<engine::NavigationService>();
    if (!nav || !nav->hasNavMesh()) return goal;
    if (clock_ >= replanAt_ || flatDistance(goal, pathGoal_) > 4.0f) {
        path_ = nav->navMesh()->findPath(at, goal);
        pathGoal_ = goal;
        replanAt_ = clock_ + 1.0f;
    }
    // The first corner not yet reached.
    while (!path_.empty() && flatDistance(at, path_.front()) < 4.0f) path_.erase(path_.begin());
    return path_.empty() ? goal : path_.front();
}

std::optional<Vec3> LevelPilot::nearestPatrol(const Vec3& at) const {
    std::optional<Vec3> nearest;
    for (const Spotted& s : world_.spotted())
        if (s.kind == Sighting::Patrol &&
            (!nearest || flatDistance(at, s.position) < flatDistance(at, *nearest)))
            nearest = s.position;
    return nearest;
}

Vec3 LevelPilot::awayFromPatrols(const Vec3& at, float goalDistance) const {
    Vec3 push(0.0f);
    // Close to a victim the last steps matter more than a patrol further off.
    const float room = std::min(kPatrolRoom, goalDistance * 2.0f + 6.0f);
    for (const Spotted& s : world_.spotted()) {
        if (s.kind != Sighting::Patrol) continue;
        const float d = flatDistance(at, s.position);
        if (d >= room) continue;
        const Vec3 away = towards(s.position, at);
        const float w = (room - d) / room;
        // Away and a little to the side, so a patrol ahead is walked round, not fled.
        push += (away + Vec3(-away.z, 0.0f, away.x) * 0.5f) * (w * w * 3.0f);
    }
    return push;
}

void LevelPilot::walk(const Vec3& direction) {
    const auto way = flat(direction);
    const auto forward = world_.cameraForward();
    const auto right = world_.cameraRight();
    if (!way || !forward || !right || letGoFrames_ > 0) {
        if (letGoFrames_ > 0) --letGoFrames_;
        heldStick_ = Vec2(0.0f);
        hands_.stick(Vec2(0.0f));
        return;
    }
    if (glm::length(heldStick_) < 0.5f) {
        heldForward_ = *forward;
        heldRight_ = *right;
    }
    Vec2 s(glm::dot(*way, heldRight_), glm::dot(*way, heldForward_));
    if (glm::length(s) < 1e-3f) s = Vec2(0.0f, 1.0f);
    s = glm::normalize(s);
    if (glm::length(heldStick_) >= 0.5f && glm::dot(s, heldStick_) < kSameWay) {
        // Let go for long enough that a physics step sees it, then push afresh.
        letGoFrames_ = 2;
        heldStick_ = Vec2(0.0f);
        hands_.stick(Vec2(0.0f));
        return;
    }
    if (glm::length(heldStick_) < 0.5f) heldStick_ = s;
    hands_.stick(s);
}

void LevelPilot::planDetour(const Vec3& at) {
    // Round whatever holds the creature up: a point well off to one side (the side changing
    // each time), then on to the goal from there.
    auto* nav = engine_.service<engine::NavigationService>();
    if (!nav || !nav->hasNavMesh() || !goal_) return;
    const Vec3 way = towards(at, goal_->seen.position);
    const Vec3 side(-way.z, 0.0f, way.x);
    const float sign = (goalUnsticks_ / 3) % 2 ? 1.0f : -1.0f;
    detour_ = nav->samplePosition(at + side * (kDetourMetres * sign) - way * 10.0f, 15.0f);
    detourUntil_ = clock_ + 20.0f;
}

void LevelPilot::watchHeadway(const Vec3& at, float) {
    if (clock_ == 0.0f || flatDistance(at, anchor_) > kHeadwayMetres) {
        anchor_ = at;
        anchorAt_ = clock_;
        lastProgressAt_ = clock_;
        return;
    }
    if (ramming_) anchorAt_ = clock_;
    if (clock_ - lastProgressAt_ > kStuckSeconds) stuck_ = true;
    if (clock_ - anchorAt_ < kHeadwaySeconds || clock_ < unstickUntil_) return;
    // Ways out, taken in turn: straight on the way it faces (in a narrow lane any turn jams
    // its long body against the walls), jump on over what is in the way, back off to one
    // side, breathe fire at it (a gas pipe or a fence goes up), back off to the other side.
    ++unsticks_;
    if (++goalUnsticks_ % 3 == 0) planDetour(at);
    const Vec3 facing = world_.creatureForward();
    const Vec3 side(-facing.z, 0.0f, facing.x);
    const Vec3 ahead = glm::length(lastWay_) > 0.0f ? lastWay_ : facing;
    unstickUntil_ = clock_ + 1.2f;
    switch (unsticks_ % 5) {
        case 1:
            unstickWay_ = facing;
            unstickUntil_ = clock_ + 2.0f;
            break;
        case 2:
            unstickWay_ = ahead;
            tapButton(PadButton::South);
            break;
        case 3:
            unstickWay_ = -facing + side * 1.2f;
            tapButton(PadButton::South);
            break;
        case 4:
            unstickWay_ = ahead;
            tapButton(PadButton::West, 60);
            unstickUntil_ = clock_ + 1.6f;
            break;
        default:
            unstickWay_ = -facing - side * 1.2f;
            tapButton(PadButton::South);
            break;
    }
    anchorAt_ = clock_;
}

}  // namespace bot
