#pragma once
// The 3D behind the menus: a sky camera, a sun and a street of each city, cut from the cities'
// own plans and built from the same models (looks only: nothing breaks or moves). Each street
// runs along x at z = kStreetZ, its far side's houses or towers behind it; the showroom stands
// in front of it at z = 0 and the camera looks on from -z.
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"

namespace content::menus {

inline constexpr float kStreetZ = 20.0f;
// Where the city not in view waits, out of the main camera's reach (its card's camera still
// sees it).
inline constexpr engine::Vec3 kAside{1000.0f, 0.0f, 0.0f};

// The models of one city's street (the toon town's when `brightTown`) below `root`.
void addStreetModels(engine::Scene& scene, engine::GameObject& root, bool brightTown);

// Keeps the city saved as chosen ("ENV2" for the urban one, else the toon town) at the origin
// and the other one aside, both active.
class ChosenCityInView : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> toonCity;
    engine::Handle<engine::GameObject> urbanCity;
    void update() override;
    const engine::CallTable& callTable() const override;

  private:
    int shown_ = -1;
};

// On a UI element: a camera that draws into the element's rectangle while it shows (a live
// picture on a card). The element itself is left clear so the view shows through.
class LiveView : public engine::Behaviour {
  public:
    engine::Handle<engine::Camera> camera;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    const engine::CallTable& callTable() const override;
};

// On a camera: narrower windows than 16:9 widen the vertical field of view so the same width
// of the scene stays in sight (the creature beside the menu band stays on screen).
class KeepSceneWidth : public engine::Behaviour {
  public:
    // The field of view at 16:9.
    float wideFieldOfView = 60.0f;
    void start() override;
    void lateUpdate() override;
    const engine::CallTable& callTable() const override;
};

}  // namespace content::menus
