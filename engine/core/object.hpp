#pragma once
// Base of everything a handle can point at: game objects and components. Lifetime is owned by
// the scene (objects) and by the object (components), which hand out plain pointers only;
// handles watch a token that the engine drops once the target's destruction has finished (made
// when the first handle is, so objects nobody watches cost nothing extra).
#include <memory>

namespace engine {

class Engine;
template <class T>
class Handle;

class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Creation number, unique across the run; hooks and contacts are ordered by it.
    unsigned long long creationOrder() const { return creationOrder_; }
    // True once its destruction has finished (onDestroy has run); handles to it are empty.
    bool destroyed() const { return destroyed_; }

  protected:
    void assignCreationOrder();

  private:
    template <class T>
    friend class Handle;
    friend class Engine;

    const std::shared_ptr<const bool>& life() const {
        if (!life_ && !destroyed_) life_ = std::make_shared<const bool>(true);
        return life_;
    }
    void endLife() {
        destroyed_ = true;
        life_.reset();
    }

    unsigned long long creationOrder_ = 0;
    mutable std::shared_ptr<const bool> life_;
    bool destroyed_ = false;
};

}  // namespace engine
