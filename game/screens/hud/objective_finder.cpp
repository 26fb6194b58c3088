/*
 * Finds the nearest open objective anew in each late update and points the arrow and one minimap
 * marker at it. The first late update fixes what the level wants and which markers show; later
 * ones only search, move the pin and place the arrow. The search depends on the level screen: its
 * set-up writes the targets into LevelState and activates the mission groups, which are reached
 * through LevelScreen::instance. nearest_ and pinned_ are rebuilt on each pass, while the camera
 * is kept until its handle empties.
 */
#include "game/screens/hud/objective_finder.hpp"

#include <limits>

#include "engine/core/call_table.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/minimap.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/rules/level_ending.hpp"
#include "game/rules/mission_table.hpp"
#include "game/rules/mission_targets.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/screens/hud/screen_pointer.hpp"
#include "game/state/level_state.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

namespace {

// Height is left out, so a target on a roof counts as near as one at street level: (0, 50, 0) and
// (3, 0, 4) are 5 apart.
float flatDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

void setMarkers(const std::vector<Handle<GameObject>>& list, bool on) {
    for (const Handle<GameObject>& h : list)
        if (GameObject* o = h.get())
            if (auto* marker = o->getComponent<engine::MinimapMarker>()) marker->setEnabled(on);
}

// The last chosen family wins, as in wants(), so the creature and the level looked at belong to
// the same family.
GameObject* creature(engine::Engine& engine, const Session& run) {
    if (!run.store()) return nullptr;
    GameObject* found = nullptr;
    for (Family f : kFamilies)
        if (run.chosen(f)) found = chosenCreature(engine, f);
    return found;
}

// Mission targets stop counting once they have taken kBlowsToCollapse hits, even if their object
// is still active.
bool standing(const GameObject& o) {
    const auto* target = o.getComponent<MissionTarget>();
    return target && o.activeInHierarchy() &&
           target->AttackingHit < MissionTarget::kBlowsToCollapse;
}

}  // namespace

ObjectiveFinder::Wants ObjectiveFinder::wants() const {
    const Session& run = session(*this);
    if (!run.store() || !run.challenge()) return Wants::Nothing;
    int level = 0;
    for (Family f : kFamilies)
        if (run.chosen(f)) level = run.level(f);
    const std::optional<MissionRow> row = missionRow(level);
    if (!row) return Wants::Nothing;
    // Decided before the totals are looked at, because outside eating levels they count buses and
    // buildings. An eating level with totals 5 and 0 gives Animals.
    if (!isEatingLevel(level)) return Wants::Targets;
    if (row->totalTarget > 0 && row->totalTarget1 > 0) return Wants::AnimalsAndPeople;
    if (row->totalTarget > 0) return Wants::Animals;
    return row->totalTarget1 > 0 ? Wants::People : Wants::Nothing;
}

// Sets both lists each time, so the kinds not wanted are switched off; Targets and Nothing turn
// off both.
void ObjectiveFinder::showMarkers(Wants w) {
    setMarkers(animals, w == Wants::Animals || w == Wants::AnimalsAndPeople);
    setMarkers(pedestrians, w == Wants::People || w == Wants::AnimalsAndPeople);
}

// Returns null when no candidate is left. On equal distances the first one considered stays, since
// only a strictly smaller distance replaces it.
GameObject* ObjectiveFinder::pickNearest(const engine::Vec3& from) const {
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    auto consider = [&](GameObject* o) {
        if (!o || !o->activeInHierarchy()) return;
        const float d = flatDistance(o->transform().position(), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = o;
        }
    };
    const bool eatingAnimals = wants_ == Wants::Animals || wants_ == Wants::AnimalsAndPeople;
    const bool eatingPeople = wants_ == Wants::People || wants_ == Wants::AnimalsAndPeople;
    // A counter already met asks for no more of its kind.
    if (eatingAnimals && levelState(*this).animalsEaten < levelState(*this).animalsOrBusesTarget)
        for (const Handle<GameObject>& h : animals) consider(h.get());
    if (eatingPeople &&
        levelState(*this).pedestriansEaten < levelState(*this).pedestriansOrBuildingsTarget)
        for (const Handle<GameObject>& h : pedestrians) consider(h.get());
    if (wants_ == Wants::Targets)
        if (const LevelScreen* screen = LevelScreen::instance.get())
            for (const Handle<GameObject>& group : screen->leveling) {
                const GameObject* g = group.get();
                // The set-up activates the groups of the current level, so skipping inactive ones
                // leaves out other levels' targets. Only direct children of a group are examined.
                if (!g || !g->activeInHierarchy()) continue;
                for (engine::Transform* child : g->transform().children())
                    if (standing(child->gameObject())) consider(&child->gameObject());
            }
    return best;
}

void ObjectiveFinder::lateUpdate() {
    // After every start: the level's set-up has run by the first late update.
    if (!markersSet_) {
        // Done once per finder: a later change of mode or level does not alter wants_ or the
        // markers.
        markersSet_ = true;
        wants_ = wants();
        showMarkers(wants_);
    }
    engine::EdgeArrow* pointer = arrow.get();
    // Cleared before the early returns below, so nearest() gives null in a frame without an
    // objective.
    nearest_ = {};
    // Only the nearest stays on the minimap's edge when out of its reach: one clear way.
    if (engine::MinimapMarker* last = pinned_.get()) last->keepOnEdge = false;
    pinned_ = {};
    GameObject* body = creature(engine(), session(*this));
    // The previous pin is already released here, so an ended level leaves no marker held on the
    // edge by this finder.
    if (!body || LevelEnding::ended() || levelState(*this).checkTarget) {
        if (pointer) pointer->hide();
        return;
    }
    const engine::Vec3 at = body->transform().position();
    if (GameObject* goal = pickNearest(at)) {
        nearest_ = Handle<GameObject>(*goal);
        // A marker that already keeps to the edge is not pinned, otherwise the next frame would
        // clear a setting the finder did not make.
        if (auto* marker = goal->getComponent<engine::MinimapMarker>();
            marker && !marker->keepOnEdge) {
            marker->keepOnEdge = true;
            pinned_ = Handle(*marker);
        }
    }
    if (!pointer) return;
    GameObject* goal = nearest_.get();
    // Looked up only while the handle is empty, so a destroyed camera is replaced by the current
    // main one.
    if (!camera_) {
        if (engine::Camera* cam = engine::Camera::main(engine())) camera_ = Handle(*cam);
    }
    const engine::Camera* cam = camera_.get();
    if (!goal || !cam || !cam->isActiveAndEnabled()) {
        pointer->hide();
        return;
    }
    const engine::Vec2 screen = screenSizeOf(engine());
    // Aims one unit above the object's origin; the flat distance below is unaffected by it.
    const engine::Vec3 place = goal->transform().position() + engine::Vec3(0, 1.0f, 0);
    // The margin is given for a screen 1080 high and scales with the height: 70 becomes 140 at
    // 2160.
    const bool onScreen = pointToward(*pointer, *cam, screen, place, margin * screen.y / 1080.0f);
    // On the screen but far: the arrow stands over it.
    if (onScreen && flatDistance(place, at) > seenDistance) {
        const ScreenPlace p = screenPlaceOf(*cam, screen, place, 0.0f);
        // Replaces the placement made by pointToward(). Screen y grows downward, so subtracting
        // lifts the arrow, by 40 pixels at height 1080 and 80 at 2160, and the direction (0, 1)
        // points it down at the objective.
        pointer->show(p.point - engine::Vec2(0, 40.0f * screen.y / 1080.0f), {0, 1});
    }
}

const engine::CallTable& ObjectiveFinder::callTable() const {
    // Only the arrow and the two distances are reachable by name; the table adds no methods of its
    // own to those of Behaviour.
    static const engine::CallTable table =
        engine::CallTable::of<ObjectiveFinder>(Behaviour::callTable(), {},
                                               {{"arrow", &ObjectiveFinder::arrow},
                                                {"seenDistance", &ObjectiveFinder::seenDistance},
                                                {"margin", &ObjectiveFinder::margin}});
    return table;
}

}  // namespace game
