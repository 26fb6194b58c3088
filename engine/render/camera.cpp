/*
 * Turns the object's pose and the lens fields into view and projection matrices, finds the main
 * camera, and offers a quick sphere test for visibility. Enabling joins the RenderWorld service if
 * there is one; disabling and destruction leave again through world_ when it is set. The draw
 * snapshot copies the view matrix and lens fields from the cameras that world lists.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/render_world.hpp"

namespace engine {

Camera::~Camera() {
    if (world_) world_->remove(*this);
}

Camera* Camera::main(const Engine& engine) {
    for (const Scene* s : engine.loadedScenes())
        for (const auto& o : s->objects())
            if (o->activeInHierarchy() && o->compareTag("MainCamera"))
                for (const auto& c : o->components())
                    if (auto* cam = dynamic_cast<Camera*>(c); cam && cam->isActiveAndEnabled())
                        return cam;
    return nullptr;
}

Mat4 Camera::viewMatrix() const {
    const Transform& t = gameObject().transform();
    const Mat4 pose = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(pose);
}

Mat4 Camera::projectionMatrix(float aspect) const {
    // Keeps the half angle's tangent above zero and finite: 0 degrees would divide by zero, and
    // 180 would ask for the tangent of 90.
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // The depth terms divide by far minus near, so far must stay beyond near: near 0.3 with far
    // 0.1 gives a far plane of 0.3003.
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    const float ratio = aspect > 0.0f ? aspect : 1.0f;
    // Left-handed: +z runs into the screen.
    return glm::perspectiveLH_NO(glm::radians(fov), ratio, nearPlane, farPlane);
}

bool Camera::mayShow(const Vec3& centre, float radius, float aspect) const {
    const Transform& eye = gameObject().transform();
    const Quat r = eye.rotation();
    const Vec3 d = centre - eye.position();
    const float z = glm::dot(d, r * kForward);
    if (z < nearClipPlane - radius || z > farClipPlane + radius) return false;
    const float tanUp = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f);
    const float tanSide = tanUp * (aspect > 0.0f ? aspect : 2.0f);
    // How far past a side plane through the eye: (offset - z tan) cos, cos = 1 / sqrt(1 + tan^2).
    const auto within = [&](float offset, float tanHalf) {
        // The radius is divided by the cosine instead of scaling the offset. At 90 degrees tanHalf
        // is 1, so for z = 10 and radius 1 an offset of 11 passes (1 <= 1.414) and 12 fails. The
        // absolute value covers both opposite planes at once.
        return std::abs(offset) - z * tanHalf <= radius * std::sqrt(1.0f + tanHalf * tanHalf);
    };
    return within(glm::dot(d, r * kUp), tanUp) && within(glm::dot(d, r * kRight), tanSide);
}

void Camera::onEnable() {
    if (RenderWorld* world = engine().service<RenderWorld>()) world->add(*this);
}

void Camera::onDisable() {
    if (world_) world_->remove(*this);
}

const EnumNames& enumNames(CameraClear) {
    static const EnumNames names{{"SolidColor", static_cast<int>(CameraClear::SolidColor)},
                                 {"DepthOnly", static_cast<int>(CameraClear::DepthOnly)}};
    return names;
}

const CallTable& Camera::callTable() const {
    // Built once, on the first call, on top of Behaviour's table. Of the public data fields only
    // subject is not listed.
    static const CallTable table =
        CallTable::of<Camera>(Behaviour::callTable(), {},
                              {{"fieldOfView", &Camera::fieldOfView},
                               {"nearClipPlane", &Camera::nearClipPlane},
                               {"farClipPlane", &Camera::farClipPlane},
                               {"backgroundColor", &Camera::backgroundColor},
                               {"clearFlags", &Camera::clearFlags},
                               {"depth", &Camera::depth},
                               {"viewportPosition", &Camera::viewportPosition},
                               {"viewportSize", &Camera::viewportSize},
                               {"shadows", &Camera::shadows}});
    return table;
}

}  // namespace engine
