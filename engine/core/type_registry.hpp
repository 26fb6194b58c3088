#pragma once
// Component types by name, so that a scene file can say `type = "Button"`: a factory that adds
// one to an object, and the class's binding table (fields and methods) without an instance.
// Each module registers its own classes (registerUiTypes and the like); the application
// installs one registry as an engine service.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/call_table.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

class Engine;

class TypeRegistry {
  public:
    struct Type {
        std::string name;
        std::type_index type;
        std::function<Component&(GameObject&)> add;
        const CallTable* table;
        // An instance on no object, to ask what the class is (field targets take it or not).
        std::shared_ptr<const Component> probe;
    };

    // Registers T (default-constructible) under `name`; a name already taken is replaced.
    template <class T>
    void add(std::string name);

    const Type* find(std::string_view name) const;
    // The registered type of exactly this C++ class, or null.
    const Type* find(const std::type_info& type) const;
    std::vector<std::string> names() const;

    // The engine's registry, or a logic error naming what is missing.
    static TypeRegistry& of(const Engine& engine);

  private:
    void insert(Type t);

    std::vector<Type> types_;
};

template <class T>
void TypeRegistry::add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    // The table is a static of the class's callTable(); an instance on no object reaches it.
    auto probe = std::make_shared<const T>();
    const CallTable* table = &probe->callTable();
    insert({std::move(name), std::type_index(typeid(T)),
            [](GameObject& o) -> Component& { return o.addComponent<T>(); }, table,
            std::move(probe)});
}

}  // namespace engine
