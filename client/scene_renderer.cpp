/*
 * Draws a snapshot's views with OpenGL, each preceded by a depth pass from the sun when shadows
 * are on. draw chooses the target and the first view that matters, drawView runs one view, and
 * gather serves both the sun's pass and the camera's: it culls the batches and splits them between
 * the merged stream and instanced slices. gather refills the same lists and buffers each time, so
 * what it collected must be drawn before it runs again. Free functions supply the geometry: clip
 * planes, the sun's fit and the sight test.
 */
#include "client/scene_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "client/gl_program.hpp"
#include "client/scene_shaders.hpp"
#include "client/vertex_format.hpp"

namespace client {

namespace {

constexpr GLuint kPosition = kPositionSlot, kNormal = kNormalSlot, kModel = kModelSlot;
constexpr GLuint kVertexColor = kVertexColorSlot, kOpacity = kOpacitySlot, kTint = kTintSlot;
// Half heights below this throw no shadow worth drawing (ground slabs, lane paint).
constexpr float kFlatHalfHeight = 0.5f * engine::kFlatHeight;
// Small moving things are merged into one stream each frame when a batch's visible vertices
// are this few (people, animals, limbs, a house knocked loose); larger sets are cheaper drawn
// instanced.
constexpr std::size_t kStreamBatchVertices = 8000;
// The stream's limit for one pass; a batch that would take it further is drawn instanced instead.
constexpr std::size_t kStreamMaxVertices = 120000;
// How far up the sun the shadow map's box reaches past the view, for towers that stand
// outside the view and throw their shadow into it.
constexpr float kSunUpstream = 150.0f;
// How opaque a building in the way is drawn.
constexpr float kInTheWayOpacity = 0.3f;

GLint uniform(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

// The clamps keep the matrix finite for odd camera data: near is at least 0.01, far lies at least
// 0.1 beyond it, and the angle stays between 1 and 179 degrees. Depth runs from -1 to 1, as
// OpenGL's clip space does by default.
engine::Mat4 projectionOf(const engine::DrawSnapshot::View& v, float aspect, float far) {
    // Left-handed like the camera's own: +z runs into the screen.
    const float nearPlane = std::max(v.nearClipPlane, 0.01f);
    const float farPlane = std::max(far, nearPlane + 0.1f);
    const float fov = std::clamp(v.fieldOfView, 1.0f, 179.0f);
    return glm::perspectiveLH_NO(glm::radians(fov), std::max(aspect, 1e-3f), nearPlane, farPlane);
}

}  // namespace

ViewVolume ViewVolume::of(const engine::Mat4& m) {
    // The planes of the clip box, read off the rows of the matrix.
    const engine::Vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
    // The matrix is indexed column first, so a row takes one element from each column.
    const engine::Vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const engine::Vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const engine::Vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    ViewVolume v;
    // A point is inside when -w <= x <= w, and likewise for y and z. With r3 giving w and r0
    // giving x, w + x >= 0 is one side and w - x >= 0 the other, so the normals point inwards.
    v.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // With normals of length 1, dot plus p.w is a distance in world units, which touches compares
    // with a radius.
    for (engine::Vec4& p : v.planes) p /= glm::length(engine::Vec3(p));
    return v;
}

// False only when the sphere lies wholly behind one plane. A sphere outside near an edge of the
// volume can still pass, which costs a draw but never drops something visible.
bool ViewVolume::touches(const engine::Vec3& centre, float radius) const {
    for (const engine::Vec4& p : planes)
        if (glm::dot(engine::Vec3(p), centre) + p.w < -radius) return false;
    return true;
}

bool ViewVolume::touchesBox(const engine::Vec3& lo, const engine::Vec3& hi) const {
    // The box's corner furthest along each plane's normal decides.
    for (const engine::Vec4& p : planes) {
        const engine::Vec3 n(p);
        const engine::Vec3 far{n.x >= 0.0f ? hi.x : lo.x, n.y >= 0.0f ? hi.y : lo.y,
                               n.z >= 0.0f ? hi.z : lo.z};
        // If even that corner is behind the plane, the whole box is.
        if (glm::dot(n, far) + p.w < 0.0f) return false;
    }
    return true;
}

// Removes the instances whose bounding sphere misses the view, in place; the sphere is centred on
// the mesh's box and reaches its corners. The list may end up empty.
void cullToView(std::vector<engine::Mat4>& matrices, const engine::Mesh& mesh,
                const ViewVolume& view) {
    const engine::Vec3 centre = 0.5f * (mesh.boundsMin + mesh.boundsMax);
    const float radius = 0.5f * glm::length(mesh.boundsMax - mesh.boundsMin);
    std::erase_if(matrices, [&](const engine::Mat4& m) {
        // The longest axis column is the largest scale, so the sphere still covers a mesh
        // stretched one way: radius 2 at scale (1, 4, 1) becomes 8.
        const float scale = std::sqrt(std::max({glm::dot(engine::Vec3(m[0]), engine::Vec3(m[0])),
                                                glm::dot(engine::Vec3(m[1]), engine::Vec3(m[1])),
                                                glm::dot(engine::Vec3(m[2]), engine::Vec3(m[2]))}));
        return !view.touches(engine::Vec3(m * engine::Vec4(centre, 1.0f)), radius * scale);
    });
}

// Wraps the part of the view up to `reach` in a sphere and puts the sun's box around that. A
// sphere looks the same from every side, so turning the camera does not change the size of the
// box. Returns projection times view, from world to the sun's clip space.
engine::Mat4 fitSunToView(const engine::Mat4& view, float fieldOfView, float aspect,
                          float nearPlane, float reach, const engine::Vec3& sunDirection,
                          int mapSize) {
    const engine::Mat4 toWorld = glm::inverse(view);
    // Half the view's height at distance 1: for 60 degrees about 0.577, so at distance 100 the
    // view reaches 57.7 up and down.
    const float t = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
    std::array<engine::Vec3, 8> corners{};
    int n = 0;
    for (const float d : {std::max(nearPlane, 0.01f), std::max(reach, nearPlane + 0.1f)})
        for (const float sx : {-1.0f, 1.0f})
            for (const float sy : {-1.0f, 1.0f})
                corners[static_cast<std::size_t>(n++)] =
                    engine::Vec3(toWorld * engine::Vec4(sx * d * t * aspect, sy * d * t, d, 1.0f));
    engine::Vec3 centre(0.0f);
    for (const engine::Vec3& c : corners) centre += c / 8.0f;
    float radius = 0.0f;
    for (const engine::Vec3& c : corners) radius = std::max(radius, glm::distance(c, centre));
    // Whole metres: the map's scale stays put while the camera turns.
    radius = std::ceil(radius);

    // A direction of almost no length cannot be normalised; the light then falls straight down.
    const float length = glm::length(sunDirection);
    const engine::Vec3 dir = length > 1e-6f ? sunDirection / length : engine::Vec3(0, -1, 0);
    // lookAt needs an up vector that is not parallel to the direction, so a sun near the vertical
    // takes the x axis.
    const engine::Vec3 up = std::abs(dir.y) > 0.99f ? engine::Vec3(1, 0, 0) : engine::Vec3(0, 1, 0);
    // The eye stands kSunUpstream before the sphere and the depth range ends at its far side. With
    // a radius of 80 the eye is 230 from the centre, the range is 0 to 310, and the sphere fills
    // 150 to 310.
    const engine::Mat4 sunView = glm::lookAt(centre - dir * (radius + kSunUpstream), centre, up);
    engine::Mat4 sunProjection =
        glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + kSunUpstream);
    // Snap to texels: the world's origin lands on a texel corner in every frame.
    const engine::Vec4 origin = sunProjection * sunView * engine::Vec4(0, 0, 0, 1);
    // Clip space is 2 wide over mapSize texels, so one unit is half the map's size. At 2048, an
    // origin at 0.3004 lies at texel 307.61; it rounds to 308, and the shift is 0.39 / 1024.
    const float half = 0.5f * static_cast<float>(std::max(mapSize, 1));
    const engine::Vec2 texel(origin.x * half, origin.y * half);
    const engine::Vec2 shift = (glm::round(texel) - texel) / half;
    // Moving the translation column is enough, since an orthographic projection leaves w at 1.
    // Without the shift, shadow edges would shimmer as the camera moves.
    sunProjection[3][0] += shift.x;
    sunProjection[3][1] += shift.y;
    return sunProjection * sunView;
}

// Tells whether the line from the eye towards the subject passes through the box lo..hi placed by
// `world`. The line is carried into the box's space and cut against one pair of faces after
// another.
bool blocksSight(const engine::Mat4& world, const engine::Vec3& lo, const engine::Vec3& hi,
                 const engine::Vec3& eye, const engine::Vec3& subject) {
    const engine::Vec3 toSubject = subject - eye;
    const float distance = glm::length(toSubject);
    // This close there is no room for anything between, and the division below would approach
    // zero.
    if (distance < 1.0f) return false;
    // The line stops one unit short, so a box met only just before the subject does not count:
    // with the subject 10 away, the first 9 are tested.
    const engine::Vec3 end = subject - toSubject / distance;
    // In the box's own space the box is axis-aligned: a slab test.
    const engine::Mat4 toLocal = glm::inverse(world);
    const engine::Vec3 a = engine::Vec3(toLocal * engine::Vec4(eye, 1.0f));
    const engine::Vec3 b = engine::Vec3(toLocal * engine::Vec4(end, 1.0f));
    // The transform keeps proportions along the line, so 0 is still the eye and 1 the end,
    // whatever the box's scale.
    const engine::Vec3 d = b - a;
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: the line is between them all the way or never, and
        // dividing by d would blow up.
        if (std::abs(d[axis]) < 1e-8f) {
            if (a[axis] < lo[axis] || a[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - a[axis]) / d[axis];
        float t1 = (hi[axis] - a[axis]) / d[axis];
        // A line running towards smaller coordinates meets the hi face first.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // The stretches inside the pairs of faces no longer overlap. For a line from 0 to 9 along
        // x and a box from 4 to 6, enter is 0.44 and leave 0.67; another axis left before 0.44
        // means a miss.
        if (enter > leave) return false;
    }
    // An eye inside the box also ends here, since enter can stay 0.
    return true;
}

// Needs a current GL context. Mesh buffers and the offscreen target are made later, when first
// needed.
SceneRenderer::SceneRenderer() {
    depthProgram_ = buildProgram("sun depth", shaders::kDepthVertex, shaders::kDepthFragment);
    glGenBuffers(1, &matrixBuffer_);
    glGenBuffers(1, &opacityBuffer_);
    glGenBuffers(1, &tintBuffer_);
}

SceneRenderer::~SceneRenderer() {
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    if (targetFramebuffer_) glDeleteFramebuffers(1, &targetFramebuffer_);
    if (targetColor_) glDeleteRenderbuffers(1, &targetColor_);
    if (targetDepth_) glDeleteRenderbuffers(1, &targetDepth_);
    glDeleteBuffers(1, &matrixBuffer_);
    glDeleteBuffers(1, &opacityBuffer_);
    glDeleteBuffers(1, &tintBuffer_);
    glDeleteProgram(depthProgram_);
}

// Returns the mesh's GPU copy, making it on first use. The vertex array is left unbound after an
// upload, and bindInstances binds it for drawing.
SceneRenderer::GpuMesh& SceneRenderer::upload(const std::shared_ptr<const engine::Mesh>& mesh) {
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end()) return it->second;
    GpuMesh& g = meshes_[mesh.get()];
    // The map is keyed by address, so the mesh is kept with its entry: were it freed, a new mesh
    // at the same address would be drawn with this one's buffers.
    g.mesh = mesh;
    const std::vector<PackedVertex> vertices = packVertices(*mesh);
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vertices);
    // glVertexAttribPointer remembers the buffer bound here at the time of the call, so the
    // binding comes before the layout.
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    constexpr GLsizei kStride = sizeof(PackedVertex);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(kNormal);
    // The packed 2_10_10_10 type must be declared with 4 components; GL_TRUE maps the integers to
    // -1..1.
    glVertexAttribPointer(kNormal, 4, GL_INT_2_10_10_10_REV, GL_TRUE, kStride,
                          reinterpret_cast<const void*>(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(kVertexColor);
    glVertexAttribPointer(kVertexColor, 4, GL_UNSIGNED_SHORT, GL_TRUE, kStride,
                          reinterpret_cast<const void*>(offsetof(PackedVertex, color)));
    glGenBuffers(1, &g.indices);
    // The index buffer's binding belongs to the vertex array, so it is made while that array is
    // bound and must not be undone before it is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    const std::vector<std::uint16_t> narrow = narrowIndices(*mesh);
    // An empty result for a mesh that has indices means the 32-bit ones are used; a mesh without
    // any indices stays on the 16-bit path with a count of 0.
    if (!narrow.empty() || mesh->indices.empty()) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(narrow.size() * sizeof(std::uint16_t)), narrow.data(),
                     GL_STATIC_DRAW);
        g.indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                     mesh->indices.data(), GL_STATIC_DRAW);
        g.indexType = GL_UNSIGNED_INT;
    }
    g.indexCount = static_cast<GLsizei>(mesh->indices.size());
    glBindVertexArray(0);
    return g;
}

// Points the mesh's vertex array at instance `first` of the three shared buffers. A plain
// instanced draw starts reading at instance 0, so the start goes into the byte offsets: for
// `first` 10, matrices begin at byte 640 and opacities at 40. The array remembers these offsets,
// so this is repeated for each slice.
void SceneRenderer::bindInstances(const GpuMesh& g, GLintptr first) {
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, matrixBuffer_);
    for (GLuint i = 0; i < 4; ++i) {
        // A matrix attribute takes four slots in a row, one for each column.
        glEnableVertexAttribArray(kModel + i);
        glVertexAttribPointer(
            kModel + i, 4, GL_FLOAT, GL_FALSE, sizeof(engine::Mat4),
            reinterpret_cast<const void*>(first * sizeof(engine::Mat4) + i * sizeof(engine::Vec4)));
        // Steps on once per instance rather than once per vertex.
        glVertexAttribDivisor(kModel + i, 1);
    }
    glBindBuffer(GL_ARRAY_BUFFER, opacityBuffer_);
    glEnableVertexAttribArray(kOpacity);
    glVertexAttribPointer(kOpacity, 1, GL_FLOAT, GL_FALSE, sizeof(float),
                          reinterpret_cast<const void*>(first * sizeof(float)));
    glVertexAttribDivisor(kOpacity, 1);
    glBindBuffer(GL_ARRAY_BUFFER, tintBuffer_);
    glEnableVertexAttribArray(kTint);
    glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, sizeof(engine::Color),
                          reinterpret_cast<const void*>(first * sizeof(engine::Color)));
    glVertexAttribDivisor(kTint, 1);
}

void SceneRenderer::gather(const engine::DrawSnapshot& frame, const engine::Mat4& viewProjection,
                           const engine::Vec3& eye, float detailScale,
                           const engine::DrawSnapshot::View* fadeFor, bool depthOnly,
                           std::vector<Slice>& out) {
    out.clear();
    merged_.beginStream();
    frameMatrices_.clear();
    frameOpacity_.clear();
    frameTints_.clear();
    parts_.clear();
    distantParts_.clear();
    partMatrices_.clear();
    // Batches that differ only in colour share a draw: the colour goes with each instance.
    // The depth pass needs the shape alone.
    auto seeThrough = [](const engine::DrawSnapshot::Batch& b) { return b.color.a < 1.0f; };
    // The sort and the merging of slices below both use this key, so equal batches end up side by
    // side. See-through ones sort last.
    auto key = [&](const engine::DrawSnapshot::Batch& b, const engine::Mesh* mesh) {
        return std::make_tuple(depthOnly ? 0 : static_cast<int>(seeThrough(b)), mesh,
                               depthOnly ? 0 : static_cast<int>(b.surface));
    };
    order_.resize(frame.batches.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        return key(frame.batches[a], frame.batches[a].mesh.get()) <
               key(frame.batches[b], frame.batches[b].mesh.get());
    });
    const ViewVolume volume = ViewVolume::of(viewProjection);
    for (std::size_t k = 0; k < order_.size(); ++k) {
        const engine::DrawSnapshot::Batch& b = frame.batches[order_[k]];
        if (depthOnly && seeThrough(b)) continue;
        const auto from = frame.matrices.begin() + static_cast<std::ptrdiff_t>(b.first);
        // A copy, because culling removes entries and the partition reorders them, while the frame
        // is read only.
        matrices_.assign(from, from + static_cast<std::ptrdiff_t>(b.count));
        cullToView(matrices_, *b.mesh, volume);
        if (depthOnly) {
            // Ground slabs and other flat things throw no shadow worth a draw.
            const float halfHeight = 0.5f * (b.mesh->boundsMax.y - b.mesh->boundsMin.y);
            // Upright, only the y axis has a vertical part: a mesh 1 high scaled to 0.1 gives 0.5
            // * 0.1 = 0.05, which is compared with half of kFlatHeight. Tilting adds the other
            // axes' vertical parts.
            std::erase_if(matrices_, [&](const engine::Mat4& m) {
                return halfHeight * (std::abs(m[0][1]) + std::abs(m[1][1]) + std::abs(m[2][1])) <
                       kFlatHalfHeight;
            });
        }
        if (matrices_.empty()) continue;
        // Far enough away, a model with a stand-in is drawn as that; its shadow always is.
        auto near = matrices_.end();
        if (b.mesh->distant && !seeThrough(b)) {
            const float reach = depthOnly ? 0.0f : b.mesh->distantFrom * detailScale;
            near = std::partition(matrices_.begin(), matrices_.end(), [&](const engine::Mat4& m) {
                return glm::distance(engine::Vec3(m[3]), eye) < reach;
            });
        }
        // The near instances and then the far ones lie in one run, so two parts can share it by
        // index; pointers would break as the vector grows.
        const std::size_t first = partMatrices_.size();
        partMatrices_.insert(partMatrices_.end(), matrices_.begin(), matrices_.end());
        const auto nearCount = static_cast<std::size_t>(near - matrices_.begin());
        if (nearCount > 0) parts_.push_back({&b, &b.mesh, first, nearCount});
        if (nearCount < matrices_.size())
            distantParts_.push_back(
                {&b, &b.mesh->distant, first + nearCount, matrices_.size() - nearCount});
    }
    // Opaque first, the stand-ins with them, then the see-through ones to go over them.
    auto emit = [&](const Part& p) {
        const engine::DrawSnapshot::Batch& b = *p.batch;
        const engine::Mesh& mesh = **p.mesh;
        const auto begin = partMatrices_.begin() + static_cast<std::ptrdiff_t>(p.first);
        const auto end = begin + static_cast<std::ptrdiff_t>(p.count);
        // Only windowed surfaces in a camera's pass with a subject are tested for standing in the
        // way.
        const bool mayFade = fadeFor && fadeFor->subject && b.surface == engine::Surface::Windows;
        auto opacity = [&](const engine::Mat4& m) {
            return mayFade && blocksSight(m, mesh.boundsMin, mesh.boundsMax, fadeFor->eye,
                                          *fadeFor->subject)
                       ? kInTheWayOpacity
                       : 1.0f;
        };
        // Lane marks are dressed from the slab's own scale, which merged vertices lose.
        if (!seeThrough(b) && b.surface != engine::Surface::Street &&
            mesh.indices.size() * p.count <= kStreamBatchVertices &&
            merged_.streamVertices() + mesh.indices.size() * p.count <= kStreamMaxVertices) {
            // Each index counts as one stream vertex: a 36-index box in 200 copies makes 7200 and
            // is merged, in 250 copies 9000 and is drawn instanced. See-through sets stay out, as
            // the stream is drawn before blending starts.
            for (auto m = begin; m != end; ++m)
                merged_.addToStream(*p.mesh, *m, b.color, b.surface, opacity(*m));
            return;
        }
        if (out.empty() || key(*out.back().batch, out.back().mesh->get()) != key(b, &mesh))
            out.push_back({&b, p.mesh, static_cast<GLintptr>(frameMatrices_.size()), 0});
        // Parts with the same key follow one another and their matrices are appended without a
        // gap, so the open slice only needs a larger count.
        out.back().count += static_cast<GLsizei>(p.count);
        // Matrices, tints and opacities must grow together: one index names the same instance in
        // all three buffers.
        frameMatrices_.insert(frameMatrices_.end(), begin, end);
        frameTints_.insert(frameTints_.end(), p.count, toLinear(b.color));
        for (auto m = begin; m != end; ++m) frameOpacity_.push_back(opacity(*m));
    };
    for (const Part& p : parts_)
        if (!seeThrough(*p.batch)) emit(p);
    for (const Part& p : distantParts_) emit(p);
    for (const Part& p : parts_)
        if (seeThrough(*p.batch)) emit(p);
    glBindBuffer(GL_ARRAY_BUFFER, matrixBuffer_);
    // Gives the buffer new storage on each pass, so draws already issued from the old contents are
    // not disturbed.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(frameMatrices_.size() * sizeof(engine::Mat4)),
                 frameMatrices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, opacityBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frameOpacity_.size() * sizeof(float)),
                 frameOpacity_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, tintBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(frameTints_.size() * sizeof(engine::Color)),
                 frameTints_.data(), GL_STREAM_DRAW);
}

// Binds what the views are drawn into: the window, or a target of its own when samples or scaling
// call for one. Sets offscreen_, which draw and drawView read afterwards, so it runs before both
// use it.
void SceneRenderer::prepareTarget(int width, int height, int samples, bool scaled) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::min(samples, static_cast<int>(most));
    // A single sample smooths nothing, so it counts as none.
    if (samples < 2) samples = 0;
    offscreen_ = samples > 0 || scaled;
    if (!offscreen_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    // Storage is made anew only when the size or the sample count changes.
    if (samples != targetSamples_ || width != targetWidth_ || height != targetHeight_) {
        if (!targetFramebuffer_) {
            glGenFramebuffers(1, &targetFramebuffer_);
            glGenRenderbuffers(1, &targetColor_);
            glGenRenderbuffers(1, &targetDepth_);
        }
        // ES resolves a multisampled blit only between equal formats: the window's own, which
        // often has no alpha.
        GLenum format = GL_RGBA8;
        if (!epoxy_is_desktop_gl()) {
            // The alpha size asked for below is that of the framebuffer bound, so the window's is
            // bound first.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            GLint alpha = 0;
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK,
                                                  GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
            if (alpha == 0) format = GL_RGB8;
        }
        glBindRenderbuffer(GL_RENDERBUFFER, targetColor_);
        // With 0 samples this makes ordinary single-sampled storage, as the scaled case needs.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, targetDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width,
                                         height);
        glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  targetColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  targetDepth_);
        targetSamples_ = samples;
        targetWidth_ = width;
        targetHeight_ = height;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Drawn straight to the window rather than not at all; tried again on a change.
            offscreen_ = false;
            // No request equals -1, so the next call that wants a target builds its storage
            // afresh.
            targetSamples_ = -1;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer_);
}

// Draws all views that can be seen and returns the draw calls made. It ends with the window's
// framebuffer bound and the viewport on the whole window, ready for what is drawn over the scene.
int SceneRenderer::draw(const engine::DrawSnapshot& frame, const RenderQuality& quality, int width,
                        int height) {
    // glClear leaves the depth buffer alone while depth writes are off.
    glDepthMask(GL_TRUE);
    if (frame.views.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(0.2f, 0.22f, 0.25f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return 0;
    }
    // Fewer pixels shaded, stretched to the viewport: multisampled targets cannot be.
    const float scale = std::clamp(quality.resolution, 0.25f, 1.0f);
    // A 1280 by 720 window at 0.5 is drawn at 640 by 360; a side never falls below one pixel, even
    // for a window of size 0.
    const int drawWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int drawHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
    const bool scaled = drawWidth != width || drawHeight != height;
    prepareTarget(drawWidth, drawHeight, scaled ? 0 : quality.samples, scaled);
    // Without a target of its own (it could not be made) the view fills the window.
    const int w = offscreen_ ? drawWidth : width, h = offscreen_ ? drawHeight : height;
    int calls = 0;
    // Later views draw over the first, into the same target; one that clears to its sky hides
    // all drawn before it, so those are not drawn at all (the level's end camera over the
    // follow camera). A small live view clears its own part only.
    std::size_t first = 0;
    // The last view that qualifies wins: if views 0 and 2 of four clear the full window, drawing
    // starts at 2.
    for (std::size_t i = 0; i < frame.views.size(); ++i)
        if (frame.views[i].clear == engine::CameraClear::SolidColor && frame.views[i].fullWindow())
            first = i;
    for (std::size_t i = first; i < frame.views.size(); ++i)
        calls += drawView(frame, frame.views[i], quality, w, h);
    // Comes after all the views, so that a chunk drawn in any of them, or for the sun, is kept.
    merged_.forgetUnused();
    if (offscreen_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, targetFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Resolves the samples or stretches the smaller picture. A multisampled source needs equal
        // sizes, which holds because scaling asks for no samples.
        glBlitFramebuffer(0, 0, w, h, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          scaled ? GL_LINEAR : GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    return calls;
}

// Draws what casts a shadow into the map, which the caller has begun beforehand. It uses the
// stream and slices_ just as the camera's pass does, so it has to finish before that pass gathers.
int SceneRenderer::drawSunDepth(const engine::DrawSnapshot& frame,
                                const engine::Mat4& sunViewProjection, const engine::Vec3& eye,
                                float detailScale) {
    gather(frame, sunViewProjection, eye, detailScale, nullptr, true, slices_);
    glUseProgram(depthProgram_);
    glUniformMatrix4fv(uniform(depthProgram_, "uViewProjection"), 1, GL_FALSE,
                       &sunViewProjection[0][0]);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // Both sides: the ground is a single face, and walls seen edge-on still shade.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths a little away from the sun, so that lit faces do not shadow
    // themselves through rounding.
    glPolygonOffset(1.5f, 3.0f);
    int calls = merged_.drawShadowCasters(frame.chunks, ViewVolume::of(sunViewProjection));
    calls += merged_.drawStream();
    for (const Slice& s : slices_) {
        const GpuMesh& g = upload(*s.mesh);
        bindInstances(g, s.offset);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, g.indexType, nullptr, s.count);
        ++calls;
    }
    // The camera's pass must not inherit the offset.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    return calls;
}

// Draws one view: the sun's depth first, then the clear, opaque things, the ground, see-through
// things and last the particles. Width and height are those of the target, which may be smaller
// than the window. Depth testing stays on afterwards; blending, culling and the front face are put
// back.
int SceneRenderer::drawView(const engine::DrawSnapshot& frame,
                            const engine::DrawSnapshot::View& view, const RenderQuality& quality,
                            int width, int height) {
    int calls = 0;
    // The view's part of the window, in whole pixels.
    const int vx =
        static_cast<int>(std::lround(view.viewportPosition.x * static_cast<float>(width)));
    const int vy =
        static_cast<int>(std::lround(view.viewportPosition.y * static_cast<float>(height)));
    const int vw =
        std::max(1, static_cast<int>(std::lround(view.viewportSize.x * static_cast<float>(width))));
    const int vh = std::max(
        1, static_cast<int>(std::lround(view.viewportSize.y * static_cast<float>(height))));
    // Both sides are at least 1, so a view of no size does not divide by zero.
    const float aspect = static_cast<float>(vw) / static_cast<float>(vh);
    // The shortened distance also limits the shadows and sets the fog: a far plane of 1000 at 0.5
    // gives 500, and a fog density of 1.6 / 500 = 0.0032.
    const float far = view.farClipPlane * std::clamp(quality.viewDistance, 0.05f, 1.0f);
    const engine::Mat4 viewProjection = projectionOf(view, aspect, far) * view.view;

    engine::Mat4 sunViewProjection(1.0f);
    const bool shadows = quality.shadows && quality.shadowMapSize > 0 && view.shadows;
    if (shadows) {
        const int size = std::clamp(quality.shadowMapSize, 256, 4096);
        // The map covers no more than the camera can see, so its texels are not spent beyond the
        // far plane.
        sunViewProjection =
            fitSunToView(view.view, view.fieldOfView, aspect, view.nearClipPlane,
                         std::min(quality.shadowDistance, far), frame.sun.direction, size);
        // Comes before the depth draws, which go to whatever target is bound.
        shadowMap_.begin(size);
        calls += drawSunDepth(frame, sunViewProjection, view.eye, quality.viewDistance);
    }

    // Set again for each view, since the sun's pass draws to a target of its own.
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen_ ? targetFramebuffer_ : 0);
    glViewport(vx, vy, vw, vh);
    glDepthMask(GL_TRUE);
    const engine::Color sky = view.sky;
    // The clear is held to the view's own part of the window.
    glEnable(GL_SCISSOR_TEST);
    // glClear ignores the viewport but obeys the scissor.
    glScissor(vx, vy, vw, vh);
    if (view.clear == engine::CameraClear::SolidColor) {
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Keeps the colours of the views before and drops their depth, so that this view goes over
        // them.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    // Overwrites the stream, slices and instance buffers of the sun's pass, which are drawn by
    // now.
    gather(frame, viewProjection, view.eye, quality.viewDistance, &view, false, slices_);
    // Gathered opaque first, then the see-through ones to go over them.

    const engine::DrawSnapshot::Sun& sun = frame.sun;
    MeshViewValues values;
    values.viewProjection = viewProjection;
    values.sunViewProjection = sunViewProjection;
    values.lightDirection = sun.direction;
    values.lightColor = sun.color;
    values.skyAmbient = sun.skyAmbient;
    values.groundAmbient = sun.groundAmbient;
    values.eye = view.eye;
    values.fogColor = sky;
    // Fog thickens towards the far plane, where things would otherwise pop out of view.
    values.fogDensity = 1.6f / std::max(far, view.nearClipPlane + 1.0f);
    // Any setting above 1 becomes 4, so 2 gives 4 as well.
    values.shadowTaps = !shadows ? 0 : (quality.shadowTaps <= 1 ? 1 : 4);
    values.shadowTexel = shadows ? 1.0f / static_cast<float>(shadowMap_.size()) : 0.0f;
    meshPrograms_.beginView(shadows, values);
    glActiveTexture(GL_TEXTURE0);
    // Unit 0 is where setValues points uShadowMap.
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_.texture() : 0);

    glEnable(GL_DEPTH_TEST);
    // Outward faces turn clockwise on screen under the left-handed projection.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    using Part = MergedDraws::Part;
    merged_.gatherChunks(frame.chunks, ViewVolume::of(viewProjection), view);
    meshPrograms_.use(MeshVariant::Windows);
    calls += merged_.drawPart(Part::Buildings);
    meshPrograms_.use(MeshVariant::Plain);
    calls += merged_.drawPart(Part::Plain);
    // These parts and the stream mix surfaces or carry an opacity below 1, which the specialised
    // variants leave out.
    meshPrograms_.use(MeshVariant::Any);
    calls += merged_.drawPart(Part::Other);
    calls += merged_.drawPart(Part::InTheWay, kInTheWayOpacity);
    calls += merged_.drawStream();
    // The ground goes after everything opaque that stands on it, before what is seen through.
    auto drawGround = [&] {
        meshPrograms_.use(MeshVariant::Plain);
        calls += merged_.drawPart(Part::Ground);
    };
    bool blending = false;
    for (const Slice& s : slices_) {
        const bool seeThrough = s.batch->color.a < 1.0f;
        // Opaque slices come first, so this is entered once at most, at the first see-through
        // slice. The ground must be drawn before the state changes, while it still writes depth
        // and is not blended.
        if (seeThrough && !blending) {
            drawGround();
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // See-through things are still hidden by what stands before them, but do not hide one
            // another.
            glDepthMask(GL_FALSE);
            blending = true;
        }
        // Buildings drawn one by one may stand in the way.
        const engine::Surface surface = s.batch->surface;
        // An instance with windows may carry kInTheWayOpacity, which only Any takes into account.
        meshPrograms_.use(surface == engine::Surface::Windows ? MeshVariant::Any
                                                              : opaqueVariantFor(surface));
        const GpuMesh& g = upload(*s.mesh);
        bindInstances(g, s.offset);
        // The mesh's vertex array has no array for this slot, so the one value holds for the whole
        // draw.
        glVertexAttrib1f(kSurfaceSlot, static_cast<float>(surface));
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, g.indexType, nullptr, s.count);
        ++calls;
    }
    // No slice was see-through, so the ground has not been drawn yet.
    if (!blending) drawGround();
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Last, so that dust and fire go over the finished view, see-through things included.
    calls += particles_.draw(frame.particles, view.view, viewProjection);
    return calls;
}

}  // namespace client
