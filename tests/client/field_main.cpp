// A generated field of props for measuring the window client: a ground, a sun, a camera and
// N boxes, cylinders and spheres in a few colours. Engine and client only.
//   client_field [--props N] [--frames N] [--screenshot FILE] [--overlay] [--ui]
//                [--sight clear|blocked|unfaded]
// With --ui a canvas shows one of each kind of element the painter draws differently, at
// known places (see client_window_test.cpp). With --sight the field is a grey ground with a
// green creature in the middle of the view, lit from behind on the left so that its shadow falls
// to the right; "blocked" stands a red building between camera and creature, "unfaded" the same
// with no subject named for the camera (nothing fades).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "client/app.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_registry.hpp"
#include "engine/ui/widgets.hpp"

namespace {

engine::RectTransform& element(engine::Scene& s, engine::GameObject& parent, const char* name,
                               engine::Vec2 lowerLeft, engine::Vec2 size) {
    engine::GameObject& o = s.createObject(name, &parent);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.setAnchors({0, 0}, {0, 0});
    rt.pivot = {0, 0};
    rt.sizeDelta = size;
    rt.setAnchoredPosition(lowerLeft);
    return rt;
}

// In reference pixels (1920 x 1080, y up); at 1280 x 720 everything is two thirds as large.
void addPainterSamples(engine::Scene& s) {
    engine::GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    // A 2 x 1 picture, red on the left and blue on the right, tinted white.
    auto picture = std::make_shared<engine::Sprite>();
    picture->width = 2;
    picture->height = 1;
    picture->rgba = {255, 0, 0, 255, 0, 0, 255, 255};
    auto& pic = element(s, canvas, "Picture", {60, 600}, {300, 300})
                    .gameObject()
                    .addComponent<engine::Image>();
    pic.sprite = picture;
    // A yellow disc sweep filled to a quarter (the upper-right quarter: from the top, clockwise).
    auto& radial = element(s, canvas, "Radial", {480, 600}, {300, 300})
                       .gameObject()
                       .addComponent<engine::Image>();
    radial.color = {1, 1, 0, 1};
    radial.fillMethod = engine::FillMethod::Radial;
    radial.fillOrigin = engine::FillOrigin::Top;
    radial.setFillAmount(0.25f);
    // A red button that cannot be used: drawn grey.
    engine::GameObject& off = element(s, canvas, "Off", {900, 600}, {300, 300}).gameObject();
    off.addComponent<engine::Image>().color = {1, 0, 0, 1};
    off.addComponent<engine::Button>().interactable = false;
    // A slider at 0.5 with no fill element of its own: the painter fills its left half.
    auto& slider = element(s, canvas, "Slider", {1320, 600}, {300, 300})
                       .gameObject()
                       .addComponent<engine::Slider>();
    slider.setValue(0.5f);
}

// The creature stands at the origin; the camera looks at it from -z, so +x is to the right.
int sightScene(engine::Engine& engine, client::AppOptions options, const std::string& sight) {
    using engine::PrimitiveShape;
    engine::Scene& scene = engine.createEmptyScene("Sight");
    engine::GameObject& ground = scene.createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.transform().setLocalScale({200, 1, 200});
    ground.addComponent<engine::MeshRenderer>(engine::primitiveMesh(PrimitiveShape::Box),
                                              engine::Color{0.7f, 0.7f, 0.7f, 1});
    engine::GameObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({35, 60, 0});
    sun.addComponent<engine::Light>();
    engine::GameObject& creature = scene.createObject("Creature");
    creature.transform().setPosition({0, 1.5f, 0});
    creature.transform().setLocalScale(engine::Vec3(1.5f));
    creature.addComponent<engine::MeshRenderer>(engine::primitiveMesh(PrimitiveShape::Capsule),
                                                engine::Color{0.2f, 0.75f, 0.2f, 1});
    if (sight != "clear") {
        engine::GameObject& building = scene.createObject("Building");
        building.transform().setPosition({0, 4, -5});
        building.transform().setLocalScale({6, 8, 2});
        building
            .addComponent<engine::MeshRenderer>(engine::primitiveMesh(PrimitiveShape::Box),
                                                engine::Color{0.85f, 0.2f, 0.15f, 1})
            .setSurface(engine::Surface::Windows);
    }
    engine::GameObject& eye = scene.createObject("Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 6, -11});
    eye.transform().lookAt(engine::Vec3{0, 1.5f, 0});
    auto& camera = eye.addComponent<engine::Camera>();
    camera.farClipPlane = 200.0f;
    if (sight != "unfaded") camera.subject = engine::Vec3{0, 1.5f, 0};
    return client::App(engine, std::move(options)).run(std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    int props = 5000;
    bool ui = false;
    std::string sight;
    client::AppOptions options;
    options.frames = 300;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--overlay")
            options.overlay = true;
        else if (a == "--ui")
            ui = true;
        else if (a == "--props" && more)
            props = std::atoi(argv[++i]);
        else if (a == "--frames" && more)
            options.frames = std::atoll(argv[++i]);
        else if (a == "--screenshot" && more)
            options.screenshot = argv[++i];
        else if (a == "--sight" && more)
            sight = argv[++i];
    }
    engine::Engine engine;
    engine.addService<engine::RenderWorld>();
    engine.addService<engine::UiRegistry>();
    engine.addService<engine::UiInput>(engine);
    engine.addService<engine::Input>(engine);
    if (!sight.empty()) return sightScene(engine, options, sight);
    engine::Scene& scene = engine.createEmptyScene("Field");

    using engine::PrimitiveShape;
    engine::GameObject& ground = scene.createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.transform().setLocalScale({400, 1, 400});
    ground.addComponent<engine::MeshRenderer>(engine::primitiveMesh(PrimitiveShape::Box),
                                              engine::Color{0.45f, 0.55f, 0.35f, 1});
    engine::GameObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({50, 30, 0});
    sun.addComponent<engine::Light>();
    engine::GameObject& eye = scene.createObject("Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 30, -80});
    eye.transform().lookAt(engine::Vec3{0, 0, 20});
    eye.addComponent<engine::Camera>().farClipPlane = 300.0f;

    const PrimitiveShape shapes[] = {PrimitiveShape::Box, PrimitiveShape::Cylinder,
                                     PrimitiveShape::Sphere};
    const engine::Color colors[] = {
        {0.8f, 0.3f, 0.2f, 1}, {0.3f, 0.5f, 0.8f, 1}, {0.9f, 0.8f, 0.3f, 1}, {0.6f, 0.6f, 0.6f, 1}};
    // A square grid around the origin, in front of the camera.
    const int side =
        std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(props)))));
    for (int i = 0; i < props; ++i) {
        engine::GameObject& p = scene.createObject("Prop");
        const float x = static_cast<float>(i % side - side / 2) * 2.5f;
        const float z = static_cast<float>(i / side - side / 2) * 2.5f;
        p.transform().setPosition({x, 0.5f, z});
        p.transform().setEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
        p.addComponent<engine::MeshRenderer>(engine::primitiveMesh(shapes[i % 3]),
                                             colors[(i / 3) % 4]);
    }
    if (ui) addPainterSamples(scene);
    return client::App(engine, options).run(std::cout, std::cerr);
}
