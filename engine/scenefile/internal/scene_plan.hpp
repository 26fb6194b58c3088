#pragma once
// A checked scene file: what to make, with every name, kind and reference already resolved.
// Applying a plan cannot fail.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/type_registry.hpp"

namespace engine {

// What a reference points at: a node of the plan, or an object that was already in the scene.
struct PlanTarget {
    int node = -1;
    Handle<GameObject> live;
    // A component: its index among the planned node's components, or the live one.
    int component = -1;
    Handle<Component> liveComponent;
    bool empty() const { return node < 0 && !live; }
};

// A field item: a value, or a reference filled in once every object exists.
using PlanItem = std::variant<FieldScalar, PlanTarget>;

struct PlanField {
    const FieldBinding* field = nullptr;
    std::vector<PlanItem> items;
    bool hasReferences = false;
};

struct PlanCall {
    PlanTarget target;
    std::string method;
    CallArgument argument;
};

struct PlanEvent {
    const FieldBinding* field = nullptr;
    std::vector<PlanCall> calls;
};

struct PlanComponent {
    const TypeRegistry::Type* type = nullptr;
    std::vector<PlanField> fields;
    std::vector<PlanEvent> events;
};

struct PlanNode {
    std::string path;
    std::string name;
    // A node earlier in the plan, else an object already in the scene, else a root.
    int parent = -1;
    Handle<GameObject> liveParent;
    bool active = true;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<Vec3> position;
    std::optional<Vec3> rotation;
    std::optional<Vec3> scale;
    std::vector<PlanComponent> components;
};

struct ScenePlan {
    std::string file;
    std::vector<PlanNode> nodes;
};

}  // namespace engine
