/*
 * Numbers objects from 1 up; 0 means none assigned yet.
 */
#include "engine/core/object.hpp"

namespace engine {

namespace {
unsigned long long nextCreationOrder = 0;
}

void Object::assignCreationOrder() {
    creationOrder_ = ++nextCreationOrder;
}

}  // namespace engine
