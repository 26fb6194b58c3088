/*
 * Places the game camera behind the creature, blending between a near and a far view and keeping
 * buildings out of the way. start takes the creature from the CameraFollow beside it; each
 * lateUpdate then advances the blend, decides whether to swing round and calls place. The work is
 * shared: CameraFollow gets the sideways offset, while place sets the height and the aim. All of
 * it hangs on yaw_, the heading of the view, which stays as it is while the creature turns unless
 * a swing moves it.
 */
#include "content/level/follow_view.hpp"

#include <algorithm>
#include <cmath>

#include "content/layers.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/world/city/building.hpp"
#include "game/world/creature/camera_follow.hpp"

namespace content {

namespace {

using engine::Vec3;

// Walking at least this fast (m/s) counts as walking.
constexpr float kWalking = 0.5f;
// Beyond this angle between the creature's facing and the view it walks towards the camera.
constexpr float kBackwards = 100.0f;
// How near (in creature sizes) the camera may come to a creature a building stands behind.
constexpr float kNearest = 0.5f;
// Seconds a switch between the views takes.
constexpr float kSwitchSeconds = 0.5f;

// Yaw 0 points along +z and 90 along +x; headingOf is the way back.
Vec3 along(float yawDegrees) {
    const float r = glm::radians(yawDegrees);
    return {std::sin(r), 0.0f, std::cos(r)};
}

float headingOf(const Vec3& forward) {
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// In (-180, 180].
float wrap(float degrees) {
    // fmod keeps the sign of its input, so a result of 0 or less needs another full turn. 190
    // becomes 10 and then -170; -190 becomes -10, then 350 and then 170; -180 comes out as 180.
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees <= 0.0f) degrees += 360.0f;
    return degrees - 180.0f;
}

// The values are filled in by position, so their order must follow the fields of View.
FollowView::View mix(const FollowView::View& a, const FollowView::View& b, float t) {
    auto m = [t](float x, float y) { return x + (y - x) * t; };
    return {m(a.distance, b.distance), m(a.height, b.height), m(a.ahead, b.ahead),
            m(a.aimHeight, b.aimHeight), m(a.side, b.side)};
}

}  // namespace

void FollowView::awake() {
    // Bound only when the action has no button yet, so an existing binding is kept.
    if (auto* in = engine().service<engine::Input>(); in && !in->bindings().button("Camera")) {
        in->bindings().bindButton("Camera", engine::Key::C);
        in->bindings().bindButton("Camera", engine::PadButton::RightStick);
    }
}

engine::GameObject* FollowView::creature() const {
    game::CameraFollow* f = follow_.get();
    return f ? f->target.get() : nullptr;
}

void FollowView::start() {
    if (auto* f = getComponent<game::CameraFollow>()) follow_ = *f;
    engine::GameObject* c = creature();
    if (!c) return;
    yaw_ = headingOf(c->transform().forward());
    // The view keeps to this height instead of the creature's current one, so a jump does not lift
    // the camera with it.
    groundY_ = c->transform().position().y;
    blend_ = far_ ? 1.0f : 0.0f;
    place(true);
}

void FollowView::update() {
    if (auto* in = engine().service<engine::Input>(); in && in->getButtonDown("Camera")) toggle();
}

// Where the camera should stand for a creature at `at`, with the lengths of the view multiplied by
// the creature's size. A ray from the aim height to that place finds a building in between.
Vec3 FollowView::placeFor(const Vec3& at, float size, const View& view) const {
    const Vec3 back = -along(yaw_), right = -Vec3(back.z, 0.0f, -back.x);
    const Vec3 eye = at + Vec3(0.0f, view.aimHeight * size, 0.0f);
    Vec3 wanted = at + back * (view.distance * size) + right * (view.side * size) +
                  Vec3(0.0f, view.height * size, 0.0f);
    const auto* physics = engine().service<engine::PhysicsWorld>();
    const Vec3 ray = wanted - eye;
    const float length = glm::length(ray);
    // Also guards the division by length below when the camera's place and the eye fall together.
    if (!physics || length < 1e-3f) return wanted;
    // Only buildings push the camera in: poles and trees pass in front of the view.
    const engine::LayerMask notCreature = ~engine::layerBit(kPlayerLayer);
    // Looks 1 m further than the camera's place, because the camera is to stay 1 m off a wall.
    // With a length of 10, a wall at 10.6 pulls it in to 9.6 and a wall at 6 to 5.
    if (auto hit = physics->raycast(eye, ray / length, length + 1.0f, notCreature)) {
        engine::GameObject* o = hit->collider ? &hit->collider->gameObject() : nullptr;
        if (o && o->getComponent<game::Building>()) {
            // The lower bound grows with the creature, and the min below keeps it from pushing the
            // camera further out than the view asks.
            const float keep = std::max(hit->distance - 1.0f, kNearest * size);
            wanted = eye + ray / length * std::min(keep, length);
        }
    }
    return wanted;
}

void FollowView::place(bool snap) {
    engine::GameObject* c = creature();
    game::CameraFollow* f = follow_.get();
    if (!c || !f) return;
    const float size = std::max(c->transform().localScale().x, 0.1f);
    // Smoothed between two physics steps, as the frame seldom falls exactly on one.
    const Vec3 at = c->transform().smoothedPosition(engine().fixedStepFraction());
    const View view = mix(kNear, kFar, blend_);
    const Vec3 spot = placeFor({at.x, groundY_, at.z}, size, view);
    // The follow camera eases across to the offset; the height is this view's to set.
    f->setOffset(spot.x - at.x, spot.z - at.z);
    Vec3 own = transform().position();
    // Closes part of the height gap in each frame, a tenth at 60 frames a second. The clamp stops
    // a frame longer than 1/6 s from overshooting.
    const float k = snap ? 1.0f : std::clamp(engine().deltaTime() * 6.0f, 0.0f, 1.0f);
    own.y += (spot.y - own.y) * k;
    if (snap) own = spot;
    transform().setPosition(own);
    const Vec3 ahead = along(yaw_), right{ahead.z, 0.0f, -ahead.x};
    const Vec3 aim = Vec3(at.x, groundY_, at.z) + ahead * (view.ahead * size) +
                     right * (view.side * size) + Vec3(0.0f, view.aimHeight * size, 0.0f);
    transform().lookAt(aim);
}

void FollowView::lateUpdate() {
    engine::GameObject* c = creature();
    if (!c) return;
    const float dt = engine().deltaTime();
    const float target = far_ ? 1.0f : 0.0f;
    // Moves at a steady rate and ends exactly on the target, since the last step is only what
    // remains. At 60 frames a second the full change takes 30 frames.
    blend_ += std::clamp(target - blend_, -dt / kSwitchSeconds, dt / kSwitchSeconds);

    const auto* body = c->getComponent<engine::Rigidbody>();
    const Vec3 v = body ? body->velocity() : Vec3(0.0f);
    const bool walking = glm::length(glm::vec2(v.x, v.z)) > kWalking;
    const float off = wrap(headingOf(c->transform().forward()) - yaw_);
    // Time spent walking towards the camera without a break. Stopping or turning back within 100
    // degrees starts it again from zero, so a short step back does not swing the view. Without a
    // Rigidbody the speed counts as zero.
    backFor_ = walking && std::abs(off) > kBackwards ? backFor_ + dt : 0.0f;
    // swingRound only holds back new swings; one already under way runs to its end.
    if (backFor_ > backDelay && swingRound) swinging_ = true;
    if (swinging_) {
        const float step = swingDegreesPerSecond * dt;
        // Takes the shorter way, because off is wrapped to half a turn either side. The swing ends
        // once the rest fits into one step or the creature stops.
        yaw_ = wrap(yaw_ + std::clamp(off, -step, step));
        if (std::abs(off) <= step || !walking) swinging_ = false;
    }
    place(false);
}

const engine::CallTable& FollowView::callTable() const {
    // Built once, on the first call, on top of Behaviour's own table. The strings are the names
    // these members are reached by, so renaming a member does not require changing them.
    static const engine::CallTable table = engine::CallTable::of<FollowView>(
        Behaviour::callTable(), {{"toggle", &FollowView::toggle}},
        {{"backDelay", &FollowView::backDelay},
         {"swingDegreesPerSecond", &FollowView::swingDegreesPerSecond},
         {"swingRound", &FollowView::swingRound}});
    return table;
}

}  // namespace content
