/*
 * Lets units notice the steered creature and points the player at the nearest unit that has.
 * PatrolAlert compares the distance with two radii in its update and shows a change through its
 * searchlight and alarm sound. AlertPointer works in lateUpdate, after the units' updates of the
 * same frame, picks its unit and raises an event with the arrow, the camera and a point above that
 * unit. Both fetch the level's events in awake, and once the level has ended the units keep their
 * state and the arrow is hidden.
 */
#include "game/world/inhabitants/patrol_alert.hpp"

#include <limits>

#include "engine/audio/audio_source.hpp"
#include "engine/core/call_table.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/state/world_events.hpp"
#include "game/world/inhabitants/active_creature.hpp"

namespace game {

namespace {

// Height is ignored: a unit 3 along x, 4 along z and 10 above is 5 away.
float flatDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

// Looks on the object itself and then on its first child, no deeper; null when neither has a
// renderer.
engine::MeshRenderer* lookOf(GameObject* o) {
    if (!o) return nullptr;
    if (auto* look = o->getComponent<engine::MeshRenderer>()) return look;
    if (engine::Transform* child = o->transform().getChild(0))
        return child->gameObject().getComponent<engine::MeshRenderer>();
    return nullptr;
}

// The creature the player steers, while it is in the level (a caught one has vanished).
GameObject* visibleCreature(const engine::Component& from) {
    if (!from.engine().service<engine::PrefsStore>()) return nullptr;
    GameObject* body = activeCreatureOfChosenFamily(from);
    return body && body->activeInHierarchy() ? body : nullptr;
}

bool levelEnded(WorldEvents* events) {
    LevelEndedAsked ask;
    if (events) events->levelEndedAsked.raise(ask);
    return ask.ended;
}

}  // namespace

void PatrolAlert::setNoticed(bool on) {
    // A repeated state does nothing, so the forget call made in each frame without a creature does
    // not repaint the light.
    if (on == noticed_) return;
    noticed_ = on;
    noticedFor_ = 0.0f;
    if (engine::MeshRenderer* look = lookOf(searchlight.get()))
        look->setColor(on ? alarmLight : calmLight);
    if (!on) return;
    engine::log().debug("{} noticed the creature", name());
    if (auto* alarm = getComponent<engine::AudioSource>()) alarm->play();
}

void PatrolAlert::awake() {
    events_ = worldEvents(*this);
}

void PatrolAlert::update() {
    // The level's end leaves the light as it was: the catch is shown in its colour.
    if (levelEnded(events_)) return;
    // Added before the tests below, so noticedFor_ is still 0 at the end of the update in which
    // the creature is noticed.
    if (noticed_) noticedFor_ += engine().deltaTime();
    const GameObject* body = visibleCreature(*this);
    if (!body) {
        setNoticed(false);
        return;
    }
    const float d = flatDistance(body->transform().position(), transform().position());
    // Between the radii the state holds: with 20 and 30, a creature is noticed at 20, kept at 25
    // and forgotten beyond 30. forgetRadius must not be the smaller, or one update could notice
    // and forget, sounding the alarm again each frame.
    if (!noticed_ && d <= noticeRadius) setNoticed(true);
    if (noticed_ && d > forgetRadius) setNoticed(false);
}

void AlertPointer::awake() {
    events_ = worldEvents(*this);
}

void AlertPointer::lateUpdate() {
    engine::EdgeArrow* pointer = arrow.get();
    // Cleared first, so pointed_ is empty whenever no unit qualifies below.
    pointed_ = {};
    const GameObject* body = visibleCreature(*this);
    if (body && !levelEnded(events_)) {
        float best = std::numeric_limits<float>::max();
        const engine::Vec3 at = body->transform().position();
        for (const Handle<PatrolAlert>& h : units) {
            PatrolAlert* unit = h.get();
            if (!unit || !unit->isActiveAndEnabled() || !unit->noticed()) continue;
            const float d = flatDistance(unit->transform().position(), at);
            // On equal distances the unit earlier in the list wins.
            if (d < best) {
                best = d;
                pointed_ = Handle(*unit);
            }
        }
    }
    // Left until here so that pointed_ is kept up to date even without an arrow.
    if (!pointer) return;
    const PatrolAlert* unit = pointed_.get();
    if (!camera_)
        if (engine::Camera* cam = engine::Camera::main(engine())) camera_ = Handle(*cam);
    const engine::Camera* cam = camera_.get();
    if (!unit || !cam || !cam->isActiveAndEnabled()) {
        pointer->hide();
        return;
    }
    // Where on the screen the arrow goes is the screens' business.
    AlertArrowAsked ask{pointer, cam, unit->transform().position() + engine::Vec3(0, headHeight, 0),
                        margin};
    if (events_) events_->alertArrowAsked.raise(ask);
}

const engine::CallTable& PatrolAlert::callTable() const {
    static const engine::CallTable table =
        engine::CallTable::of<PatrolAlert>(Behaviour::callTable(), {},
                                           {{"noticeRadius", &PatrolAlert::noticeRadius},
                                            {"forgetRadius", &PatrolAlert::forgetRadius},
                                            {"searchlight", &PatrolAlert::searchlight},
                                            {"calmLight", &PatrolAlert::calmLight},
                                            {"alarmLight", &PatrolAlert::alarmLight}});
    return table;
}

const engine::CallTable& AlertPointer::callTable() const {
    static const engine::CallTable table =
        engine::CallTable::of<AlertPointer>(Behaviour::callTable(), {},
                                            {{"arrow", &AlertPointer::arrow},
                                             {"margin", &AlertPointer::margin},
                                             {"headHeight", &AlertPointer::headHeight}});
    return table;
}

}  // namespace game
