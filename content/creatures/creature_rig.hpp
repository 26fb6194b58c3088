#pragma once
// Playable creatures. The body (tag "Player") carries the rigid body, the animator, the
// controller and the input; its children, in this order: the model (child 0: every visible
// part on a small skeleton of rigid joints, posed each frame from the animator, with the head
// "Head" and the tail "Tail" inside it, the parts that strike buildings), the success effect
// (child 1, shown when a level is won), the attack hit volume, the point where attack effects
// appear, the hammer-punch point and the fire-breath effect.
#include <string>

#include "engine/core/asset_library.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/color.hpp"
#include "game/state/family.hpp"

namespace content {

// How a creature's skin is patterned.
enum class SkinPattern { Plain, Stripes, Spots, Bands };

struct CreatureLook {
    std::string name;
    // What the shop calls it.
    std::string title;
    engine::Color body;
    engine::Color head;
    // Body length along the creature's forward axis, before the level's scale.
    float length = 1.6f;
    // Underside (belly, chest, muzzle).
    engine::Color belly{0.92f, 0.84f, 0.64f, 1};
    // Spikes, horns, crest and pattern.
    engine::Color accent{0.85f, 0.45f, 0.2f, 1};
    // Size of the model (not of its colliders).
    float size = 1.0f;
    // Spikes along the back and tail, 0 for none.
    int spikes = 0;
    bool horns = false;
    bool crest = false;
    SkinPattern pattern = SkinPattern::Plain;
};

// Builds one creature, inactive, as the level content holders expect them.
engine::GameObject& buildCreature(engine::Scene& scene, game::Family family,
                                  const CreatureLook& look);

// The ten looks of each family, told apart at a glance; index wraps.
CreatureLook defaultLook(game::Family family, int index);

// The blows' effects the creatures spawn ("AttackEffect", "HammerPunch"), by name for scene
// files.
void addCreaturePrefabs(engine::AssetLibrary& assets);
inline constexpr int kLooksPerFamily = 10;

}  // namespace content
