/*
 * Adds the signs that guide a player to a population already built: minimap markers, the patrols'
 * alerts and the links to the arrows of the in-level screen. markTheWay goes through the animals,
 * the pedestrians and the enemy units, handing the first two to the screen's ObjectiveFinder and
 * the units' alerts to a new AlertPointer. The screen has to exist beforehand, since its parts are
 * looked up by name; a missing part costs a warning and its arrow, while the markers are still
 * made.
 */
#include "content/inhabitants/way_markers.hpp"

#include "content/sounds/sound_library.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/minimap.hpp"
#include "game/screens/hud/objective_finder.hpp"
#include "game/world/inhabitants/patrol_alert.hpp"

namespace content::inhabitants {

namespace {

using engine::GameObject;

// Searches depth first and returns the first match, or null. The starting object itself is not
// tested, and a match deep under an early child wins over a direct child further on, so names
// should be unique below it.
engine::Transform* findBelow(engine::Transform& t, std::string_view name) {
    for (engine::Transform* c : t.children()) {
        if (c->gameObject().name() == name) return c;
        if (engine::Transform* deeper = findBelow(*c, name)) return deeper;
    }
    return nullptr;
}

// Adds a new marker without looking for an earlier one, so it is meant to run once per object. The
// reference lets the caller set the size or switch the marker off.
engine::MinimapMarker& mark(GameObject& o, engine::Color color, engine::MarkerShape shape) {
    auto& marker = o.addComponent<engine::MinimapMarker>();
    marker.color = color;
    marker.shape = shape;
    return marker;
}

// Finds a T by its object's name below the canvas. A missing canvas, object or component all end
// in the same warning and an empty handle.
template <class T>
engine::Handle<T> onScreen(engine::Scene& s, std::string_view name) {
    GameObject* canvas = s.find("PointerCanvas");
    engine::Transform* t = canvas ? findBelow(canvas->transform(), name) : nullptr;
    T* c = t ? t->gameObject().getComponent<T>() : nullptr;
    if (!c) engine::log().warn("the in-level screen has no {}: its arrow stays hidden", name);
    return c ? engine::Handle<T>(*c) : engine::Handle<T>();
}

}  // namespace

void givePatrolAlert(GameObject& unit) {
    auto& alert = unit.addComponent<game::PatrolAlert>();
    // The light's colour at this moment is kept as the calm one, so this has to run before
    // anything tints the light. A unit without a Searchlight still gets its alert, with the fields
    // at their defaults.
    if (engine::Transform* light = findBelow(unit.transform(), "Searchlight")) {
        alert.searchlight = light->gameObject();
        if (auto* look = light->gameObject().getComponent<engine::MeshRenderer>())
            alert.calmLight = look->color();
    }
}

void markTheWay(engine::Scene& s, const Hud& hud, const Population& pop) {
    // Stays null when there is no screen or no finder on it; the loops below then only place the
    // markers.
    auto* finder = hud.screen ? hud.screen->getComponent<game::ObjectiveFinder>() : nullptr;
    for (GameObject* animal : pop.animals) {
        mark(*animal, kAnimalMarker, engine::MarkerShape::Dot).setEnabled(false);
        if (finder) finder->animals.emplace_back(*animal);
    }
    for (GameObject* person : pop.pedestrians) {
        mark(*person, kPedestrianMarker, engine::MarkerShape::Dot).setEnabled(false);
        if (finder) finder->pedestrians.emplace_back(*person);
    }
    if (!finder) engine::log().warn("the in-level screen has no ObjectiveFinder: no way arrow");

    GameObject& pointerObject = s.createObject("AlertPointer");
    auto& pointer = pointerObject.addComponent<game::AlertPointer>();
    pointer.arrow = onScreen<engine::EdgeArrow>(s, "AlertArrow");
    for (GameObject* unit : pop.enemies) {
        auto& marker = mark(*unit, kPatrolMarker, engine::MarkerShape::Triangle);
        marker.size = 1.2f;
        // A unit that already has its alert keeps it. After this line the component is certain to
        // be there, which is why the next one uses it without a test.
        if (!unit->getComponent<game::PatrolAlert>()) givePatrolAlert(*unit);
        pointer.units.emplace_back(*unit->getComponent<game::PatrolAlert>());
        // An audio source the unit already carries is left with its own clip and distances.
        if (!unit->getComponent<engine::AudioSource>())
            unit->addComponent<engine::AudioSource>(
                engine::AudioSource::Settings{.clip = sounds::effects().alarm,
                                              .volume = 0.8f,
                                              .spatial = true,
                                              .minDistance = 15.0f,
                                              .maxDistance = 160.0f});
    }
}

}  // namespace content::inhabitants
