#pragma once
// Generators that place many things of one kind under one parent (streets, fence posts,
// signal buildings) name them "Street", "Street1", "Street2"...: siblings stay distinct, so a
// scene written out and read back finds each, and the first keeps the plain name.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace content {

inline std::string distinctChildName(const engine::GameObject& parent, const std::string& name) {
    int taken = 0;
    for (const engine::Transform* child : parent.transform().children()) {
        const std::string& other = child->gameObject().name();
        if (other.compare(0, name.size(), name) != 0) continue;
        if (other.size() == name.size() ||
            other.find_first_not_of("0123456789", name.size()) == std::string::npos)
            ++taken;
    }
    return taken ? name + std::to_string(taken) : name;
}

}  // namespace content
