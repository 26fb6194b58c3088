#pragma once
// The engine's one random source; seed it for repeatable runs and tests.
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint32_t seed = 5489u) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }

    // A whole number in [min, max); min when the range is empty.
    int range(int min, int max);
    // A float in [min, max] (either order).
    float range(float min, float max);
    // A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

  private:
    std::mt19937 gen_;
};

}  // namespace engine
