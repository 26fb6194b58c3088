// The packed vertex layout: what the renderer uploads must come back as the mesh gave it, to
// the precision the screen shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "client/vertex_format.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/static_chunks.hpp"

namespace {

using engine::Vec3;

TEST(VertexFormat, NormalsSurviveThePackingWithinATenthOfADegree) {
    // Only the unpacked vector is normalised before the dot product, so each case must itself be
    // of unit length. The cosine of 0.1 degrees is about 0.9999985, so a case of length 0.999
    // would fail however good the packing is.
    const Vec3 cases[] = {{1, 0, 0},        {-1, 0, 0},
                          {0, 1, 0},        {0, -1, 0},
                          {0, 0, 1},        {0, 0, -1},
                          {0.6f, 0.8f, 0},  {-0.48f, 0.6f, -0.64f},
                          {0, -0.8f, 0.6f}, {0.57735f, 0.57735f, 0.57735f}};
    for (const Vec3& n : cases) {
        const Vec3 back = client::unpackNormal(client::packNormal(n));
        const float cosine = glm::dot(glm::normalize(back), n);
        EXPECT_GT(cosine, std::cos(glm::radians(0.1f))) << n.x << " " << n.y << " " << n.z;
        // Each component stays on its side: a flipped sign would light the wrong face.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(back[k], n[k], 1.0f / 511.0f);
    }
}

TEST(VertexFormat, ColourChannelsRoundToSixteenBitsAndClamp) {
    struct Case {
        float value;
        std::uint16_t packed;
    };
    // 0.5 * 65535 is 32767.5 and must round up to 32768, where cutting off would give 32767. 1.7
    // would scale to about 111,410, more than sixteen bits hold, so it has to clamp before the
    // conversion instead of wrapping.
    for (const Case c : {Case{0.0f, 0}, Case{1.0f, 65535}, Case{0.5f, 32768}, Case{-0.2f, 0},
                         Case{1.7f, 65535}, Case{100.0f / 65535.0f, 100}})
        EXPECT_EQ(client::packChannel(c.value), c.packed) << c.value;
}

TEST(VertexFormat, MissingNormalsAndColoursAreUpAndWhiteColoursGoLinear) {
    engine::Mesh m;
    m.positions = {{1, 2, 3}, {4, 5, 6}};
    // The normal and colour lists are shorter than the position list on purpose: vertex 0 takes
    // its own entries, and vertex 1 finds none and must get the defaults.
    m.normals = {{0, 0, -1}};
    m.colors = {{0.2f, 0.5f, 1.0f, 0.8f}};
    const auto v = client::packVertices(m);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].position[0], 4.0f);
    EXPECT_EQ(v[1].position[2], 6.0f);
    EXPECT_NEAR(client::unpackNormal(v[0].normal).z, -1.0f, 1e-6f);
    EXPECT_NEAR(client::unpackNormal(v[1].normal).y, 1.0f, 1e-6f);
    // The darkest tones keep their steps: 0.2 on screen is 0.029 in linear light.
    EXPECT_NEAR(v[0].color[0] / 65535.0f, std::pow(0.2f, 2.2f), 1.0f / 65535.0f);
    EXPECT_NEAR(v[0].color[1] / 65535.0f, std::pow(0.5f, 2.2f), 1.0f / 65535.0f);
    // 1.0 to the power 2.2 is still 1.0, so full blue is compared exactly, without a tolerance.
    EXPECT_EQ(v[0].color[2], 65535);
    // Opacity is not a colour: it stays as given.
    EXPECT_EQ(v[0].color[3], client::packChannel(0.8f));
    // All four channels are looped over, so a vertex without a colour has to be fully opaque as
    // well as white.
    for (const std::uint16_t c : v[1].color) EXPECT_EQ(c, 65535);
}

TEST(VertexFormat, ChunkVerticesKeepTheirSurface) {
    engine::ChunkGeometry g;
    g.positions = {{1, 2, 3}, {-1, 0, 5}, {0, 7, 0}};
    g.normals = {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    g.colors = {engine::Color::white(), {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}};
    // Three different surfaces, one per vertex, so a value taken from a neighbouring vertex shows
    // up.
    g.surfaces = {engine::Surface::Plain, engine::Surface::Windows, engine::Surface::Street};
    const auto v = client::packChunkVertices(g);
    ASSERT_EQ(v.size(), 3u);
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].surface, static_cast<std::uint8_t>(g.surfaces[i])) << i;
        EXPECT_EQ(v[i].vertex.position[1], g.positions[i].y) << i;
        EXPECT_NEAR(glm::dot(client::unpackNormal(v[i].vertex.normal), g.normals[i]), 1.0f, 1e-5f);
    }
    EXPECT_EQ(v[1].vertex.color[0], client::packChannel(std::pow(0.5f, 2.2f)));
    EXPECT_EQ(v[2].vertex.color[2], 0);
}

TEST(VertexFormat, ChunkVerticesMadeFromTheModelsPackAsTheMergedOnes) {
    // Two models, moved, turned, scaled and tinted, one without normals or colours.
    auto box = std::make_shared<engine::Mesh>(engine::makePrimitive(engine::PrimitiveShape::Box));
    auto bare =
        std::make_shared<engine::Mesh>(engine::makePrimitive(engine::PrimitiveShape::Cone, 6));
    // Without normals of its own the cone has to be given the up vector by build(), which the
    // check of the last normal below relies on.
    bare->normals.clear();
    engine::ChunkSource source;
    // Read from right to left: a vertex is scaled first, then turned by 0.7 radians about the
    // upright axis, then moved.
    const engine::Mat4 turned =
        glm::rotate(glm::translate(engine::Mat4(1.0f), {30, 0, -4}), 0.7f, engine::Vec3(0, 1, 0));
    source.parts = {
        {box, glm::scale(turned, {2, 5, 1}), {0.5f, 0.25f, 1, 1}, engine::Surface::Windows},
        {bare, glm::translate(engine::Mat4(1.0f), {1, 2, 3}), engine::Color::white(),
         engine::Surface::Street}};
    // The count is set by hand and has to be the sum over the parts; build() is checked against it
    // below.
    source.vertexCount = box->vertexCount() + bare->vertexCount();
    const engine::ChunkGeometry g = source.build();
    ASSERT_EQ(g.positions.size(), source.vertexCount);
    // The parts are merged in their order, so the first vertex comes from the box and the last
    // from the cone. With w = 1 the translation applies to the position.
    EXPECT_EQ(g.positions[0],
              engine::Vec3(glm::scale(turned, {2, 5, 1}) * engine::Vec4(box->positions[0], 1.0f)));
    EXPECT_EQ(g.normals.back(), engine::kUp);
    EXPECT_EQ(g.surfaces.back(), engine::Surface::Street);
    const auto direct = client::packChunkVertices(source);
    const auto viaCopy = client::packChunkVertices(g);
    ASSERT_EQ(direct.size(), viaCopy.size());
    // Comparing bytes allows no tolerance: both ways must round alike, and padding, if the vertex
    // has it, must match too.
    for (std::size_t i = 0; i < direct.size(); ++i)
        EXPECT_EQ(std::memcmp(&direct[i], &viaCopy[i], sizeof(direct[i])), 0) << i;
}

TEST(VertexFormat, IndicesNarrowOnlyWhileEveryVertexFitsSixteenBits) {
    engine::Mesh m = engine::makePrimitive(engine::PrimitiveShape::Sphere, 16);
    const auto narrow = client::narrowIndices(m);
    ASSERT_EQ(narrow.size(), m.indices.size());
    for (std::size_t i = 0; i < narrow.size(); ++i) EXPECT_EQ(narrow[i], m.indices[i]);

    // 65,536 vertices still fit (the last index is 65,535); one more does not.
    engine::Mesh big;
    big.positions.assign(65536, Vec3(0.0f));
    big.indices = {0, 1, 65535};
    EXPECT_EQ(client::narrowIndices(big).size(), 3u);
    big.positions.push_back(Vec3(0.0f));
    // In sixteen bits 65536 would wrap to 0 and draw the wrong vertex. The empty result is how
    // narrowIndices() says that the wide indices are needed.
    big.indices.push_back(65536);
    EXPECT_TRUE(client::narrowIndices(big).empty());
}

}  // namespace
