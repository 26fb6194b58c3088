#pragma once
// Dumps live objects in the scene-file form, so that what a file made can be written back and
// read again (round-trip tests, the debug console). Components of unregistered types, code
// listeners of events and assets without a name in the AssetLibrary cannot be written: they
// are left out with a comment line saying so.
#include <string>

#include "engine/core/scene.hpp"

namespace engine {

// Every object of the scene, roots in creation order, each followed by its children.
std::string writeScene(const Scene& scene);
// One object and its children; paths start at the object's name.
std::string writeSubtree(const GameObject& root);
// One field of a component in the same form ("2.5", "[1.0, 0.0]", "\"@Canvas/Panel#Image\"");
// what cannot be written follows as a "# ..." comment.
std::string writeFieldValue(const Component& component, const FieldBinding& field);

}  // namespace engine
