/*
 * Spends a distance budget of speed times frame time along the legs between waypoints, so one
 * frame can pass several of them and carry the leftover distance on. update() moves a local
 * position, asks nextTarget() for the following index after each reach or skip, then writes the
 * position once and turns the object towards the last leg travelled.
 */
#include "engine/navigation/path_mover.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

namespace {

float nonNegative(float v) {
    // NaN and infinity also become 0, which as a speed halts the mover and as an angular speed
    // makes it turn at once.
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

}  // namespace

PathMover::PathMover(Settings s)
    : waypoints_(std::move(s.waypoints)),
      speed_(nonNegative(s.speed)),
      loop_(s.loop),
      faceTravel_(s.faceTravel),
      angularSpeed_(nonNegative(s.angularSpeed)) {}

void PathMover::setWaypoints(std::vector<Handle<GameObject>> waypoints) {
    waypoints_ = std::move(waypoints);
    target_ = 0;
    direction_ = 1;
}

void PathMover::setSpeed(float v) {
    speed_ = nonNegative(v);
}

void PathMover::setAngularSpeed(float v) {
    angularSpeed_ = nonNegative(v);
}

void PathMover::nextTarget() {
    const int n = static_cast<int>(waypoints_.size());
    if (n <= 1) return;
    if (loop_) {
        target_ = (target_ + 1) % n;
        return;
    }
    // With three waypoints the targets run 0, 1, 2, 1, 0: at 2 the next index would be 3, so the
    // direction flips before the step.
    if (target_ + direction_ < 0 || target_ + direction_ >= n) direction_ = -direction_;
    target_ += direction_;
}

void PathMover::update() {
    const int n = static_cast<int>(waypoints_.size());
    if (stopped_ || n == 0) return;
    float budget = speed_ * engine().deltaTime();
    if (!(budget > 0.0f)) return;
    target_ = std::clamp(target_, 0, n - 1);

    Transform& t = transform();
    const Vec3 start = t.position();
    Vec3 pos = start;
    Vec3 travel(0.0f);
    // Each pass reaches or skips one waypoint; the bound keeps coincident or destroyed
    // waypoints from spinning the loop.
    for (int guard = 0; guard < 2 * n + 2 && budget > 0.0f; ++guard) {
        const GameObject* w = waypoints_[static_cast<std::size_t>(target_)].get();
        if (!w) {
            nextTarget();
            continue;
        }
        const Vec3 goal = w->transform().position();
        const Vec3 d = goal - pos;
        const float len = glm::length(d);
        if (len > budget) {
            pos += d * (budget / len);
            travel = d;
            break;
        }
        pos = goal;
        budget -= len;
        // A waypoint at the current position gives no direction, so the earlier leg's is kept.
        if (len > 1e-6f) travel = d;
        const int reached = target_;
        nextTarget();
        // The target has already moved on, so a list set by the listener keeps its reset to 0. The
        // transform still holds this frame's starting position here.
        if (onReached_) onReached_(reached);
        // The listener may have stopped the mover or handed it a new list.
        if (stopped_ || static_cast<int>(waypoints_.size()) != n) break;
        if (target_ == reached) break;  // a single waypoint: stay on it
    }
    if (pos != start) t.setPosition(pos);

    const Vec2 flat(travel.x, travel.z);
    // A purely vertical leg has no heading, so the facing stays.
    if (!faceTravel_ || glm::length(flat) < 1e-6f) return;
    const float wanted = glm::degrees(std::atan2(flat.x, flat.y));
    if (angularSpeed_ <= 0.0f) {
        t.setRotation(angleAxis(wanted, kUp));
        return;
    }
    const Vec3 f = t.forward();
    const float current = glm::degrees(std::atan2(f.x, f.z));
    // Wraps the difference into -180 to 180 to turn the short way: wanted 170 and current -170
    // give 880, then 160, then -20.
    float delta = std::fmod(wanted - current + 540.0f, 360.0f) - 180.0f;
    const float step = angularSpeed_ * engine().deltaTime();
    delta = std::clamp(delta, -step, step);
    t.setRotation(angleAxis(current + delta, kUp));
}

const CallTable& PathMover::callTable() const {
    using P = PathMover;
    static const CallTable table =
        CallTable::of<P>(Behaviour::callTable(), {},
                         {{"waypoints", &P::waypoints, &P::setWaypoints},
                          {"speed", &P::speed, &P::setSpeed},
                          {"loop", &P::loop, &P::setLoop},
                          {"faceTravel", &P::faceTravel, &P::setFaceTravel},
                          {"angularSpeed", &P::angularSpeed, &P::setAngularSpeed}});
    return table;
}

}  // namespace engine
