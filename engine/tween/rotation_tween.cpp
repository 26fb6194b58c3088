/*
 * Rocks an object by writing its local rotation as `base_ * offset_`, where the offset is a sine
 * swing about the axis. onEnable() takes the current rotation as base and joins the TweenService;
 * tick() and onDisable() compare the rotation with `written_` to detect outside turns.
 */
#include "engine/tween/rotation_tween.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tween_service.hpp"

namespace engine {

namespace {

bool same(const Quat& a, const Quat& b) {
    return a.w == b.w && a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

void RotationTween::onEnable() {
    base_ = transform().localRotation();
    written_ = base_;
    offset_ = Quat(1.0f, 0.0f, 0.0f, 0.0f);
    time_ = 0.0;
    if (auto* s = engine().service<TweenService>()) {
        s->add(*this);
    } else if (!reportedNoService_) {
        reportedNoService_ = true;
        log().error("RotationTween on '{}' finds no TweenService; add it at start-up", name());
    }
}

void RotationTween::onDisable() {
    if (auto* s = engine().service<TweenService>()) s->remove(*this);
    serviceSlot_ = -1;
    Transform& t = transform();
    // Untouched since the last write, the exact base goes back without rounding; otherwise the
    // offset is taken off the new rotation.
    if (same(t.localRotation(), written_))
        t.setLocalRotation(base_);
    else
        t.setLocalRotation(t.localRotation() * glm::inverse(offset_));
    offset_ = Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void RotationTween::tick(float deltaTime) {
    // Written this way round, the test also turns away NaN.
    if (!(deltaTime > 0.0f)) return;
    time_ += deltaTime;
    Transform& t = transform();
    // Someone else turned it: shake about the new rotation.
    if (!same(t.localRotation(), written_)) base_ = t.localRotation() * glm::inverse(offset_);
    // With period 0.2, time 0.05 gives phase 0.25, the full angle. A period of zero or less holds
    // the offset at none.
    const double phase = period > 0.0f ? std::fmod(time_ / period, 1.0) : 0.0;
    const float degrees = angle * static_cast<float>(std::sin(phase * 2.0 * glm::pi<double>()));
    offset_ = angleAxis(degrees, axis);
    t.setLocalRotation(base_ * offset_);
    // Read back, so the exact comparison matches what the transform holds.
    written_ = t.localRotation();
}

const CallTable& RotationTween::callTable() const {
    static const CallTable table =
        CallTable::of<RotationTween>(Behaviour::callTable(), {},
                                     {{"axis", &RotationTween::axis},
                                      {"angle", &RotationTween::angle},
                                      {"period", &RotationTween::period}});
    return table;
}

}  // namespace engine
