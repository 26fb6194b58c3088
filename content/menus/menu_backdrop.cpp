/*
 * Builds the scenery behind a menu from scaled boxes, a light and a camera, and returns plain
 * pointers to the camera and both cities. The scene holds the objects, so the pointers do not own
 * them. The two skylines share one layout and start with just the toon one active; a caller that
 * swaps them has to switch both. The camera pose is a default that a caller may replace
 * afterwards.
 */
#include "content/menus/menu_backdrop.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/frontend/setting_panel.hpp"

namespace content::menus {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// The position is the centre of the box, so a box standing on the ground needs y at half its
// height. A null parent is used for an object outside any group.
GameObject& block(engine::Scene& s, GameObject* parent, const std::string& name, Vec3 at, Vec3 size,
                  Color color) {
    GameObject& o = s.createObject(name, parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(size);
    o.addComponent<engine::MeshRenderer>(engine::primitiveMesh(engine::PrimitiveShape::Box), color);
    return o;
}

GameObject& skyline(engine::Scene& s, const char* name, bool toon) {
    GameObject& city = s.createObject(name);
    const Color toonColours[] = {{0.95f, 0.55f, 0.45f, 1},
                                 {0.5f, 0.75f, 0.95f, 1},
                                 {0.98f, 0.85f, 0.4f, 1},
                                 {0.6f, 0.85f, 0.55f, 1}};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 14; ++i) {
            // Fixed pseudo-random heights: the same skyline every time.
            const int h = (i * 7 + row * 5) % 9;
            const float height = 4.0f + 2.5f * static_cast<float>(h);
            // Buildings 6 wide stand 9 apart, leaving gaps of 3; each row further back shifts by
            // 3, so it shows through the gaps in front.
            const float x = -60.0f + 9.0f * static_cast<float>(i) + 3.0f * static_cast<float>(row);
            const float z = 30.0f + 14.0f * static_cast<float>(row);
            const float grey = 0.35f + 0.06f * static_cast<float>(h % 4);
            const Color c = toon ? toonColours[(i + row) % 4] : Color{grey, grey, grey + 0.04f, 1};
            block(s, &city, "Building" + std::to_string(row * 14 + i), {x, height * 0.5f, z},
                  {6.0f, height, 6.0f}, c);
        }
    return city;
}

}  // namespace

Backdrop buildBackdrop(engine::Scene& s) {
    Backdrop b;
    // One unit thick and centred at -0.5, which puts the top face at y 0, where the buildings
    // stand.
    block(s, nullptr, "Ground", {0, -0.5f, 20}, {400, 1, 400}, {0.36f, 0.5f, 0.32f, 1});
    b.toonCity = &skyline(s, "ToonCity", true);
    b.urbanCity = &skyline(s, "UrbanCity", false);
    // Both cities fill the same places, so with both active their boxes would overlap.
    b.urbanCity->setActive(false);

    GameObject& sun = s.createObject("Sun");
    sun.transform().setEulerAngles({50, -30, 0});
    sun.addComponent<engine::Light>();

    GameObject& cam = s.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setLocalPosition({0, 3, -10});
    cam.transform().setLocalEulerAngles({8, 0, 0});
    auto& camera = cam.addComponent<engine::Camera>();
    camera.farClipPlane = 400.0f;
    cam.addComponent<game::camera_quality_set>().cam = camera;
    b.camera = &cam;
    return b;
}

}  // namespace content::menus
