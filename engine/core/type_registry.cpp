/*
 * Keeps the registered component types in a list that is searched from the front, by name or by
 * exact C++ type.
 */
#include "engine/core/type_registry.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace engine {

void TypeRegistry::insert(Type t) {
    for (Type& old : types_)
        if (old.name == t.name) {
            old = std::move(t);
            return;
        }
    // Appending may move the array, so a pointer from find() must not be kept across a later
    // registration.
    types_.push_back(std::move(t));
}

const TypeRegistry::Type* TypeRegistry::find(std::string_view name) const {
    for (const Type& t : types_)
        if (t.name == name) return &t;
    return nullptr;
}

const TypeRegistry::Type* TypeRegistry::find(const std::type_info& type) const {
    for (const Type& t : types_)
        if (t.type == std::type_index(type)) return &t;
    // A class registered under two names is found by its earlier entry.
    return nullptr;
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (const Type& t : types_) out.push_back(t.name);
    std::sort(out.begin(), out.end());
    return out;
}

TypeRegistry& TypeRegistry::of(const Engine& engine) {
    return engine.require<TypeRegistry>();
}

}  // namespace engine
