/*
 * Keeps a list of shared tween states beside a slot list of rotation tweens and moves both on in
 * advance. start flags the tweens it replaces as done and appends a new one. advance passes each
 * due tween to step, which uses up the delay, captures the starting pose through begin and writes
 * the eased pose through apply. Ending a tween only sets its done flag; compact erases flagged
 * entries and returns at once while advancing_ is set, so the tween list never shrinks under the
 * loop.
 */
#include "engine/tween/tween_service.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/frame_stamp.hpp"
#include "engine/tween/rotation_tween.hpp"

namespace engine {

std::shared_ptr<TweenState> TweenService::start(GameObject& target, std::uint8_t channels,
                                                const Vec3& to, float seconds, Ease ease) {
    // Finished tweens go now too, so that starts between frames do not pile them up.
    compact();
    // The address alone is not enough: a new object can reuse that of a destroyed one, whose
    // tweens then match on key but have an expired handle.
    for (const auto& t : tweens_)
        if (!t->done && (t->channels & channels) && t->key == &target && !t->target.expired())
            t->done = true;
    auto t = std::make_shared<TweenState>();
    t->target = Handle<GameObject>(target);
    t->key = &target;
    t->channels = channels;
    t->ease = ease;
    t->to = to;
    // A negative, infinite or NaN length counts as 0, so the tween ends on its first step.
    t->duration = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    t->stamp = engine_->scheduleStamp();
    tweens_.push_back(t);
    return t;
}

void TweenService::cancel(const GameObject& target) {
    for (const auto& t : tweens_)
        if (t->key == &target && !t->target.expired()) t->done = true;
}

bool TweenService::isTweening(const GameObject& target) const {
    // A tween still waiting out its delay counts as well.
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return !t->done && t->key == &target && !t->target.expired();
    });
}

// Unlike isTweening, this still counts a tween whose object is gone, until advance flags it.
std::size_t TweenService::tweenCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->done; }));
}

std::int32_t& TweenService::SlotOfShaker::operator()(RotationTween& r) const {
    return r.serviceSlot_;
}

void TweenService::add(RotationTween& r) {
    shakers_.add(r);
}

void TweenService::remove(RotationTween& r) {
    shakers_.remove(r);
}

void TweenService::advance(float deltaTime) {
    advancing_ = true;
    const auto frame = static_cast<std::int64_t>(engine_->frameCount());
    // Tweens and shakers made during the pass (by completion callbacks) wait for the next.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy: a callback may start tweens and grow the list.
        const std::shared_ptr<TweenState> t = tweens_[i];
        if (t->done || t->stamp >= frame) continue;
        GameObject* target = t->target.get();
        if (!target) {
            t->done = true;
            continue;
        }
        // Neither delay nor elapsed time runs here, so the tween resumes where it stood.
        if (!target->activeInHierarchy()) continue;
        step(*t, *target, t->ignoreTimeScale ? engine_->unscaledDeltaTime() : deltaTime);
    }
    shakers_.visit([deltaTime](RotationTween& r) { r.tick(deltaTime); });
    // Has to come before compact, which would otherwise return without erasing.
    advancing_ = false;
    compact();
}

void TweenService::step(TweenState& t, GameObject& target, float deltaTime) {
    // Nothing moves in a frozen frame, so nothing is touched either.
    if (!(deltaTime > 0.0f)) return;
    double dt = deltaTime;
    if (t.delayLeft > 0.0f) {
        // Time left over from the delay goes into the movement: with 0.1 s to wait and a 0.25 s
        // frame, left is -0.15 and the tween moves by 0.15 s.
        const double left = t.delayLeft - dt;
        if (left > kTimeSlack) {
            t.delayLeft = static_cast<float>(left);
            return;
        }
        t.delayLeft = 0.0f;
        dt = std::max(0.0, -left);
    }
    if (!t.started) begin(t, target);
    t.elapsed += dt;
    // A zero duration is already met here, so the division below is not reached with it.
    const bool last = t.elapsed + kTimeSlack >= t.duration;
    apply(t, target, last ? 1.0f : static_cast<float>(t.elapsed / t.duration), last);
    if (!last) return;
    t.done = true;
    // The flag tells a callback that never had an owner from one whose owner has died; only the
    // second is dropped.
    if (!t.onComplete || (t.ownedCallback && !t.completeOwner)) return;
    // Moved out first: the callback may start a tween that drops this one.
    auto callback = std::move(t.onComplete);
    callback();
}

void TweenService::begin(TweenState& t, const GameObject& target) {
    t.started = true;
    const Transform& tr = target.transform();
    t.from = tr.localPosition();
    if (!(t.channels & kTweenRotation)) return;
    t.fromRotation = tr.localRotation();
    t.toRotation = quatFromEuler(t.to);
    // The shortest turn from where it stands; an elastic ease runs past it and back.
    Quat rel = glm::inverse(t.fromRotation) * t.toRotation;
    // A quaternion and its negative are the same rotation, but w below 0 means a turn over 180
    // degrees: 270 about +y becomes 90 about -y.
    if (rel.w < 0.0f) rel = -rel;
    const Vec3 axis(rel.x, rel.y, rel.z);
    const float s = glm::length(axis);
    t.turnRadians = 2.0f * std::atan2(s, rel.w);
    // With almost no turn there is no axis to normalise, and any unit axis will do.
    t.turnAxis = s > 1e-7f ? axis / s : Vec3(0.0f, 1.0f, 0.0f);
}

void TweenService::apply(TweenState& t, GameObject& target, float fraction, bool last) {
    Transform& tr = target.transform();
    if (t.channels & kTweenPosition) {
        // Starts from the current position, so axes this tween does not drive keep what others
        // gave them.
        Vec3 p = tr.localPosition();
        for (int axis = 0; axis < 3; ++axis)
            if (t.channels & (1u << axis))
                p[axis] = easeValue(t.ease, t.from[axis], t.to[axis], fraction);
        tr.setLocalPosition(p);
    }
    if (t.channels & kTweenRotation) {
        if (last) {
            tr.setLocalRotation(t.toRotation);
        } else {
            const float f = easeFraction(t.ease, fraction);
            // The turn was taken relative to fromRotation, so it multiplies on the right; a full
            // turn gives toRotation.
            tr.setLocalRotation(t.fromRotation * glm::angleAxis(t.turnRadians * f, t.turnAxis));
        }
    }
}

void TweenService::compact() {
    if (advancing_) return;
    std::erase_if(tweens_, [](const auto& t) { return t->done; });
    shakers_.compact();
}

}  // namespace engine
