#pragma once
// A generated 400 m x 400 m city grid for the benchmarks, until the real cities can be measured:
// ground, a kerbed pavement per block with a building on it and street furniture as navigation
// obstacles.
#include <memory>
#include <random>

#include "engine/core/engine.hpp"
#include "engine/navigation/nav_mesh_source.hpp"

namespace bench {

using engine::Vec3;

inline constexpr int kBlocks = 10;         // per side
inline constexpr float kPitch = 40.0f;     // block plus street
inline constexpr float kPavement = 34.0f;  // raised block edge; streets are 6 m wide
inline constexpr float kHalf = kBlocks * kPitch * 0.5f;

inline Vec3 blockCentre(int bx, int bz) {
    return Vec3(-kHalf + kPitch * (static_cast<float>(bx) + 0.5f), 0.0f,
                -kHalf + kPitch * (static_cast<float>(bz) + 0.5f));
}

// The walkable geometry and its obstacles.
inline void buildStreetGrid(engine::Scene& s) {
    using namespace engine;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> height(8.0f, 40.0f);
    std::uniform_real_distribution<float> along(-15.0f, 15.0f);
    s.createObject("Ground").addComponent<NavMeshSource>(
        NavMeshShape::quad({2.0f * kHalf + 10.0f, 2.0f * kHalf + 10.0f}));
    for (int bx = 0; bx < kBlocks; ++bx)
        for (int bz = 0; bz < kBlocks; ++bz) {
            const Vec3 c = blockCentre(bx, bz);
            GameObject& pave = s.createObject("Pavement");
            pave.transform().setPosition(c + Vec3(0.0f, 0.075f, 0.0f));
            pave.addComponent<NavMeshSource>(NavMeshShape::box({kPavement, 0.15f, kPavement}));
            const float h = height(rng);
            GameObject& house = s.createObject("Building");
            house.transform().setPosition(c + Vec3(0.0f, h * 0.5f, 0.0f));
            house.addComponent<NavMeshSource>(NavMeshShape::box({26.0f, h, 26.0f}), false);
            for (int k = 0; k < 6; ++k) {
                GameObject& prop = s.createObject("Bin");
                const float side = (k % 2 ? 1.0f : -1.0f) * (kPavement * 0.5f - 1.5f);
                const Vec3 off =
                    k < 3 ? Vec3(side, 0.65f, along(rng)) : Vec3(along(rng), 0.65f, side);
                prop.transform().setPosition(c + off);
                prop.addComponent<NavMeshSource>(NavMeshShape::box({1.0f, 1.0f, 1.0f}), false);
            }
        }
}

// A random point in the middle of a street.
inline Vec3 streetPoint(std::mt19937& rng) {
    std::uniform_int_distribution<int> line(0, kBlocks);
    std::uniform_real_distribution<float> along(-kHalf + 3.0f, kHalf - 3.0f);
    const float across = -kHalf + kPitch * static_cast<float>(line(rng));
    return rng() % 2 ? Vec3(across, 0.0f, along(rng)) : Vec3(along(rng), 0.0f, across);
}

}  // namespace bench
