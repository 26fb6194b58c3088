#pragma once
// The inhabitants as scene objects: walking pedestrians with their ragdolls, animals (walking
// or only pushed) and enemy units on their patrols.
#include <string>
#include <vector>

#include "content/inhabitants/inhabitant_look.hpp"
#include "engine/core/scene.hpp"

namespace content::inhabitants {

// Where a pedestrian stands, how it looks and the route it walks.
struct WalkerSetup {
    bool female = false;
    int variant = 0;
    engine::Vec3 position{0.0f};
    // Parent of the waypoints, and the waypoint it heads for first.
    engine::GameObject* movingPoints = nullptr;
    int firstWaypoint = 0;
    float lookRadius = 14.0f;
    float soundDelay = 3.0f;
};

struct Pedestrian {
    engine::GameObject* walker = nullptr;
    engine::GameObject* ragdoll = nullptr;
};

// A man ("Man", tag "Male") or a woman ("Woman", tag "Female") with NavMeshMovement and a
// jointed ragdoll of the same look, inactive until the walker dies.
Pedestrian buildPedestrian(engine::Scene& scene, const WalkerSetup& setup);

// The ragdoll alone: seven bone bodies joined by cone-twist joints (spine, head, arms) and
// hinges (legs), kinematic until it is ragdolled; RagdollHelper and RagdollThrow on its root.
engine::GameObject& buildRagdoll(engine::Scene& scene, const PersonLook& look,
                                 const std::string& name);

// Where an animal stands, its kind and coat, and whether it walks.
struct AnimalSetup {
    AnimalKind kind = AnimalKind::Cow;
    bool female = false;
    engine::Vec3 position{0.0f};
    float yawDegrees = 0.0f;
    // With waypoints it walks (and vanishes when eaten, like a pedestrian); without, it stands
    // and is only pushed.
    engine::GameObject* movingPoints = nullptr;
    // Picks the coat.
    int variant = 0;
};
engine::GameObject& buildAnimal(engine::Scene& scene, const AnimalSetup& setup);

// An enemy unit (tag "Enemy") on a looping patrol, starting at waypoint `first`, with its own
// inactive camera drawn over the main one.
engine::GameObject& buildEnemyUnit(engine::Scene& scene, const std::string& name,
                                   const std::vector<engine::GameObject*>& patrol, int first);

}  // namespace content::inhabitants
