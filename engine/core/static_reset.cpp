#include "engine/core/static_reset.hpp"

#include <vector>

namespace engine {

namespace {

// Made on first use: registrars run during static initialisation, in any order of units.
std::vector<std::function<void()>>& registry() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

StaticReset::StaticReset(std::function<void()> reset) : slot_(registry().size()) {
    registry().push_back(std::move(reset));
}

StaticReset::~StaticReset() {
    // Statics die at exit in reverse order; a dead field must not be written by a late reset.
    registry()[slot_] = nullptr;
}

void StaticReset::resetAll() {
    for (const auto& reset : registry())
        if (reset) reset();
}

std::size_t StaticReset::registeredCount() {
    std::size_t n = 0;
    for (const auto& reset : registry())
        if (reset) ++n;
    return n;
}

}  // namespace engine
