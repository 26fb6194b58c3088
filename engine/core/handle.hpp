#pragma once
// A reference to a game object or component that turns empty once its target is destroyed (at
// the end of the destruction, after onDestroy), so a destroyed object is never dereferenced.
// Nothing outside the engine owns objects, so nothing can keep a destroyed one alive.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/object.hpp"

namespace engine {

// T may be incomplete where a handle is declared (a class's own static instance handle).
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : life_(lifeOf(target)), ptr_(life_.expired() ? nullptr : &target) {}
    Handle(T* target) {
        if (target) *this = Handle(*target);
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) {
        if (U* p = other.get()) *this = Handle(*p);
    }

    // The target, or null once it is destroyed.
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !life_.expired(); }
    bool expired() const { return life_.expired(); }
    // Where the target was, for telling handles apart; never a way to reach it.
    const void* address() const { return ptr_; }
    void reset() { *this = Handle(); }

    // Handles are equal when they were made from the same target (or are both empty).
    friend bool operator==(const Handle& a, const Handle& b) {
        return a.ptr_ == b.ptr_ && !a.life_.owner_before(b.life_) && !b.life_.owner_before(a.life_);
    }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

  private:
    static const std::shared_ptr<const bool>& lifeOf(const T& target) {
        static_assert(std::is_base_of_v<Object, T>, "handles point at engine objects");
        return static_cast<const Object&>(target).life();
    }

    std::weak_ptr<const bool> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
