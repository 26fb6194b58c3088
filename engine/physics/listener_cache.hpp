#pragma once
// Internal: the behaviours of one object that override a contact hook, cached so dispatch does
// not cast every component for every event. An added or removed component refreshes it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace engine::detail {

struct ListenerCache {
    // The contact hook bits any listener of `object` overrides, refreshing the cache if needed.
    std::uint32_t hooks(const GameObject& object);

    std::vector<Behaviour*> listeners;
    std::size_t count = 0;
    unsigned long long lastOrder = 0;
    std::uint32_t mask = 0;
    bool filled = false;
};

}  // namespace engine::detail
