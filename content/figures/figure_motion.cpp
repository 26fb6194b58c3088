/*
 * Moves figures by formula instead of recorded clips. Each frame WalkCycle measures how fast its
 * parent travels, smooths that into speed_, advances phase_ by it and, if the figure may be seen,
 * lets pose() set the limbs through turn(). The work is in lateUpdate, so movement made in
 * update() is already counted. Speed and phase also run on out of sight, so a figure coming into
 * view is in mid-step. Sweep and Pulse need only a clock.
 */
#include "content/figures/figure_motion.hpp"

#include <vector>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/ui_registry.hpp"

namespace content::figures {

namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// Within this of the camera or of what it follows, a figure is always posed (whatever the view).
constexpr float kNearMetres = 30.0f;
// Room round a figure's origin for its size and for the camera's turn within a frame.
constexpr float kFigureRadius = 6.0f;
}  // namespace

// The joint's present local position becomes its rest place, so call this before the figure is
// first posed; later, the pose's offset would be taken as rest. The rotation isn't kept, because
// turn() replaces it.
void WalkCycle::setLimb(Limb limb, engine::GameObject& joint) {
    limbs_[static_cast<std::size_t>(limb)] = {joint, joint.transform().localPosition()};
}

void WalkCycle::start() {
    // Figures of one kind should not all step in time.
    phase_ = engine().random().range(0.0f, kTau);
    // A second clock, apart from the steps, drives breathing and glances, so it also starts at a
    // random point.
    clock_ = engine().random().range(0.0f, 10.0f);
}

// Leans towards yes: a figure is skipped only when every camera rules it out by distance, by
// subject and by view.
bool WalkCycle::mayBeSeen(const engine::Vec3& at) {
    // Services stay for the engine's life once added; looked up until found.
    if (!renderWorld_) renderWorld_ = engine().service<engine::RenderWorld>();
    if (!ui_) ui_ = engine().service<engine::UiRegistry>();
    // With no camera, whatever shows the scene is not known: pose.
    if (!renderWorld_ || renderWorld_->cameras().empty()) return true;
    // Stays 0 while the screen size is unknown; the height test also prevents a division by zero.
    const float aspect =
        ui_ && ui_->hasScreenSize() && ui_->screenHeight() > 0
            ? static_cast<float>(ui_->screenWidth()) / static_cast<float>(ui_->screenHeight())
            : 0.0f;
    // Compares squared distances, 900 for 30 metres, which spares a square root per camera.
    const float nearSquared = kNearMetres * kNearMetres;
    // Any enabled camera may draw the scene (the completion camera, when the player's is off).
    for (const engine::Camera* camera : renderWorld_->cameras()) {
        const engine::Vec3 eye = camera->transform().position();
        if (glm::dot(at - eye, at - eye) < nearSquared) return true;
        if (camera->subject && glm::dot(at - *camera->subject, at - *camera->subject) < nearSquared)
            return true;
        if (camera->mayShow(at, kFigureRadius, aspect)) return true;
    }
    return false;
}

// Sets position from the rest place and rotation from zero each time, so nothing adds up from
// frame to frame. A limb that was never set or is gone is passed over, so a figure needs no tail,
// for instance.
void WalkCycle::turn(Limb limb, const engine::Vec3& degrees, const engine::Vec3& offset) {
    Joint& j = limbs_[static_cast<std::size_t>(limb)];
    engine::GameObject* o = j.object.get();
    if (!o) return;
    o->transform().setLocalPositionAndRotation(j.position + offset, engine::quatFromEuler(degrees));
}

void WalkCycle::lateUpdate() {
    const float dt = engine().deltaTime();
    // A paused frame has no length, and the speed below is divided by dt.
    if (!(dt > 0.0f)) return;
    clock_ += dt;
    float measured = 0.0f;
    // Where the figure stands, near enough for the view test: its parent carries it.
    engine::Vec3 at{0.0f};
    if (engine::Transform* parent = transform().parent()) {
        at = parent->position();
        // The first frame has no earlier place to compare with, so the speed stays 0 instead of
        // jumping by the distance from the world's origin.
        if (measured_) {
            const engine::Vec3 d = at - last_;
            // Height is left out, so falling or riding a lift doesn't look like walking. Moving
            // 0.1 m in 0.02 s gives 5 m/s.
            measured = std::sqrt(d.x * d.x + d.z * d.z) / dt;
        }
        last_ = at;
        measured_ = true;
    } else {
        at = transform().position();
    }
    // A fixedSpeed of zero or more overrides the measurement. The cap tames sudden moves: a jump
    // of 10 m in 0.02 s measures 500 m/s but counts as 20.
    const float target = fixedSpeed >= 0.0f ? fixedSpeed : std::min(measured, 20.0f);
    // Closes the gap at the same pace whatever the frame rate: a 0.02 s frame covers about 15
    // percent of it, an eighth of a second about 63.
    speed_ += (target - speed_) * (1.0f - std::exp(-8.0f * dt));
    // One full cycle per stride travelled: 3 m/s with a stride of 1.5 m makes two cycles a second.
    // The wrap keeps the number small enough for float precision, and since it falls on whole
    // turns, the sines of phase_ and of its whole multiples in pose() don't jump.
    phase_ = std::fmod(phase_ + kTau * speed_ / std::max(stride, 0.1f) * dt, 1000.0f * kTau);

    posed_ = mayBeSeen(at);
    if (posed_) pose();
}

void WalkCycle::pose() {
    // Two blends from 0 to 1 scale everything below. moving is full from 0.8 m/s; run starts at
    // runSpeed and is full at twice that, so with a runSpeed of 3, a speed of 4.5 gives 0.5.
    // runSpeed must be above zero, as it divides.
    const float moving = std::clamp(speed_ / 0.8f, 0.0f, 1.0f);
    const float run = std::clamp((speed_ - runSpeed) / runSpeed, 0.0f, 1.0f);
    const float s = std::sin(phase_), c = std::cos(phase_);
    // Breathing shows at a standstill and fades out as the figure gets moving.
    const float breath = std::sin(clock_ * 2.0f) * (1.0f - moving);
    switch (gait) {
        case Gait::TwoLegs: {
            // Leg swing grows from 28 degrees at a walk to 50 at a full run, arm swing from 30 to
            // 65.
            const float legs = (28.0f + 22.0f * run) * moving;
            const float arms = (30.0f + 35.0f * run) * moving;
            turn(LegLeft, {-s * legs, 0, 0});
            turn(LegRight, {s * legs, 0, 0});
            // Arms swing against the legs; running, they bend up at the elbow (held forward).
            turn(ArmLeft, {s * arms - 25.0f * run, 0, -4.0f - 2.0f * breath});
            turn(ArmRight, {-s * arms - 25.0f * run, 0, 4.0f + 2.0f * breath});
            // The body rises twice a cycle: abs(c) peaks when s is 0, the moment the legs pass
            // each other.
            turn(Body, {12.0f * run, 3.0f * s * moving, 0},
                 {0, std::abs(c) * (0.04f + 0.05f * run) * moving + 0.01f * breath, 0});
            // Tilts back against half of the body's 12 degree lean at a run, and looks from side
            // to side when standing.
            turn(Head, {-6.0f * run, std::sin(clock_ * 0.7f) * 20.0f * (1.0f - moving), 0});
            turn(
                Tail,
                {0, std::sin(phase_ * 2.0f) * 20.0f * moving + std::sin(clock_ * 3.0f) * 10.0f, 0});
            break;
        }
        case Gait::FourLegs: {
            // In this gait the two arm slots hold the front legs.
            const float legs = (24.0f + 16.0f * run) * moving;
            // A trot: the diagonal pairs move together.
            turn(ArmLeft, {-s * legs, 0, 0});
            turn(BackRight, {-s * legs, 0, 0});
            turn(ArmRight, {s * legs, 0, 0});
            turn(BackLeft, {s * legs, 0, 0});
            turn(Body, {0, 0, 2.0f * s * moving},
                 {0, std::abs(c) * 0.04f * moving + 0.01f * breath, 0});
            // On the move the head nods twice a cycle; at rest it dips slowly between 0 and 12
            // degrees.
            turn(Head, {std::cos(2.0f * phase_) * 6.0f * moving +
                            12.0f * (1.0f - moving) * (0.5f + 0.5f * std::sin(clock_ * 0.4f)),
                        std::sin(clock_ * 0.5f) * 15.0f * (1.0f - moving), 0});
            turn(Tail, {0, std::sin(clock_ * (6.0f + 8.0f * moving)) * 25.0f, 0});
            break;
        }
        case Gait::ThreeLegs: {
            // Each leg lifts in turn, a third of a cycle apart.
            const Limb legs[] = {LegLeft, LegRight, Tail};
            // The Tail slot holds the third leg here. The 0, 120 and 240 degrees that spread the
            // legs round the body are added on every frame because turn() replaces the rotation.
            // max() cuts off the negative half of the cosine, so a foot is down for half of its
            // cycle and lifts by at most 0.25.
            for (int i = 0; i < 3; ++i) {
                const float p = phase_ + kTau * static_cast<float>(i) / 3.0f;
                turn(legs[i], {0, static_cast<float>(i) * 120.0f + std::sin(p) * 14.0f * moving, 0},
                     {0, std::max(0.0f, std::cos(p)) * 0.25f * moving, 0});
            }
            // Three times the phase gives one bob for each leg's lift.
            turn(
                Body, {4.0f * moving, 0, 2.0f * std::sin(phase_ * 3.0f) * moving},
                {0, std::sin(phase_ * 3.0f) * 0.06f * moving + 0.03f * std::sin(clock_ * 1.5f), 0});
            break;
        }
    }
}

// The swing is built on this rotation each frame, so it has to be stored before the first
// lateUpdate.
void Sweep::start() {
    rest_ = transform().localRotation();
}

void Sweep::lateUpdate() {
    clock_ += engine().deltaTime();
    // Runs from -1 to 1, so the object swings by degrees to either side of rest, an arc of twice
    // that in all.
    const float a = std::sin(kTau * clock_ / std::max(secondsPerSweep, 0.1f));
    // With the sweep on the left, the turn is about the parent's up axis, so an object that rests
    // tilted keeps its tilt as it swings.
    transform().setLocalRotation(engine::angleAxis(degrees * a, engine::kUp) * rest_);
}

void Pulse::lateUpdate() {
    const float dt = engine().deltaTime();
    clock_ += dt;
    const float t = 0.5f + 0.5f * std::sin(kTau * clock_ / std::max(secondsPerPulse, 0.1f));
    // Squaring t makes the pulse linger near minScale: halfway, at 0.5, it has gone only a quarter
    // of the way, 1.25 between 1 and 2. The scale is set alike on all axes, replacing whatever the
    // object had.
    transform().setLocalScale(engine::Vec3(minScale + (maxScale - minScale) * t * t));
    // The spinner is optional; with none set, or once it is gone, only the pulse runs.
    if (engine::GameObject* s = spinner.get())
        s->transform().rotate(engine::kUp, spinDegreesPerSecond * dt, engine::Space::Self);
}

// The unnamed parameter only picks the overload for Gait; its value is not used.
const engine::EnumNames& enumNames(Gait) {
    static const engine::EnumNames names{{"TwoLegs", static_cast<int>(Gait::TwoLegs)},
                                         {"FourLegs", static_cast<int>(Gait::FourLegs)},
                                         {"ThreeLegs", static_cast<int>(Gait::ThreeLegs)}};
    return names;
}

// The limbs by Limb; each one's rest place is where the file puts it.
const engine::CallTable& WalkCycle::callTable() const {
    using Objects = std::vector<engine::Handle<engine::GameObject>>;
    static const engine::CallTable table = engine::CallTable::of<WalkCycle>(
        Behaviour::callTable(), {},
        {{"gait", &WalkCycle::gait},
         {"stride", &WalkCycle::stride},
         {"runSpeed", &WalkCycle::runSpeed},
         {"fixedSpeed", &WalkCycle::fixedSpeed},
         {"limbs",
          [](const WalkCycle& w) {
              Objects out;
              // Empty slots are written too, so an entry's index stays equal to its Limb value.
              for (const Joint& j : w.limbs_) out.push_back(j.object);
              return out;
          },
          [](WalkCycle& w, const Objects& limbs) {
              // Cleared first, so slots the list leaves out or gives as empty end up unset;
              // entries past the last slot are ignored. setLimb reads each joint's present
              // position, so the joints must already stand at rest.
              w.limbs_ = {};
              for (std::size_t i = 0; i < limbs.size() && i < w.limbs_.size(); ++i)
                  if (engine::GameObject* o = limbs[i].get()) w.setLimb(static_cast<Limb>(i), *o);
          }}});
    return table;
}

const engine::CallTable& Sweep::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<Sweep>(
        Behaviour::callTable(), {},
        {{"degrees", &Sweep::degrees}, {"secondsPerSweep", &Sweep::secondsPerSweep}});
    return table;
}

const engine::CallTable& Pulse::callTable() const {
    static const engine::CallTable table =
        engine::CallTable::of<Pulse>(Behaviour::callTable(), {},
                                     {{"minScale", &Pulse::minScale},
                                      {"maxScale", &Pulse::maxScale},
                                      {"secondsPerPulse", &Pulse::secondsPerPulse},
                                      {"spinner", &Pulse::spinner},
                                      {"spinDegreesPerSecond", &Pulse::spinDegreesPerSecond}});
    return table;
}

void registerFigureTypes(engine::TypeRegistry& types) {
    types.add<WalkCycle>("WalkCycle");
    types.add<Sweep>("Sweep");
    types.add<Pulse>("Pulse");
}

}  // namespace content::figures
