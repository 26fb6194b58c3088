/*
 * Keeps a registered renderer in one of two places: an instanced batch shared by equal mesh,
 * colour and surface, or a merged chunk of still models. add() puts it into a batch; settle()
 * moves it to a chunk after enough still passes, and back to a batch once its world version
 * changes. Components point back at their world, which makes repeated adds and removes from a
 * foreign world do nothing. The copy count per mesh covers both places and helps decide what may
 * merge.
 */
#include "engine/render/render_world.hpp"

#include <algorithm>
#include <cstring>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {

std::int32_t& detail::SlotOfRenderer::operator()(MeshRenderer& r) const {
    return r.slot_;
}

void RenderBatch::gatherMatrices(std::vector<Mat4>& out) const {
    // Size and items read once: worldMatrix() is opaque to the loop.
    const std::size_t n = renderers.size();
    MeshRenderer* const* items = renderers.data();
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = items[i]->worldMatrix();
}

RenderWorld::~RenderWorld() {
    for (MeshRenderer* r : chunks_.takeAll()) r->world_ = nullptr;
    for (const auto& b : batches_)
        for (MeshRenderer* r : b->renderers) {
            r->world_ = nullptr;
            r->batch_ = nullptr;
        }
    for (Camera* c : cameras_) c->world_ = nullptr;
    for (Light* l : lights_) l->world_ = nullptr;
}

// Colours are compared bit for bit, so the key is exact and hashing agrees with equality.
RenderWorld::Key RenderWorld::keyOf(const Mesh& mesh, const Color& color, Surface surface) {
    // 0.0 and -0.0 differ in their bits, so two colours that compare equal as floats can still get
    // separate batches.
    Key k{&mesh, {}, surface};
    const float c[4] = {color.r, color.g, color.b, color.a};
    std::memcpy(k.rgba, c, sizeof c);
    return k;
}

std::size_t RenderWorld::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const Mesh*>{}(k.mesh);
    for (std::uint32_t v : k.rgba) h = (h ^ v) * 0x100000001b3ull;
    h ^= static_cast<std::size_t>(k.surface);
    return h;
}

const RenderBatch* RenderWorld::findBatch(const Mesh& mesh, const Color& color,
                                          Surface surface) const {
    auto it = byKey_.find(keyOf(mesh, color, surface));
    return it == byKey_.end() ? nullptr : it->second;
}

void RenderWorld::add(MeshRenderer& r) {
    if (r.world_ || !r.mesh_) return;
    r.world_ = this;
    r.stillVersion_ = r.gameObject().transform().worldVersion();
    r.joinedAt_ = passes_;
    // The mesh is remembered apart from mesh_, so remove() lowers the same count even if the
    // renderer has been given another mesh since.
    r.worldMesh_ = r.mesh_.get();
    ++copies_[r.worldMesh_];
    ++rendererCount_;
    joinBatch(r);
}

void RenderWorld::joinBatch(MeshRenderer& r) {
    const Key key = keyOf(*r.mesh_, r.color_, r.surface_);
    RenderBatch*& batch = byKey_[key];
    if (!batch) {
        auto owned = std::make_unique<RenderBatch>();
        owned->mesh = r.mesh_;
        owned->color = r.color_;
        owned->surface = r.surface_;
        // The index equals the slot the batch takes in batches_ just below; leaveBatch() relies on
        // that.
        owned->index_ = batches_.size();
        batch = owned.get();
        batches_.push_back(std::move(owned));
    }
    r.batch_ = batch;
    batch->members_.add(r);
}

void RenderWorld::remove(MeshRenderer& r) {
    if (r.world_ != this) return;
    if (r.chunk_)
        chunks_.leave(r);
    else
        leaveBatch(r);
    r.world_ = nullptr;
    --rendererCount_;
    auto copies = copies_.find(r.worldMesh_);
    if (copies != copies_.end() && --copies->second == 0) copies_.erase(copies);
    r.worldMesh_ = nullptr;
}

void RenderWorld::leaveBatch(MeshRenderer& r) {
    if (!r.batch_) return;
    RenderBatch& b = *r.batch_;
    b.members_.remove(r);
    r.batch_ = nullptr;
    if (!b.renderers.empty()) return;

    // The key comes from the batch, not the renderer, whose colour or mesh may already have
    // changed when it leaves.
    byKey_.erase(keyOf(*b.mesh, b.color, b.surface));
    const std::size_t at = b.index_;
    // The last batch fills the gap: with five batches and at = 1, batch 4 moves to 1 and gets
    // index_ 1. The assignment destroys b, so its index is copied out beforehand.
    if (at + 1 != batches_.size()) {
        batches_[at] = std::move(batches_.back());
        batches_[at]->index_ = at;
    }
    batches_.pop_back();
}

bool RenderWorld::mergeable(const RenderBatch& b) const {
    if (!b.mesh || b.mesh->indices.empty() || b.color.a < 1.0f || b.surface == Surface::Street)
        return false;
    // With a limit of 65536, a mesh of 1000 vertices may merge at 65 copies (65000) and stays
    // instanced at 66 (66000).
    const auto copies = copies_.find(b.mesh.get());
    return copies != copies_.end() &&
           copies->second * b.mesh->vertexCount() <= kMaxMergedVerticesPerModel;
}

void RenderWorld::settle() {
    ++passes_;
    for (MeshRenderer* r : chunks_.takeMoved()) {
        r->moved_ = true;
        joinBatch(*r);
    }
    // Collected first, because leaveBatch() changes the very lists the loop walks. A renderer
    // added at pass 10 qualifies at pass 40 at the earliest.
    std::vector<MeshRenderer*> settled;
    for (const auto& b : batches_) {
        if (!mergeable(*b)) continue;
        for (MeshRenderer* r : b->renderers) {
            if (r->moved_) continue;
            if (r->gameObject().transform().worldVersion() != r->stillVersion_)
                r->moved_ = true;
            else if (passes_ - r->joinedAt_ >= kSettlePasses)
                settled.push_back(r);
        }
    }
    for (MeshRenderer* r : settled) leaveBatch(*r);
    if (!settled.empty()) chunks_.join(settled);
    chunks_.refresh();
}

std::vector<Camera*> RenderWorld::camerasByDepth() const {
    std::vector<Camera*> out = cameras_;
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

void RenderWorld::add(Camera& c) {
    if (c.world_) return;
    c.world_ = this;
    cameras_.push_back(&c);
}

void RenderWorld::remove(Camera& c) {
    if (c.world_ != this) return;
    c.world_ = nullptr;
    std::erase(cameras_, &c);
}

void RenderWorld::add(Light& l) {
    if (l.world_) return;
    l.world_ = this;
    lights_.push_back(&l);
}

void RenderWorld::remove(Light& l) {
    if (l.world_ != this) return;
    l.world_ = nullptr;
    // std::erase keeps the order of the rest, so when the first light goes the next oldest becomes
    // mainLight().
    std::erase(lights_, &l);
}

}  // namespace engine
