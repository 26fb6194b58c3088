/*
 * Fills a city scene with pedestrians, animals and enemy units from its paths, a seed and the
 * wanted counts. populateCity makes the inactive markers first, then lays waypoint objects along
 * the paths and builds the inhabitants, gathering them in one Population. A single random
 * generator serves the pedestrians and then the animals, so a change in how many numbers the
 * pedestrians draw also moves the animals. Enemy units take the marker lists while they are built,
 * so the markers must exist by then. attachEater needs the finished Population, because it adds
 * the creature's marker to the enemy units already in it.
 */
#include "content/inhabitants/population.hpp"

#include <algorithm>
#include <random>
#include <string>

#include "content/inhabitants/inhabitant_rigs.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/navigation/navigation_service.hpp"
#include "game/rules/level_content.hpp"
#include "game/world/inhabitants/enemy_ai.hpp"

namespace content::inhabitants {

namespace {

using engine::GameObject;
using engine::Vec3;

// The wanted number is clamped into this range, so asking for 0 units still gives 4 and asking for
// 10 gives 6.
constexpr int kMinEnemies = 4;
constexpr int kMaxEnemies = 6;
constexpr float kPushForce = 800.0f;
constexpr float kPassingOffset = 1.2f;
// A walker starts no nearer than this to a spawn point.
constexpr float kStartClearance = 8.0f;

// Distance across the ground from p to the segment a-b; height is ignored. p is projected onto the
// line and t is held to 0..1 so that the nearest point stays on the segment. For a (0, 0), b (10,
// 0) and p (4, 3), t is 40 / 100 = 0.4, the nearest point is (4, 0) and the distance is 3.
float distanceToSegment(const Vec3& a, const Vec3& b, const Vec3& p) {
    const engine::Vec2 a2(a.x, a.z), b2(b.x, b.z), p2(p.x, p.z);
    const engine::Vec2 ab = b2 - a2;
    const float len2 = glm::dot(ab, ab);
    // Two equal waypoints give a segment of no length; t = 0 then measures to a instead of
    // dividing by zero.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p2 - a2, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(a2 + ab * t, p2);
}

// The loop moved sideways by `by` (to the right of its direction of travel).
std::vector<Vec3> offsetLoop(const std::vector<Vec3>& loop, float by) {
    const std::size_t n = loop.size();
    std::vector<Vec3> out = loop;
    // With fewer than three points the previous and the next neighbour are the same point, so
    // there is no direction of travel to move across.
    if (n < 3) return out;
    for (std::size_t i = 0; i < n; ++i) {
        // The direction at a waypoint runs from its previous to its next neighbour, wrapping at
        // both ends. It is read from the untouched input, so points already moved do not bend the
        // ones after them.
        const Vec3 d = loop[(i + 1) % n] - loop[(i + n - 1) % n];
        const float len = glm::length(engine::Vec2(d.x, d.z));
        // (d.z, -d.x) is d turned a quarter to the right: travel along +z moves the point towards
        // +x. A point halfway along a side moves by the full amount, while a square's corner moves
        // along its diagonal, so 1.2 m there shifts it only about 0.85 m along each axis. Where
        // both neighbours coincide the point stays put.
        if (len > 1e-4f) out[i] += Vec3(d.z, 0, -d.x) / len * by;
    }
    return out;
}

// Makes one parent with a child per point, in order. The child index is the waypoint index, which
// addPedestrians relies on when it picks a walker's first waypoint. An empty list gives a parent
// without children.
GameObject& waypoints(engine::Scene& s, const std::string& name, const std::vector<Vec3>& points) {
    GameObject& parent = s.createObject(name);
    for (std::size_t i = 0; i < points.size(); ++i)
        s.createObject("Waypoint" + std::to_string(i), &parent).transform().setPosition(points[i]);
    return parent;
}

// Adds an inactive object under root and puts it in the given list. What counts is its name, which
// is that of the victim or kind it stands for.
GameObject& marker(engine::Scene& s, GameObject& root, const std::string& name,
                   game::MarkerList& into) {
    GameObject& m = s.createObject(name, &root);
    m.setActive(false);
    into.emplace_back(m);
    return m;
}

// The kinds of one city. addAnimals builds them in the order of `kinds`, and populateCity makes
// one marker for each entry of the two marker lists, so a new kind belongs in `kinds` and in one
// of those lists.
struct Fauna {
    std::vector<AnimalKind> kinds;
    // Which kinds count for the animals markers, which for the Dinos markers.
    std::vector<AnimalKind> animalMarkers, dinoMarkers;
};

Fauna faunaOf(CityPaths::Fauna f) {
    if (f == CityPaths::Fauna::Farm)
        return {{AnimalKind::Cow, AnimalKind::Sheep, AnimalKind::Pig},
                {AnimalKind::Cow, AnimalKind::Sheep, AnimalKind::Pig},
                {}};
    return {{AnimalKind::Raptor, AnimalKind::Dog}, {AnimalKind::Dog}, {AnimalKind::Raptor}};
}

// Measured across x and z only, and strictly: a point exactly at the clearance is far enough.
// Without spawn points the answer is false.
bool nearSpawn(const CityPaths& paths, const Vec3& p, float clearance) {
    return std::any_of(paths.spawnPoints.begin(), paths.spawnPoints.end(), [&](const Vec3& s) {
        return glm::distance(engine::Vec2(s.x, s.z), engine::Vec2(p.x, p.z)) < clearance;
    });
}

void addPedestrians(engine::Scene& s, const CityPaths& paths, const PopulationCounts& counts,
                    std::mt19937& rng, Population& pop) {
    const int loops = static_cast<int>(paths.sidewalkLoops.size());
    if (counts.pedestrians > 0 && loops == 0) {
        engine::log().error("the city has no sidewalk loops: no pedestrians walk it");
        return;
    }
    // Each loop is walked both ways.
    std::vector<GameObject*> routes;
    for (int k = 0; k < loops; ++k) {
        std::vector<Vec3> loop = paths.sidewalkLoops[static_cast<std::size_t>(k)];
        // The forward and the back route of a loop stand next to each other in the list, so
        // pedestrians dealt out by index alternate between the two directions.
        routes.push_back(&waypoints(s, "SidewalkLoop" + std::to_string(k) + "Forward", loop));
        // Walked back a little to the side, so the two ways pass rather than meet head-on.
        loop = offsetLoop(loop, kPassingOffset);
        // Reversed after the shift, not before: offsetLoop moves to the right of the direction of
        // travel, so the other order would put the way back on the opposite side of the loop.
        std::reverse(loop.begin(), loop.end());
        routes.push_back(&waypoints(s, "SidewalkLoop" + std::to_string(k) + "Back", loop));
    }
    const int nRoutes = static_cast<int>(routes.size());
    // Rounded up, so it is the number of walkers on the fullest route: 60 pedestrians on 8 routes
    // give 67 / 8 = 8.
    const int perRoute = (counts.pedestrians + nRoutes - 1) / nRoutes;
    // Keeps a walker's start off the waypoints themselves, in the inner part of the stretch
    // between two of them.
    std::uniform_real_distribution<float> along(0.1f, 0.9f);
    for (int i = 0; i < counts.pedestrians; ++i) {
        GameObject& route = *routes[static_cast<std::size_t>(i % nRoutes)];
        const int n = route.transform().childCount();
        if (n == 0) continue;
        const int slot = i / nRoutes;
        // Spreads the walkers of one route evenly over its waypoints. With 8 waypoints and 8
        // walkers per route, slot 0 heads for waypoint 1, slot 3 for 4, and slot 7 wraps round to
        // 0.
        int next = (slot * n / std::max(perRoute, 1) + 1) % n;
        Vec3 at{0.0f};
        // Nobody starts under the creature's feet: further along the route if need be.
        for (int tries = 0; tries < n; ++tries) {
            // The start lies on the stretch that ends at `next`, so the walker sets off along the
            // route and not back across it.
            const Vec3 a = route.transform().getChild((next + n - 1) % n)->position();
            const Vec3 b = route.transform().getChild(next)->position();
            at = glm::mix(a, b, along(rng));
            // The loop must leave before `next` moves on, or the walker would head for a waypoint
            // beyond the stretch it stands on. The last try is taken even when it is near a spawn
            // point, so the pedestrian is still built.
            if (!nearSpawn(paths, at, kStartClearance) || tries == n - 1) break;
            next = (next + 1) % n;
        }
        WalkerSetup setup;
        setup.female = i % 2 == 1;
        setup.variant = i;
        setup.position = at;
        setup.movingPoints = &route;
        setup.firstWaypoint = next;
        setup.number = i / 2;
        Pedestrian p = buildPedestrian(s, setup);
        pop.pedestrians.push_back(p.walker);
        pop.ragdolls.push_back(p.ragdoll);
    }
}

// Deals the animals out over the areas in turn. Each animal tries up to 16 random places in its
// area and is left out when all of them are too near a spawn point, so pop.animals can be shorter
// than the count asked for.
void addAnimals(engine::Scene& s, const CityPaths& paths, const PopulationCounts& counts,
                std::mt19937& rng, Population& pop) {
    const int areas = static_cast<int>(paths.animalAreas.size());
    if (counts.animals > 0 && areas == 0) {
        engine::log().error("the city has no animal areas: no animals live in it");
        return;
    }
    const Fauna fauna = faunaOf(paths.fauna);
    std::vector<GameObject*> walks;
    for (int a = 0; a < areas; ++a) {
        const CityPaths::Area& area = paths.animalAreas[static_cast<std::size_t>(a)];
        // The walk keeps 1 m inside the edge of the area: a half size of 5 gives a rectangle of
        // half size 4. The floor of 0.5 keeps a very small area from turning the rectangle inside
        // out.
        const float x = std::max(area.halfX - 1.0f, 0.5f), z = std::max(area.halfZ - 1.0f, 0.5f);
        const Vec3 c = area.centre;
        walks.push_back(&waypoints(
            s, "AnimalWalk" + std::to_string(a),
            {c + Vec3(-x, 0, -z), c + Vec3(x, 0, -z), c + Vec3(x, 0, z), c + Vec3(-x, 0, z)}));
    }
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> yaw(0.0f, 360.0f);
    const int kinds = static_cast<int>(fauna.kinds.size());
    for (int i = 0; i < counts.animals; ++i) {
        const int a = i % areas;
        const CityPaths::Area& area = paths.animalAreas[static_cast<std::size_t>(a)];
        Vec3 at = area.centre;
        bool placed = false;
        for (int attempt = 0; attempt < 16 && !placed; ++attempt) {
            at = area.centre + Vec3(unit(rng) * area.halfX, 0, unit(rng) * area.halfZ);
            placed = !nearSpawn(paths, at, counts.spawnClearance);
        }
        if (!placed) {
            engine::log().warn("animal area {} lies on a spawn point; an animal is left out", a);
            continue;
        }
        AnimalSetup setup;
        // The kind changes with each animal, the sex and the coat only after a full turn of the
        // kinds. On the farm, animals 0 to 2 are a male cow, sheep and pig with variant 0, and
        // animals 3 to 5 are female with variant 1.
        setup.kind = fauna.kinds[static_cast<std::size_t>(i % kinds)];
        setup.female = (i / kinds) % 2 == 1;
        setup.position = at;
        setup.yawDegrees = yaw(rng);
        setup.variant = i / kinds;
        setup.number = i / kinds;
        if (counts.walkingAnimals && i % 2 == 0)
            setup.movingPoints = walks[static_cast<std::size_t>(a)];
        pop.animals.push_back(&buildAnimal(s, setup));
    }
}

// Keeps the patrol loops that stay clear of the spawn points, then shares the units out over them.
// A loop is rejected whole, since a unit walks all of it.
void addEnemies(engine::Scene& s, const CityPaths& paths, const PopulationCounts& counts,
                Population& pop) {
    std::vector<std::vector<GameObject*>> usable;
    for (std::size_t k = 0; k < paths.patrolLoops.size(); ++k) {
        const auto& loop = paths.patrolLoops[k];
        // A patrol needs two points to go between; a shorter loop is dropped without a warning.
        bool clear = loop.size() >= 2;
        for (std::size_t j = 0; j < paths.spawnPoints.size() && clear; ++j)
            if (distanceToLoop(loop, paths.spawnPoints[j]) < counts.spawnClearance) {
                engine::log().warn(
                    "patrol loop {} passes within {} m of spawn point {}: no unit walks it", k,
                    counts.spawnClearance, j);
                clear = false;
            }
        // Waypoint objects are made only for loops that are used, but the name keeps the loop's
        // index in the city's list, so the numbers may have gaps.
        if (!clear) continue;
        GameObject& parent = waypoints(s, "PatrolLoop" + std::to_string(k), loop);
        std::vector<GameObject*> points;
        for (engine::Transform* t : parent.transform().children())
            points.push_back(&t->gameObject());
        usable.push_back(std::move(points));
    }
    if (usable.empty()) {
        engine::log().error("the city has no patrol loop clear of its spawn points: no enemies");
        return;
    }
    const int count = std::clamp(counts.enemies, kMinEnemies, kMaxEnemies);
    const int loops = static_cast<int>(usable.size());
    const int perLoop = (count + loops - 1) / loops;
    for (int e = 0; e < count; ++e) {
        const auto& loop = usable[static_cast<std::size_t>(e % loops)];
        const int n = static_cast<int>(loop.size());
        // Units sharing a loop start spaced along it. With 5 units on 2 loops of 12 points perLoop
        // is 3, so units 0, 2 and 4 start at waypoints 0, 4 and 8. e / loops stays below perLoop,
        // which keeps the index inside the loop.
        const int first = (e / loops) * n / perLoop;
        GameObject& unit = buildEnemyUnit(s, "EnemyUnit" + std::to_string(e), loop, first);
        // Used without a null test: buildEnemyUnit has to give the unit its EnemyAI.
        auto* ai = unit.getComponent<game::EnemyAI>();
        ai->animals = pop.animalMarkers;
        ai->Pedestrians = pop.pedestrianMarkers;
        ai->Dinos = pop.dinoMarkers;
        pop.enemies.push_back(&unit);
    }
}

}  // namespace

// Takes the smallest distance over the segments, including the closing one from the last point to
// the first. An empty loop is infinitely far away, so no clearance rejects it; a single point is
// measured as a point.
float distanceToLoop(const std::vector<Vec3>& loop, const Vec3& point) {
    if (loop.empty()) return std::numeric_limits<float>::infinity();
    float best = glm::distance(engine::Vec2(loop[0].x, loop[0].z), engine::Vec2(point.x, point.z));
    for (std::size_t i = 0; i < loop.size(); ++i)
        best = std::min(best, distanceToSegment(loop[i], loop[(i + 1) % loop.size()], point));
    return best;
}

Population populateCity(engine::Scene& s, const CityPaths& paths, std::uint32_t seed,
                        const PopulationCounts& counts) {
    std::mt19937 rng(seed);
    // Holds plain pointers to the objects built here, so it is of use only as long as they exist
    // in the scene.
    Population pop;
    pop.markers = &s.createObject("Markers");
    marker(s, *pop.markers, "Man", pop.pedestrianMarkers);
    marker(s, *pop.markers, "Woman", pop.pedestrianMarkers);
    const Fauna fauna = faunaOf(paths.fauna);
    for (AnimalKind k : fauna.animalMarkers)
        marker(s, *pop.markers, animalLook(k).name, pop.animalMarkers);
    for (AnimalKind k : fauna.dinoMarkers)
        marker(s, *pop.markers, animalLook(k).name, pop.dinoMarkers);

    // Every walker at most, before the first of them joins the crowd.
    if (auto* navigation = s.engine().service<engine::NavigationService>())
        navigation->reserve(std::max(0, counts.pedestrians) + std::max(0, counts.animals) +
                            kMaxEnemies);
    // The order is part of the result: both steps draw from the same generator, so swapping them
    // gives another city for the same seed.
    addPedestrians(s, paths, counts, rng, pop);
    addAnimals(s, paths, counts, rng, pop);
    addEnemies(s, paths, counts, pop);
    return pop;
}

// Call it after populateCity and once per creature: a second call would add another marker of the
// same name to each enemy unit's Players. Without a markers object the creature still gets its
// eater, but the enemy units get no marker for it.
game::VictimEater& attachEater(engine::Scene& s, GameObject& creature, Population& pop) {
    auto& eater = creature.addComponent<game::VictimEater>();
    eater.forcedirection = game::VictimEater::ForceDirection::Up_Farward;
    eater.pushForce = kPushForce;
    eater.animals = pop.animalMarkers;
    eater.Pedestrians = pop.pedestrianMarkers;
    eater.Dinos = pop.dinoMarkers;
    if (pop.markers) {
        GameObject& m = s.createObject(creature.name(), pop.markers);
        m.setActive(false);
        for (GameObject* unit : pop.enemies)
            if (auto* ai = unit->getComponent<game::EnemyAI>()) ai->Players.emplace_back(m);
    }
    return eater;
}

// Holders without a LevelContent are passed over like null ones, and so are empty entries among a
// holder's Players.
void attachEaters(engine::Scene& s, std::initializer_list<GameObject*> holders, Population& pop) {
    for (GameObject* holderObject : holders) {
        auto* holder = holderObject ? holderObject->getComponent<game::LevelContent>() : nullptr;
        if (!holder) continue;
        for (const auto& creature : holder->Players)
            if (creature) attachEater(s, *creature, pop);
    }
}

}  // namespace content::inhabitants
