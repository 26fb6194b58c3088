#pragma once
// A camera: how the scene is seen from its object. View space looks along the object's +z with
// +x right and +y up (the engine's convention); the client draws the enabled cameras in
// increasing depth.
#include <optional>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/color.hpp"

namespace engine {

class Engine;
class RenderWorld;

enum class CameraClear {
    SolidColor,  // fill with backgroundColor (the sky) first
    DepthOnly,   // draw over what earlier cameras drew
};
const EnumNames& enumNames(CameraClear);

class Camera : public Behaviour {
  public:
    const CallTable& callTable() const override;
    ~Camera() override;

    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    // The view distance; the settings shorten it on slow devices.
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.53f, 0.72f, 0.90f, 1.0f};
    CameraClear clearFlags = CameraClear::SolidColor;
    float depth = 0.0f;
    // The part of the window it draws into, as fractions from the lower-left corner: a small
    // live view (a picture on a menu card) over the main one. Clamped to the window.
    Vec2 viewportPosition{0.0f};
    Vec2 viewportSize{1.0f};
    // Whether the sun's shadows are drawn in this view (a small picture can do without, and
    // spare the frame a shadow pass).
    bool shadows = true;
    // What must stay in sight (the creature): buildings between it and the camera fade out.
    // The follow camera sets it each frame.
    std::optional<Vec3> subject;

    // The enabled camera on an active object tagged "MainCamera" in the loaded scenes, in
    // creation order, or null. Scans the scenes: game code fetches it once and keeps it.
    static Camera* main(const Engine& engine);

    // World to view: the object's pose without its scale.
    Mat4 viewMatrix() const;
    // Whether any of a sphere may show in this camera's view on a screen of `aspect` (width /
    // height; 0 or less when no window says: taken as a wide 2:1). Errs towards yes.
    bool mayShow(const Vec3& centre, float radius, float aspect) const;
    // View to clip space (OpenGL depth -1..1) for a width / height ratio. Bad values (a far
    // plane not beyond the near one, a zero field of view) are nudged to the nearest usable.
    Mat4 projectionMatrix(float aspect) const;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class RenderWorld;
    RenderWorld* world_ = nullptr;
};

}  // namespace engine
