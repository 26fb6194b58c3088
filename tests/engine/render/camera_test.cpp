/*
 * Checks which camera counts as the main one, where its matrices put world points on screen, how
 * the world orders cameras and which spheres a view may show. Each test builds an engine of its
 * own and fills the active scene through one helper. The expected values follow from plane
 * distances and angles worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"

namespace engine {
namespace {

Camera& cameraOn(Scene& s, const char* name, const char* tag, GameObject* parent = nullptr) {
    GameObject& o = s.createObject(name, parent);
    o.setTag(tag);
    return o.addComponent<Camera>();
}

TEST(Camera, MainIsTheEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    Engine e;
    Scene& s = e.activeScene();
    cameraOn(s, "minimap", "Untagged");
    Camera& off = cameraOn(s, "off", "MainCamera");
    off.setEnabled(false);
    GameObject& hidden = s.createObject("hidden rig");
    hidden.setActive(false);
    Camera& underHidden = cameraOn(s, "under hidden", "MainCamera", &hidden);
    GameObject& tagged = s.createObject("tagged, no camera");
    tagged.setTag("MainCamera");
    // Each object so far misses one condition: the first camera has the wrong tag, the second is
    // disabled, the third is enabled but sits under an inactive parent, and the last object has
    // the tag without a camera.
    EXPECT_EQ(Camera::main(e), nullptr);

    Camera& game = cameraOn(s, "game", "MainCamera");
    EXPECT_EQ(Camera::main(e), &game);
    off.setEnabled(true);  // earlier in creation order
    EXPECT_EQ(Camera::main(e), &off);
    off.setEnabled(false);
    game.setEnabled(false);  // the completion camera switches the game camera off
    EXPECT_EQ(Camera::main(e), nullptr);
    hidden.setActive(true);
    EXPECT_EQ(Camera::main(e), &underHidden);
    e.destroy(hidden);
    // The frame between destroying and checking means the test does not ask for the camera to
    // vanish at once.
    e.frame(0.02f);
    EXPECT_EQ(Camera::main(e), nullptr);

    // One kept across scene switches still counts.
    game.setEnabled(true);
    e.dontDestroyOnLoad(game.gameObject());
    EXPECT_EQ(Camera::main(e), &game);
}

TEST(Camera, ProjectionLooksAlongForwardWithRightAndUpOnScreen) {
    Engine e;
    Camera& cam = cameraOn(e.activeScene(), "cam", "MainCamera");
    cam.nearClipPlane = 0.5f;
    cam.farClipPlane = 200.0f;
    cam.transform().setPosition({5, 0, 0});
    cam.transform().setEulerAngles({0, -90, 0});  // looking along -x
    const Mat4 vp = cam.projectionMatrix(16.0f / 9.0f) * cam.viewMatrix();
    auto ndc = [&](Vec3 world) {
        // Dividing by w turns clip coordinates into screen ones, where the visible range is -1 to
        // 1 on each axis.
        const Vec4 c = vp * Vec4(world, 1.0f);
        return Vec3(c) / c.w;
    };
    const Vec3 ahead = ndc({-5, 0, 0});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_GT(ahead.z, -1.0f);
    EXPECT_LT(ahead.z, 1.0f);
    // From x = 5 looking along -x, the near plane lies at 5 - 0.5 = 4.5 and the far plane at 5 -
    // 200 = -195. They must land on depths -1 and 1.
    EXPECT_NEAR(ndc({4.5f, 0, 0}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(ndc({-195, 0, 0}).z, 1.0f, 1e-4f);
    const Vec3 right = cam.transform().right();
    EXPECT_GT(ndc(Vec3(-5, 0, 0) + right).x, 0.0f);
    EXPECT_GT(ndc({-5, 1, 0}).y, 0.0f);

    // The settings quarter the view distance again and again; the matrix stays usable.
    cam.farClipPlane = 0.1f;
    // The far plane now lies in front of the near one (0.1 against 0.5) and the aspect is zero,
    // which a plain perspective formula would divide by.
    const Mat4 p = cam.projectionMatrix(0.0f);
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(p[k][j]));
}

TEST(Camera, TheWorldListsEnabledCamerasInDrawingOrder) {
    Engine e;
    RenderWorld& world = e.addService<RenderWorld>();
    Camera& game = cameraOn(e.activeScene(), "game", "MainCamera");
    Camera& orbit = cameraOn(e.activeScene(), "orbit", "Untagged");
    Camera& sky = cameraOn(e.activeScene(), "sky", "Untagged");
    orbit.depth = 1.0f;
    orbit.clearFlags = CameraClear::DepthOnly;
    sky.depth = -1.0f;
    EXPECT_EQ(world.camerasByDepth(), (std::vector<Camera*>{&sky, &game, &orbit}));
    game.setEnabled(false);
    // This list keeps creation order: orbit comes before sky although its depth is higher.
    EXPECT_EQ(world.cameras(), (std::vector<Camera*>{&orbit, &sky}));
}

TEST(Camera, MayShowASphereInsideTheViewOnTheScreensAspect) {
    Engine e;
    Camera& c = cameraOn(e.activeScene(), "eye", "MainCamera");
    c.fieldOfView = 60.0f;  // half 30 degrees up and down: tan 0.577
    c.nearClipPlane = 0.3f;
    c.farClipPlane = 100.0f;
    struct Case {
        const char* what;
        Vec3 centre;
        float radius, aspect;
        bool shows;
    };
    // The top edge at z = 50 is y = 50 * 0.577 = 28.9, so a centre at 29.3 is outside but a radius
    // of 1 reaches in. At 2:1 the side edge is x = 57.7, which takes in 56 but not 70.
    const Case cases[] = {
        {"straight ahead", {0, 0, 50}, 0.5f, 16.0f / 9.0f, true},
        {"behind", {0, 0, -5}, 0.5f, 16.0f / 9.0f, false},
        {"behind, but big enough to reach past the near plane", {0, 0, -1}, 2.0f, 1.0f, true},
        {"beyond the view distance", {0, 0, 103}, 2.0f, 1.0f, false},
        {"across the view distance", {0, 0, 101}, 2.0f, 1.0f, true},
        {"above the top edge", {0, 40, 50}, 1.0f, 16.0f / 9.0f, false},
        {"touching the top edge", {0, 29.3f, 50}, 1.0f, 16.0f / 9.0f, true},
        // Side half-angle at 16:9 is 45.8 degrees: x = 51.4 at z = 50.
        {"right of a 16:9 screen", {56, 0, 50}, 1.0f, 16.0f / 9.0f, false},
        {"right of a 16:9 screen, inside a 3:1 one", {56, 0, 50}, 1.0f, 3.0f, true},
        {"no aspect known: taken as 2:1", {56, 0, 50}, 1.0f, 0.0f, true},
        {"no aspect known, beyond 2:1", {70, 0, 50}, 1.0f, 0.0f, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.mayShow(k.centre, k.radius, k.aspect), k.shows) << k.what;
    // The view follows the camera's object.
    c.transform().setPosition({0, 0, 200});
    // Turned half round at z = 200, the camera looks along -z, so z = 150 is 50 ahead and z = 250
    // is 50 behind.
    c.transform().setEulerAngles({0, 180, 0});
    EXPECT_TRUE(c.mayShow({0, 0, 150}, 0.5f, 1.0f));
    EXPECT_FALSE(c.mayShow({0, 0, 250}, 0.5f, 1.0f));
}

}  // namespace
}  // namespace engine
