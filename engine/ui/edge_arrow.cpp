/*
 * Stores where the arrow points and exposes its look to the call table.
 */
#include "engine/ui/edge_arrow.hpp"

#include "engine/core/call_table.hpp"

namespace engine {

void EdgeArrow::show(Vec2 tip, Vec2 direction) {
    shown_ = true;
    tip_ = tip;
    const float length = glm::length(direction);
    // A near-zero vector has no usable direction and dividing by its length could give NaN, so it
    // becomes down.
    direction_ = length > 1e-6f ? direction / length : Vec2{0.0f, 1.0f};
}

const CallTable& EdgeArrow::callTable() const {
    static const CallTable table = CallTable::of<EdgeArrow>(
        Behaviour::callTable(), {}, {{"color", &EdgeArrow::color}, {"size", &EdgeArrow::size}});
    return table;
}

}  // namespace engine
