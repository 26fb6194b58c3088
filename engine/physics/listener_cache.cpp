#include "engine/physics/listener_cache.hpp"

#include "engine/core/game_object.hpp"

namespace engine::detail {

namespace {

constexpr std::uint32_t kContactHooks = kHookCollisionEnter | kHookCollisionStay |
                                        kHookCollisionExit | kHookTriggerEnter | kHookTriggerStay |
                                        kHookTriggerExit;

}  // namespace

std::uint32_t ListenerCache::hooks(const GameObject& object) {
    // Components are only ever appended, and creation orders only grow: any removal shrinks
    // the list, and any addition puts a newer component last. Count and last order tell.
    const auto& components = object.components();
    const unsigned long long last = components.empty() ? 0 : components.back()->creationOrder();
    if (filled && components.size() == count && last == lastOrder) return mask;
    listeners.clear();
    mask = 0;
    for (const auto& c : components)
        if (auto* b = dynamic_cast<Behaviour*>(c); b && b->overrides(kContactHooks)) {
            listeners.push_back(b);
            mask |= b->hookMask() & kContactHooks;
        }
    count = components.size();
    lastOrder = last;
    filled = true;
    return mask;
}

}  // namespace engine::detail
