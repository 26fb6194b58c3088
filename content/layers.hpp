#pragma once
// Object layers the content uses; rays and contacts filter by them.
#include <cstdint>

namespace content {

inline constexpr int kDefaultLayer = 0;
inline constexpr int kPlayerLayer = 8;
inline constexpr int kGroundLayer = 9;

constexpr std::uint32_t layerMask(int layer) {
    return 1u << layer;
}

}  // namespace content
