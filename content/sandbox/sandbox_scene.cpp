/*
 * Builds a test level in code: world first, then ten spawn points, then the level rig, which needs
 * those spawn points. With no mission here, the rig's briefing is switched off afterwards.
 * registerScene enters build in the scene list under the sandbox's number and name.
 */
#include "content/sandbox/sandbox_scene.hpp"

#include "content/layers.hpp"
#include "content/level/level_rig.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/screens/hud/controls_card.hpp"
#include "game/screens/hud/mission_briefing.hpp"
#include "game/state/saved_keys.hpp"

namespace content::sandbox {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vec3;

// The box mesh has sides of 1, so the scale is the size in metres. Only blocks marked as ground
// get the ground tag and layer; the walls collide but carry neither.
GameObject& block(engine::Scene& s, const char* name, const Vec3& centre, const Vec3& size,
                  Color color, bool ground) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(centre);
    o.transform().setLocalScale(size);
    o.addComponent<engine::MeshRenderer>(engine::primitiveMesh(PrimitiveShape::Box), color);
    o.addComponent<engine::BoxCollider>();
    if (ground) {
        o.setTag("Ground");
        o.setLayer(kGroundLayer);
    }
    return o;
}

void buildWorld(engine::Scene& s) {
    // Top of the ground at y = 0.
    block(s, "Ground", {0, -0.5f, 0}, {200, 1, 200}, {0.45f, 0.55f, 0.35f, 1}, true);
    block(s, "WallNorth", {0, 1.5f, 30}, {40, 3, 1}, {0.7f, 0.65f, 0.6f, 1}, false);
    block(s, "WallEast", {30, 1.5f, 0}, {1, 3, 40}, {0.7f, 0.65f, 0.6f, 1}, false);
    // A ledge 2 m high with its edge at z = -10, and a ramp up to it.
    block(s, "Ledge", {0, 1, -20}, {20, 2, 20}, {0.6f, 0.6f, 0.65f, 1}, true);
    GameObject& ramp = block(s, "Ramp", {-15, 1, -5}, {6, 0.5f, 10}, {0.6f, 0.5f, 0.4f, 1}, true);
    ramp.transform().setEulerAngles({-11.5f, 0, 0});
}

}  // namespace

void build(engine::Scene& s) {
    chooseDefaults(s, game::keys::ENV2);
    buildWorld(s);
    std::vector<GameObject*> spawns;
    for (int level = 1; level <= 10; ++level) {
        GameObject& p = s.createObject("SpawnPoint" + std::to_string(level));
        // Level 1 stands at x = -20 and level 10 at x = 16, in steps of 4 on the ground's surface.
        p.transform().setPosition({-20.0f + 4.0f * static_cast<float>(level - 1), 0.0f, 5.0f});
        // Kept in level order: index 0 is level 1.
        spawns.push_back(&p);
    }

    LevelRig rig = buildLevelRig(s, spawns);
    // The sandbox has no mission: the mission panel is left out, the controls show at once.
    game::MissionBriefing* statement = rig.hud.dialogs.statement;
    statement->gameObject().setActive(false);
    // The panel is an object of its own and may be unset, so it is checked and switched off
    // separately.
    if (engine::GameObject* panel = statement->statementPanel.get()) panel->setActive(false);
    rig.hud.dialogs.controlsCard->showOnFirstStart = false;
}

void registerScene(engine::SceneList& list) {
    list.add(kNumber, kName, build);
}

}  // namespace content::sandbox
