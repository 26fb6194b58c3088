/*
 * Keeps a mesh renderer in the right place in the RenderWorld as it is enabled, disabled or given
 * a new mesh, colour or surface, and caches its world matrix by transform version.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/render_world.hpp"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, Color color)
    : mesh_(std::move(mesh)), color_(color) {}

MeshRenderer::~MeshRenderer() {
    if (world_) world_->remove(*this);
}

void MeshRenderer::setMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    rejoin();
}

void MeshRenderer::setColor(const Color& color) {
    color_ = color;
    rejoin();
}

void MeshRenderer::setSurface(Surface surface) {
    surface_ = surface;
    rejoin();
}

void MeshRenderer::rejoin() {
    // A disabled renderer needs only the new value stored; onEnable adds it with that value later.
    if (!isActiveAndEnabled()) return;
    RenderWorld* world = world_ ? world_ : engine().service<RenderWorld>();
    if (!world) return;
    // Leaving and joining again makes the world choose the batch afresh. The mesh has already
    // changed by now, which is why worldMesh_ remembers the old one.
    world->remove(*this);
    world->add(*this);
}

const Mat4& MeshRenderer::worldMatrix() const {
    const Transform& t = gameObject().transform();
    const std::uint64_t v = t.worldVersion();
    // matrixVersion_ starts at UINT64_MAX, so the first call computes the matrix.
    if (v != matrixVersion_) {
        matrix_ = t.localToWorldMatrix();
        matrixVersion_ = v;
    }
    return matrix_;
}

void MeshRenderer::onEnable() {
    if (RenderWorld* world = engine().service<RenderWorld>()) world->add(*this);
}

void MeshRenderer::onDisable() {
    if (world_) world_->remove(*this);
}

const CallTable& MeshRenderer::callTable() const {
    static const CallTable table =
        CallTable::of<MeshRenderer>(Behaviour::callTable(), {},
                                    {{"mesh", &MeshRenderer::mesh, &MeshRenderer::setMesh},
                                     {"color", &MeshRenderer::color, &MeshRenderer::setColor}});
    return table;
}

}  // namespace engine
