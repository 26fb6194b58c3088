#pragma once
// A picture for UI images: a name and, when loaded, RGBA pixels.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace engine
