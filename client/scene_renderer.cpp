#include "client/scene_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "client/gl_program.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"

namespace client {

namespace {

constexpr GLuint kPosition = 0, kNormal = 1, kModel = 2;  // the model matrix takes 2..5
constexpr GLuint kVertexColor = 6;
constexpr float kMaxShadowRadius = 6.0f;
constexpr int kDiscSegments = 14;
// Shadows further than this share of the view distance are lost in the fog anyway.
constexpr float kShadowReach = 0.3f;

const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vColor = aColor;
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Rotation times scale: dividing by the squared scales gives the inverse transpose
    // without inverting per vertex (the software renderer runs this on one thread).
    mat3 m = mat3(model);
    vNormal = m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])));
    gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 lit = uColor.rgb * vColor.rgb * (uAmbient + uLightColor * diffuse);
    float d = length(vWorld - uCameraPosition) * uFogDensity;
    float clear = clamp(exp(-d * d), 0.0, 1.0);
    fragColor = vec4(mix(uFogColor, lit, clear), uColor.a * vColor.a);
}
)";

const char* kShadowVertex = R"(
layout(location = 0) in vec3 aDisc;
layout(location = 2) in vec4 aPlace;
uniform mat4 uViewProjection;
out float vEdge;
void main() {
    vEdge = aDisc.z;
    vec3 world = vec3(aPlace.x + aDisc.x * aPlace.w, aPlace.y, aPlace.z + aDisc.y * aPlace.w);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* kShadowFragment = R"(
in float vEdge;
layout(location = 0) out vec4 fragColor;
void main() {
    float a = 0.45 * (1.0 - vEdge * vEdge);
    fragColor = vec4(0.0, 0.0, 0.0, a);
}
)";

void instanceMatrixAttributes(GLintptr offset) {
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(kModel + i);
        glVertexAttribPointer(kModel + i, 4, GL_FLOAT, GL_FALSE, sizeof(engine::Mat4),
                              reinterpret_cast<const void*>(offset + i * sizeof(engine::Vec4)));
        glVertexAttribDivisor(kModel + i, 1);
    }
}

GLint uniform(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

}  // namespace

ViewVolume ViewVolume::of(const engine::Mat4& m) {
    // The planes of the clip box, read off the rows of the matrix.
    const engine::Vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const engine::Vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const engine::Vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const engine::Vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    ViewVolume v;
    v.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (engine::Vec4& p : v.planes) p /= glm::length(engine::Vec3(p));
    return v;
}

bool ViewVolume::touches(const engine::Vec3& centre, float radius) const {
    for (const engine::Vec4& p : planes)
        if (glm::dot(engine::Vec3(p), centre) + p.w < -radius) return false;
    return true;
}

void cullToView(std::vector<engine::Mat4>& matrices, const engine::Mesh& mesh,
                const ViewVolume& view) {
    const engine::Vec3 centre = 0.5f * (mesh.boundsMin + mesh.boundsMax);
    const float radius = 0.5f * glm::length(mesh.boundsMax - mesh.boundsMin);
    std::erase_if(matrices, [&](const engine::Mat4& m) {
        const float scale = std::sqrt(std::max({glm::dot(engine::Vec3(m[0]), engine::Vec3(m[0])),
                                                glm::dot(engine::Vec3(m[1]), engine::Vec3(m[1])),
                                                glm::dot(engine::Vec3(m[2]), engine::Vec3(m[2]))}));
        return !view.touches(engine::Vec3(m * engine::Vec4(centre, 1.0f)), radius * scale);
    });
}

engine::Vec4 blobShadow(const engine::Mat4& world, const engine::Vec3& lo, const engine::Vec3& hi) {
    const engine::Vec3 centre = 0.5f * (lo + hi);
    const engine::Vec3 half = 0.5f * (hi - lo);
    const engine::Vec3 c = engine::Vec3(world * engine::Vec4(centre, 1.0f));
    // The world box around the turned box: each axis gathers the absolute matrix row.
    engine::Vec3 e{0.0f};
    for (int axis = 0; axis < 3; ++axis)
        for (int k = 0; k < 3; ++k) e[axis] += std::abs(world[k][axis]) * half[k];
    // Reaching past the sides, so the soft rim shows around what stands on it.
    const float radius = 1.2f * std::max(e.x, e.z) + 0.1f;
    if (radius > kMaxShadowRadius || !std::isfinite(radius)) return engine::Vec4(0.0f);
    return {c.x, c.y - e.y + 0.02f, c.z, radius};
}

SceneRenderer::SceneRenderer() {
    meshProgram_ = buildProgram("mesh", kMeshVertex, kMeshFragment);
    shadowProgram_ = buildProgram("shadow", kShadowVertex, kShadowFragment);
    glGenBuffers(1, &instances_);

    // The disc as a triangle list: centre (edge 0) to rim (edge 1).
    std::vector<float> disc;
    for (int i = 0; i < kDiscSegments; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kDiscSegments;
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / kDiscSegments;
        disc.insert(disc.end(), {0.0f, 0.0f, 0.0f, std::cos(a0), std::sin(a0), 1.0f, std::cos(a1),
                                 std::sin(a1), 1.0f});
    }
    discVertexCount_ = static_cast<GLsizei>(disc.size() / 3);
    glGenVertexArrays(1, &discVao_);
    glBindVertexArray(discVao_);
    glGenBuffers(1, &discVertices_);
    glBindBuffer(GL_ARRAY_BUFFER, discVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(disc.size() * sizeof(float)), disc.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glGenBuffers(1, &shadowInstances_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstances_);
    glEnableVertexAttribArray(kModel);
    glVertexAttribPointer(kModel, 4, GL_FLOAT, GL_FALSE, sizeof(engine::Vec4), nullptr);
    glVertexAttribDivisor(kModel, 1);
    glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    glDeleteVertexArrays(1, &discVao_);
    glDeleteBuffers(1, &discVertices_);
    glDeleteBuffers(1, &shadowInstances_);
    glDeleteBuffers(1, &instances_);
    glDeleteProgram(meshProgram_);
    glDeleteProgram(shadowProgram_);
}

SceneRenderer::GpuMesh& SceneRenderer::upload(const std::shared_ptr<const engine::Mesh>& mesh) {
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end()) return it->second;
    GpuMesh& g = meshes_[mesh.get()];
    g.mesh = mesh;
    constexpr int kFloats = 10;
    std::vector<float> interleaved;
    interleaved.reserve(mesh->positions.size() * kFloats);
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
        const engine::Vec3 p = mesh->positions[i];
        const engine::Vec3 n = i < mesh->normals.size() ? mesh->normals[i] : engine::kUp;
        const engine::Color c = i < mesh->colors.size() ? mesh->colors[i] : engine::Color{};
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
    }
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, kFloats * sizeof(float), nullptr);
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, kFloats * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(kVertexColor);
    glVertexAttribPointer(kVertexColor, 4, GL_FLOAT, GL_FALSE, kFloats * sizeof(float),
                          reinterpret_cast<const void*>(6 * sizeof(float)));
    glGenBuffers(1, &g.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    g.indexCount = static_cast<GLsizei>(mesh->indices.size());
    glBindVertexArray(0);
    return g;
}

int SceneRenderer::draw(const engine::RenderWorld& world, int width, int height) {
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    const std::vector<engine::Camera*> cameras = world.camerasByDepth();
    if (cameras.empty()) {
        glClearColor(0.2f, 0.22f, 0.25f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return 0;
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    int calls = 0;
    for (const engine::Camera* camera : cameras) calls += drawCamera(world, *camera, aspect);
    return calls;
}

int SceneRenderer::drawCamera(const engine::RenderWorld& world, const engine::Camera& camera,
                              float aspect) {
    const engine::Color sky = camera.backgroundColor;
    if (camera.clearFlags == engine::CameraClear::SolidColor) {
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const engine::Mat4 viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
    const engine::Vec3 eye = camera.gameObject().transform().position();
    const ViewVolume view = ViewVolume::of(viewProjection);
    const float shadowReach = kShadowReach * camera.farClipPlane;

    // Every batch's matrices go into one buffer; each draw points at its slice. Opaque batches
    // first, then the see-through ones over them.
    struct Slice {
        const engine::RenderBatch* batch;
        GLintptr offset;
        GLsizei count;
    };
    std::vector<Slice> slices;
    frameMatrices_.clear();
    shadows_.clear();
    for (const auto& b : world.batches()) {
        if (!b->mesh || b->renderers.empty() || b->mesh->indices.empty()) continue;
        b->gatherMatrices(matrices_);
        cullToView(matrices_, *b->mesh, view);
        if (matrices_.empty()) continue;
        slices.push_back({b.get(),
                          static_cast<GLintptr>(frameMatrices_.size() * sizeof(engine::Mat4)),
                          static_cast<GLsizei>(matrices_.size())});
        frameMatrices_.insert(frameMatrices_.end(), matrices_.begin(), matrices_.end());
        if (!b->mesh->castsShadow) continue;
        for (const engine::Mat4& m : matrices_) {
            const engine::Vec4 s = blobShadow(m, b->mesh->boundsMin, b->mesh->boundsMax);
            if (s.w > 0.0f && glm::distance(engine::Vec3(s), eye) < shadowReach)
                shadows_.push_back(s);
        }
    }
    std::stable_sort(slices.begin(), slices.end(), [](const Slice& a, const Slice& b) {
        return (a.batch->color.a < 1.0f) < (b.batch->color.a < 1.0f);
    });
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(frameMatrices_.size() * sizeof(engine::Mat4)),
                 frameMatrices_.data(), GL_STREAM_DRAW);

    engine::Vec3 lightDir{0.3f, -0.8f, 0.5f};
    engine::Color lightColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color ambient{0.4f, 0.4f, 0.45f, 1.0f};
    if (const engine::Light* sun = world.mainLight()) {
        lightDir = sun->direction();
        lightColor = sun->color;
        lightColor.r *= sun->intensity;
        lightColor.g *= sun->intensity;
        lightColor.b *= sun->intensity;
        ambient = sun->ambient;
    }
    lightDir = glm::normalize(lightDir);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The engine's space is left-handed: outward faces run clockwise on the screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glUseProgram(meshProgram_);
    glUniformMatrix4fv(uniform(meshProgram_, "uViewProjection"), 1, GL_FALSE,
                       &viewProjection[0][0]);
    glUniform3f(uniform(meshProgram_, "uLightDirection"), lightDir.x, lightDir.y, lightDir.z);
    glUniform3f(uniform(meshProgram_, "uLightColor"), lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(uniform(meshProgram_, "uAmbient"), ambient.r, ambient.g, ambient.b);
    glUniform3f(uniform(meshProgram_, "uCameraPosition"), eye.x, eye.y, eye.z);
    glUniform3f(uniform(meshProgram_, "uFogColor"), sky.r, sky.g, sky.b);
    // Fog thickens towards the far plane, where things would otherwise pop out of view.
    glUniform1f(uniform(meshProgram_, "uFogDensity"),
                1.6f / std::max(camera.farClipPlane, camera.nearClipPlane + 1.0f));
    const GLint colorAt = uniform(meshProgram_, "uColor");

    int calls = 0;
    bool blending = false;
    for (const Slice& s : slices) {
        const bool seeThrough = s.batch->color.a < 1.0f;
        if (seeThrough && !blending) {
            // Shadows lie on the opaque ground, under anything see-through.
            glUseProgram(shadowProgram_);
            calls += drawShadows(viewProjection);
            glUseProgram(meshProgram_);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            blending = true;
        }
        GpuMesh& g = upload(s.batch->mesh);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        instanceMatrixAttributes(s.offset);
        const engine::Color& c = s.batch->color;
        glUniform4f(colorAt, c.r, c.g, c.b, c.a);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, s.count);
        ++calls;
    }
    if (!blending) calls += drawShadows(viewProjection);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return calls;
}

int SceneRenderer::drawShadows(const engine::Mat4& viewProjection) {
    if (shadows_.empty() || !shadowsOn_) return 0;
    glUseProgram(shadowProgram_);
    glUniformMatrix4fv(uniform(shadowProgram_, "uViewProjection"), 1, GL_FALSE,
                       &viewProjection[0][0]);
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shadows_.size() * sizeof(engine::Vec4)),
                 shadows_.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    glBindVertexArray(discVao_);
    glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, discVertexCount_,
                          static_cast<GLsizei>(shadows_.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glUseProgram(meshProgram_);
    return 1;
}

}  // namespace client
