#include "engine/core/random.hpp"

#include <utility>

namespace engine {

int Random::range(int min, int max) {
    if (max <= min) return min;
    // 64-bit arithmetic: max - 1 - min can overflow an int for wide ranges.
    std::uniform_int_distribution<long long> d(min, static_cast<long long>(max) - 1);
    return static_cast<int>(d(gen_));
}

float Random::range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Uniform over the closed interval: draw 24-bit steps so both ends can appear.
    const std::uint32_t bits = gen_() >> 8;
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
    return min + (max - min) * t;
}

}  // namespace engine
