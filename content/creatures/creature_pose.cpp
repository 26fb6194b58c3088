/*
 * Turns the animator's state name, time and parameters into joint rotations and offsets once per
 * frame. lateUpdate eases the raw values into blend weights and advances a gait phase, then the
 * pose function of the family adds gait, idle, attack, fire and death terms together. Joints are
 * set from their stored rest pose rather than from their last one, so errors do not build up. The
 * rest pose is taken when a joint is registered, so that has to happen before the first frame is
 * posed. Snake segments have no rest pose; their transforms are computed anew from the distance
 * behind the head.
 */
#include "content/creatures/creature_pose.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/menus/selection_parts.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace content {

namespace {

using engine::Vec3;
constexpr float kPi = std::numbers::pi_v<float>;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Smoothstep: 0 up to edge0, 1 from edge1 on, with a level slope at both ends. The edges must
// differ, as their distance is the divisor.
float smooth(float edge0, float edge1, float x) {
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// Up over the first part of an action and back down by its end.
float bell(float t) {
    // The clamp keeps the sine from going negative past the end. With bell(t / 0.7) the peak falls
    // at t = 0.35 and the value stays 0 from 0.7 on.
    return std::sin(kPi * clamp01(t));
}

// Rises to 1 by `peak`, holds, and falls back over the last stretch: a wind-up and a blow.
float windUp(float t, float peak, float release) {
    if (t < peak) return smooth(0.0f, peak, t);
    if (t < release) return 1.0f;
    // The fall takes a quarter of the state, cut off at its end: a release of 0.55 is back to 0 at
    // 0.8.
    return 1.0f - smooth(release, std::min(release + 0.25f, 1.0f), t);
}

float approach(float current, float target, float rate, float dt) {
    // The exponential makes the easing independent of frame rate: for a steady target, two half
    // steps land where one whole step does. At rate 8, about 55% of the gap closes in 0.1 seconds,
    // and the target is not overshot.
    return current + (target - current) * (1.0f - std::exp(-rate * dt));
}

}  // namespace

// What the animator says this frame, read once for every family.
struct CreaturePose::Frame {
    std::string_view state;
    float t = 0.0f;  // normalised time of the state
    float forward = 0.0f;
    float jump = 0.0f;
    float breath = 0.0f;  // -1 to 1, slow
    bool attack = false, attack1 = false, attack2 = false, dead = false;
};

// The object's current local pose becomes the rest pose. Registering a joint again after it has
// been posed would bake that pose in.
void CreaturePose::setJoint(CreatureJoint joint, engine::GameObject& object) {
    Rest& r = joints_[static_cast<std::size_t>(joint)];
    r.object = object;
    r.position = object.transform().localPosition();
    r.rotation = object.transform().localRotation();
}

void CreaturePose::addSegment(engine::GameObject& object, float radius) {
    // The two vectors run in parallel: poseSnake reads the radius by the segment's index.
    segments_.emplace_back(object);
    segmentRadii_.push_back(radius);
}

engine::GameObject* CreaturePose::joint(CreatureJoint j) const {
    return joints_[static_cast<std::size_t>(j)].object.get();
}

void CreaturePose::start() {
    // The animator sits on the body, the model's parent. Without a parent or an animator the
    // handle stays empty and lateUpdate falls back to the idle pose.
    if (engine::Transform* parent = transform().parent())
        animator_ = parent->gameObject().getComponent<engine::Animator>();
}

void CreaturePose::pose(CreatureJoint j, const Vec3& degrees, const Vec3& offset) {
    const Rest& r = joints_[static_cast<std::size_t>(j)];
    engine::GameObject* o = r.object.get();
    // Families use different subsets of the joints, so an unset joint is skipped rather than
    // treated as an error.
    if (!o) return;
    // The turn is applied in the joint's own rest frame and replaces last frame's rotation, so a
    // joint the family poses must be posed every frame, even with zero angles.
    o->transform().setLocalRotation(r.rotation * engine::quatFromEuler(degrees));
    o->transform().setLocalPosition(r.position + offset);
}

void CreaturePose::lateUpdate() {
    const float dt = engine().deltaTime();
    // Written as a negation so that NaN is refused along with zero and negative steps. The clock,
    // weights and joints then stay as they are.
    if (!(dt > 0.0f)) return;
    clock_ += dt;
    Frame f;
    f.breath = std::sin(clock_ * 2.2f);
    float turn = 0.0f;
    // Without an animator the state name stays empty, no state matches and the weights ease
    // towards zero.
    if (engine::Animator* a = animator_.get()) {
        f.state = a->currentStateName();
        f.t = a->normalizedTime();
        f.forward = a->hasParameter("Forward") ? a->getFloat("Forward") : 0.0f;
        f.jump = a->hasParameter("Jump") ? a->getFloat("Jump") : 0.0f;
        turn = a->hasParameter("Turn") ? a->getFloat("Turn") : 0.0f;
    }
    const bool walking = f.state == "GroundMovment";
    f.attack = f.state == "attack";
    f.attack1 = f.state == "attack1";
    f.attack2 = f.state == "attack2";
    f.dead = f.state == "dead";
    const float amount = std::abs(f.forward);
    // The walk blend is full from an amount of 0.625; the run blend starts at 0.55 and is full at
    // 0.9. Outside GroundMovment both ease out, whatever Forward says.
    move_ = approach(move_, walking ? clamp01(amount * 1.6f) : 0.0f, 8.0f, dt);
    run_ = approach(run_, walking ? clamp01((amount - 0.55f) / 0.35f) : 0.0f, 6.0f, dt);
    air_ = approach(air_, f.state == "Airborne" || f.state == "fly breath fire" ? 1.0f : 0.0f,
                    10.0f, dt);
    fire_ = approach(fire_, f.state == "breath fire" || f.state == "fly breath fire" ? 1.0f : 0.0f,
                     12.0f, dt);
    turn_ = approach(turn_, std::clamp(turn, -1.0f, 1.0f), 6.0f, dt);
    // Death follows the state's own time, so the body is fully down at 0.7 of the clip. Once the
    // state is left, the weight eases back instead of jumping.
    dead_ = f.dead ? smooth(0.0f, 0.7f, f.t) : approach(dead_, 0.0f, 4.0f, dt);
    // Strides come faster as the creature speeds up, so feet keep pace with the ground.
    const float stridesPerSecond = 0.6f + 1.3f * amount + 0.5f * run_;
    // The wrap at 1000 full turns keeps the float precise. It does not show, because the multiples
    // of the phase used below also complete whole turns there: the snake's factor of 1.6 gives
    // 1600. Outside walking the phase creeps on at 0.3 of the rate, which keeps the snake's idle
    // wave moving.
    phase_ = std::fmod(phase_ + dt * 2.0f * kPi * stridesPerSecond * (walking ? 1.0f : 0.3f),
                       2000.0f * kPi);
    if (engine::GameObject* fx = flame.get()) {
        // The threshold is on the eased weight, so the flame appears about 0.04 seconds after the
        // breath begins and lingers about 0.08 seconds after it ends. Death cuts it at once.
        const bool on = fire_ > 0.4f && !f.dead;
        if (fx->activeSelf() != on) fx->setActive(on);
        if (on) {
            const float flicker =
                0.5f + 0.08f * std::sin(clock_ * 37.0f) * std::sin(clock_ * 23.0f);
            fx->transform().setLocalScale(
                {flicker, flicker, 0.6f * fire_ * (0.9f + 0.2f * std::sin(clock_ * 19.0f))});
        }
    }
    switch (family) {
        case game::Family::Gorilla:
            poseGorilla(f);
            break;
        case game::Family::Snake:
            poseSnake(f);
            break;
        case game::Family::Dino:
            poseDino(f);
            break;
    }
}

void CreaturePose::poseDino(const Frame& f) {
    const float s = std::sin(phase_), c = std::cos(phase_);
    // Idle motions are scaled by this complement, so they fade out as the gait fades in.
    const float rest = 1.0f - move_;
    // The legs swing 26 degrees to each side at a full walk and 42 at a full run.
    const float swing = (26.0f + 16.0f * run_) * move_;
    const float tuck = air_;
    const float bob = std::abs(s) * (0.05f + 0.05f * run_) * move_ + 0.015f * f.breath * rest;

    // Attacks: a bite, a head-butt with a roar, a tail sweep.
    const float bite = f.attack ? bell(f.t / 0.7f) : 0.0f;
    const float butt = f.attack1 ? windUp(f.t, 0.35f, 0.55f) : 0.0f;
    // The slam overlaps the wind-up's release, so their sum makes the blow. On the neck they give
    // -35 degrees at t = 0.45 and about +17 at 0.65.
    const float slam =
        f.attack1 ? smooth(0.5f, 0.65f, f.t) * (1.0f - smooth(0.7f, 1.0f, f.t)) : 0.0f;
    // One full sine: the tail goes to one side, through the middle to the other, and is centred
    // again at the end.
    const float sweep = f.attack2 ? std::sin(2.0f * kPi * clamp01(f.t)) : 0.0f;

    const float roll = dead_ * 88.0f;
    pose(CreatureJoint::Root, {0, 0, roll}, {0, 0.45f * dead_, 0});
    pose(CreatureJoint::Pelvis,
         {4.0f * run_ + 10.0f * bite + 12.0f * slam - 8.0f * butt - f.jump * 1.2f * tuck +
              1.5f * f.breath * rest,
          10.0f * sweep + 3.0f * s * move_, 3.0f * s * move_},
         {0, bob, 0});
    pose(CreatureJoint::Neck,
         {-4.0f * f.breath * rest + 30.0f * bite - 35.0f * butt + 40.0f * slam - 10.0f * fire_ +
              4.0f * std::cos(2.0f * phase_) * move_,
          turn_ * 22.0f + std::sin(clock_ * 0.5f) * 14.0f * rest * (1.0f - fire_),
          std::sin(clock_ * 25.0f) * 4.0f * fire_});
    pose(CreatureJoint::Head, {-10.0f * fire_ - 15.0f * butt + 10.0f * bite, turn_ * 10.0f, 0.0f});
    // The jaw opens to 45 degrees over 0.45 of the state and snaps shut within the next tenth.
    const float biteJaw = f.attack ? (f.t < 0.45f ? smooth(0.0f, 0.45f, f.t) * 45.0f
                                                  : 45.0f * (1.0f - smooth(0.45f, 0.55f, f.t)))
                                   : 0.0f;
    // The widest demand wins. Adding them would open the jaw too far when, for example, the breath
    // overlaps the roar or death.
    jaw_ = std::max({3.0f + 3.0f * f.breath * rest,
                     40.0f * fire_ + std::sin(clock_ * 30.0f) * 3.0f * fire_, biteJaw, 38.0f * butt,
                     30.0f * dead_});
    pose(CreatureJoint::Jaw, {jaw_, 0, 0});

    const CreatureJoint tail[] = {CreatureJoint::Tail0, CreatureJoint::Tail1, CreatureJoint::Tail2,
                                  CreatureJoint::Tail3};
    for (int i = 0; i < 4; ++i) {
        // Each segment trails the one before by 0.7 radians, so the sway runs from the root to the
        // tip. The sweep grows along it too: 25, 35, 45 and 55 degrees.
        const float lag = 0.7f * float(i);
        const float sway = std::sin(phase_ - lag) * (5.0f + 5.0f * run_) * move_ +
                           std::sin(clock_ * 1.3f - lag) * 6.0f * rest - turn_ * 10.0f +
                           sweep * (25.0f + 10.0f * float(i));
        pose(tail[i], {-3.0f - 8.0f * tuck + 4.0f * run_ - 6.0f * dead_ + 5.0f * slam, sway, 0});
    }

    const float hipTuck = -35.0f * tuck, kneeTuck = 60.0f * tuck;
    // Added to one hip and taken from the other, this spreads the legs of a dead body.
    const float stiff = -20.0f * dead_;
    pose(CreatureJoint::HipLeft, {-s * swing + hipTuck + stiff, 0, 0});
    pose(CreatureJoint::HipRight, {s * swing + hipTuck - stiff, 0, 0});
    // A knee bends during the half cycle in which its own hip angle is rising. The left hip
    // follows -sin, which rises while the cosine is negative. Changing the sign of a hip's swing
    // means changing the sign inside its knee's max as well.
    pose(CreatureJoint::KneeLeft, {std::max(0.0f, -c) * 45.0f * move_ + kneeTuck, 0, 0});
    pose(CreatureJoint::KneeRight, {std::max(0.0f, c) * 45.0f * move_ + kneeTuck, 0, 0});
    const float flail = 25.0f * (bite + butt) + 20.0f * fire_;
    pose(CreatureJoint::ArmLeft, {s * 12.0f * move_ - flail + 4.0f * f.breath, 0, 8.0f * f.breath});
    pose(CreatureJoint::ArmRight,
         {-s * 12.0f * move_ - flail + 4.0f * f.breath, 0, -8.0f * f.breath});
}

void CreaturePose::poseGorilla(const Frame& f) {
    const float s = std::sin(phase_), c = std::cos(phase_);
    const float rest = 1.0f - move_;
    const float swing = (24.0f + 14.0f * run_) * move_;
    const float tuck = air_;
    // Attacks: a right hook, the two-fisted hammer blow on the ground, a sideways swipe.
    const float hook = f.attack ? windUp(f.t, 0.35f, 0.5f) : 0.0f;
    // The blow begins before the hook is released, and the arm shows their sum: the hook's share
    // is -130 degrees at t = 0.4 and about +4 at 0.55.
    const float hookBlow =
        f.attack ? smooth(0.4f, 0.55f, f.t) * (1.0f - smooth(0.7f, 1.0f, f.t)) : 0.0f;
    const float raise = f.attack1 ? windUp(f.t, 0.4f, 0.55f) : 0.0f;
    const float smash =
        f.attack1 ? smooth(0.5f, 0.62f, f.t) * (1.0f - smooth(0.75f, 1.0f, f.t)) : 0.0f;
    const float swipe = f.attack2 ? std::sin(kPi * clamp01(f.t)) : 0.0f;
    // The arms take this with opposite signs, so the fists beat in turn while the gorilla breathes
    // fire.
    const float beat = fire_ * std::sin(clock_ * 14.0f);

    pose(CreatureJoint::Root, {0, 0, dead_ * 86.0f}, {0, 0.5f * dead_, 0});
    const float bob = std::abs(c) * 0.07f * move_ + 0.02f * f.breath * rest;
    pose(CreatureJoint::Pelvis,
         {-14.0f * raise + 16.0f * smash - 18.0f * fire_ - 10.0f * tuck + 1.5f * f.breath * rest,
          -20.0f * swipe + 4.0f * s * move_ + turn_ * 8.0f, 4.0f * s * move_},
         {0, bob - 0.1f * smash, 0});
    pose(CreatureJoint::Head,
         {-20.0f * fire_ - 15.0f * raise + 4.0f * std::cos(2.0f * phase_) * move_,
          turn_ * 25.0f + std::sin(clock_ * 0.6f) * 18.0f * rest * (1.0f - fire_), 0});
    // Raise and hook belong to different states, so at most one of them is above zero and their
    // sum stays within 1.
    jaw_ = std::max(
        {2.0f + 2.0f * f.breath * rest, 32.0f * fire_, 28.0f * (raise + hook), 20.0f * dead_});
    pose(CreatureJoint::Jaw, {jaw_, 0, 0});

    // Knuckle walk: each arm moves with the opposite leg.
    const float armUp = -150.0f * raise + 140.0f * smash;
    const float armAir = -50.0f * tuck;
    pose(CreatureJoint::ArmLeft, {-s * swing + armUp + armAir - 40.0f * beat - 60.0f * fire_, 0,
                                  -6.0f * f.breath * rest + 10.0f * raise});
    pose(CreatureJoint::ArmRight,
         {s * swing + armUp + armAir - 130.0f * hook + 120.0f * hookBlow + 40.0f * beat -
              60.0f * fire_,
          -70.0f * swipe, 6.0f * f.breath * rest - 10.0f * raise - 40.0f * swipe});
    pose(CreatureJoint::ElbowLeft,
         {-std::max(0.0f, c) * 30.0f * move_ - 50.0f * fire_ - 20.0f * raise, 0, 0});
    pose(
        CreatureJoint::ElbowRight,
        {-std::max(0.0f, -c) * 30.0f * move_ - 50.0f * fire_ - 20.0f * raise - 40.0f * hook, 0, 0});
    pose(CreatureJoint::HipLeft, {s * swing * 0.8f - 30.0f * tuck - 15.0f * dead_, 0, 0});
    pose(CreatureJoint::HipRight, {-s * swing * 0.8f - 30.0f * tuck + 15.0f * dead_, 0, 0});
    pose(CreatureJoint::KneeLeft, {std::max(0.0f, c) * 40.0f * move_ + 50.0f * tuck, 0, 0});
    pose(CreatureJoint::KneeRight, {std::max(0.0f, -c) * 40.0f * move_ + 50.0f * tuck, 0, 0});
}

void CreaturePose::poseSnake(const Frame& f) {
    const float rest = 1.0f - move_;
    const float strike = f.attack ? windUp(f.t, 0.3f, 0.45f) : 0.0f;
    const float lunge =
        f.attack ? smooth(0.3f, 0.45f, f.t) * (1.0f - smooth(0.6f, 1.0f, f.t)) : 0.0f;
    const float coil = f.attack1 ? bell(f.t) : 0.0f;
    const float lash = f.attack2 ? std::sin(2.0f * kPi * clamp01(f.t)) : 0.0f;
    // The strike rears the head first; the factor 1 - lunge lowers it again as the head shoots
    // forward.
    const float rear = std::max({fire_, strike * (1.0f - lunge), coil});

    // The body follows a travelling wave; it bends towards a turn.
    const float amplitude = 0.08f * rest + (0.26f + 0.06f * run_) * move_ + 0.3f * std::abs(lash);
    const float k = 2.6f;
    // Sideways offset at distance d behind the head. Each term vanishes at d = 0, so the wave, the
    // bend and the lash leave the head in place and grow towards the tail. The wave reaches half
    // its height at 0.6, is about 2.4 long, and travels backwards as the phase increases.
    auto lateral = [&](float d) {
        const float grow = d / (d + 0.6f);
        return amplitude * grow * std::sin(k * d - phase_ * 1.6f) - turn_ * 0.05f * d * d +
               lash * 0.25f * d;
    };
    // The root stays at rest even in death, because the segments and the head do their own
    // rolling.
    pose(CreatureJoint::Root, {0, 0, 0});
    // The lift fades out linearly up to 1.2 behind the head: at a spacing of 0.3 the first three
    // segments get 0.75, 0.5 and 0.25 of it.
    const float headLift = 0.25f * rear + 0.3f * air_ - 0.25f * dead_;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        engine::GameObject* o = segments_[i].get();
        if (!o) continue;
        const float d = segmentSpacing * float(i + 1);
        const float x = lateral(d);
        // A central difference over 0.1 gives the curve's slope. The yaw takes it negated, because
        // the body runs towards -z as d grows.
        const float slope = (lateral(d + 0.05f) - lateral(d - 0.05f)) / 0.1f;
        // The first segments rise with the head when it rears.
        const float lift = headLift * std::max(0.0f, 1.0f - d / 1.2f) * (d < 1.2f ? 1.0f : 0.0f);
        const float r = segmentRadii_[i];
        // The height equals the vertical scale set below, so a segment mesh of unit radius rests
        // its underside on the ground when not lifted.
        o->transform().setLocalPosition({x, 0.85f * r + 1.6f * lift, 0.78f - d});
        o->transform().setLocalRotation(engine::quatFromEuler(
            {-std::atan(lift / 0.6f) * 57.3f * 0.8f, -std::atan(slope) * 57.3f, 180.0f * dead_}));
        // Segments are 1.6 spacings long, so neighbours overlap and bends show no gaps. This
        // replaces any scale set on the object; thickness has to come from segmentRadii_.
        o->transform().setLocalScale({r, r * 0.85f, segmentSpacing * 1.6f});
    }
    const float headX = lateral(0.0f);
    pose(CreatureJoint::Head,
         {-20.0f * rear + 25.0f * lunge - 6.0f * f.breath * rest + 10.0f * dead_,
          turn_ * 25.0f + std::sin(clock_ * 0.7f) * 12.0f * rest - lash * 30.0f, 60.0f * dead_},
         {headX, 0.02f * f.breath * rest + 0.55f * rear + 0.3f * air_ - 0.18f * dead_,
          0.5f * lunge - 0.15f * coil});
    jaw_ = std::max({2.0f + 2.0f * f.breath * rest, 45.0f * fire_, 55.0f * strike, 30.0f * coil,
                     25.0f * dead_});
    pose(CreatureJoint::Jaw, {jaw_, 0, 0});
}

// The joints by CreatureJoint, and the snake's segments with their thickness: the rig as a
// scene file gives it. Each joint's rest pose is its pose as the file places it.
const engine::CallTable& CreaturePose::callTable() const {
    using Objects = std::vector<engine::Handle<engine::GameObject>>;
    static const engine::CallTable table = engine::CallTable::of<CreaturePose>(
        Behaviour::callTable(), {},
        {{"family", &CreaturePose::family},
         {"joints",
          [](const CreaturePose& p) {
              Objects out;
              // Unset joints are written as empty handles, because the position in the list is the
              // joint's number.
              for (const Rest& r : p.joints_) out.push_back(r.object);
              return out;
          },
          [](CreaturePose& p, const Objects& joints) {
              // Old joints are dropped first, so a shorter list leaves the remainder unset. Empty
              // entries and entries past the last joint are ignored.
              p.joints_ = {};
              for (std::size_t i = 0; i < joints.size() && i < p.joints_.size(); ++i)
                  if (engine::GameObject* o = joints[i].get())
                      p.setJoint(static_cast<CreatureJoint>(i), *o);
          }},
         {"segments", [](const CreaturePose& p) { return p.segments_; },
          [](CreaturePose& p, const Objects& segments) {
              p.segments_ = segments;
              // Missing radii are filled with 0 so that poseSnake's index stays in range whichever
              // property is set first. Longer radii lists are kept, as their segments may still
              // follow.
              if (p.segmentRadii_.size() < segments.size())
                  p.segmentRadii_.resize(segments.size(), 0.0f);
          }},
         {"segmentRadii", [](const CreaturePose& p) { return p.segmentRadii_; },
          [](CreaturePose& p, const std::vector<float>& radii) {
              // References are set after values: the segments may come later.
              p.segmentRadii_ = radii;
              if (p.segmentRadii_.size() < p.segments_.size())
                  p.segmentRadii_.resize(p.segments_.size(), 0.0f);
          }},
         {"segmentSpacing", &CreaturePose::segmentSpacing},
         {"flame", &CreaturePose::flame}});
    return table;
}

}  // namespace content
