#pragma once
// Base of everything a handle can point at: game objects and components. Lifetime is owned by
// the scene (objects) and by the object (components); handles only watch.
#include <memory>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Creation number, unique across the run; hooks and contacts are ordered by it.
    unsigned long long creationOrder() const { return creationOrder_; }

  protected:
    void assignCreationOrder();

  private:
    unsigned long long creationOrder_ = 0;
};

}  // namespace engine
