#pragma once
// A reference to a game object or component that turns empty once its target is destroyed, so a
// destroyed object is never dereferenced. Handles are made from targets that already live in a
// scene (not from inside a constructor).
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
    Handle(T& target) : ptr_(std::static_pointer_cast<T>(target.shared_from_this())) {
        static_assert(std::is_base_of_v<Object, T>, "handles point at engine objects");
    }
    Handle(T* target) {
        if (target) ptr_ = std::static_pointer_cast<T>(target->shared_from_this());
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : ptr_(other.weak()) {}

    // The target, or null once it is gone.
    T* get() const { return ptr_.lock().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    bool expired() const { return ptr_.expired(); }
    void reset() { ptr_.reset(); }

    const std::weak_ptr<T>& weak() const { return ptr_; }

    friend bool operator==(const Handle& a, const Handle& b) {
        return !a.ptr_.owner_before(b.ptr_) && !b.ptr_.owner_before(a.ptr_);
    }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

  private:
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
