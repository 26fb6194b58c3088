#pragma once
// Populates a city: pedestrians walking the sidewalk loops both ways, animals in their areas
// (some walking, some only pushed), enemy units on the patrol loops, and the marker objects
// named like the victims that the creature's eating and the enemies' catches show. The city
// gives the paths; the navigation mesh under them is the city's.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "game/world/inhabitants/markers.hpp"
#include "game/world/inhabitants/victim_eater.hpp"

namespace content::inhabitants {

struct CityPaths {
    // Closed loops of waypoints on the pavements (at least 8 m between waypoints).
    std::vector<std::vector<engine::Vec3>> sidewalkLoops;
    // Closed loops on the streets for the enemy units.
    std::vector<std::vector<engine::Vec3>> patrolLoops;
    struct Area {
        engine::Vec3 centre{0.0f};
        // Half the size across x and z.
        float halfX = 5.0f, halfZ = 5.0f;
    };
    std::vector<Area> animalAreas;
    // The creature's spawn points: patrols and animals keep clear of them.
    std::vector<engine::Vec3> spawnPoints;
    // Farm animals in the first city, small dinosaurs and dogs in the second.
    enum class Fauna { Farm, DinosAndDogs };
    Fauna fauna = Fauna::Farm;
};

struct PopulationCounts {
    int pedestrians = 60;
    int animals = 24;
    // Clamped to 4..6 (fewer only when the city has no usable patrol loop).
    int enemies = 5;
    // Every second animal walks.
    bool walkingAnimals = true;
    // No patrol passes, and no animal stands, nearer than this to a spawn point.
    float spawnClearance = 12.0f;
};

struct Population {
    std::vector<engine::GameObject*> pedestrians, ragdolls, animals, enemies;
    // Marker arrays for VictimEater and EnemyAI.
    game::MarkerList animalMarkers, pedestrianMarkers, dinoMarkers;
    engine::GameObject* markers = nullptr;
};

Population populateCity(engine::Scene& scene, const CityPaths& paths, std::uint32_t seed,
                        const PopulationCounts& counts = {});

// Gives a creature its eating component over the population's markers, and every enemy unit a
// Players marker named like it.
game::VictimEater& attachEater(engine::Scene& scene, engine::GameObject& creature,
                               Population& population);

// Gives every playable creature of the three family holders (objects holding a
// LevelContent; null ones are skipped) its eating component.
void attachEaters(engine::Scene& scene, std::initializer_list<engine::GameObject*> holders,
                  Population& population);

// The shortest distance from `point` to the closed loop, across (x and z).
float distanceToLoop(const std::vector<engine::Vec3>& loop, const engine::Vec3& point);

}  // namespace content::inhabitants
