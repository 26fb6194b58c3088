/*
 * Builds the objects of a checked plan in a scene, in three passes over its nodes. The first
 * creates objects, poses, components and the fields without references; the second sets references
 * and event calls; the third switches inactive nodes off. The passes share `made`, which runs
 * parallel to the plan's nodes, so the plan's indexes select the live objects directly and are not
 * checked again.
 */
#include "engine/scenefile/internal/scene_apply.hpp"

#include "engine/core/event.hpp"

namespace engine {

namespace {

// What one plan node became. Components stand in the plan's order, so that a target's component
// index fits here too.
struct Made {
    GameObject* object = nullptr;
    std::vector<Component*> components;
};

// An empty target gives a null reference of the wanted kind. Node 2, component 1 gives
// made[2].components[1]; a negative node means the handle to something already in the scene.
FieldScalar live(const PlanTarget& t, const std::vector<Made>& made, bool component) {
    if (t.empty()) return component ? FieldScalar(ComponentRef{}) : FieldScalar(ObjectRef{});
    if (!component)
        return ObjectRef{t.node >= 0 ? Handle<GameObject>(*made[t.node].object) : t.live};
    if (t.node >= 0) return ComponentRef{Handle<Component>(*made[t.node].components[t.component])};
    return ComponentRef{t.liveComponent};
}

// Collects the items in order and sets the field once, for a single value and a list alike.
void setField(Component& c, const PlanField& f, const std::vector<Made>& made) {
    FieldValue v;
    v.reserve(f.items.size());
    const bool component = f.field->kind == FieldKind::Component;
    for (const PlanItem& item : f.items) {
        if (const auto* target = std::get_if<PlanTarget>(&item))
            v.push_back(live(*target, made, component));
        else
            v.push_back(std::get<FieldScalar>(item));
    }
    f.field->set(c, v);
}

}  // namespace

LoadedNodes SceneFileApply::apply(Scene& scene, const ScenePlan& plan) {
    // Held until the function returns, and so across all three passes.
    const Engine::BuildHold hold = scene.engine().holdHooks();

    LoadedNodes out;
    out.file_ = plan.file;
    std::vector<Made> made(plan.nodes.size());
    for (std::size_t i = 0; i < plan.nodes.size(); ++i) {
        const PlanNode& n = plan.nodes[i];
        // Parents must come before their children in the plan, or made[n.parent].object would
        // still be null.
        GameObject* parent = n.parent >= 0 ? made[n.parent].object : n.liveParent.get();
        GameObject& o = scene.createObject(n.name, parent);
        made[i].object = &o;
        out.byPath_[n.path] = &o;
        // Nodes placed below an object already in the scene count as roots too.
        if (n.parent < 0) out.roots_.push_back(&o);
        // A key the node does not give leaves the new object's own default.
        if (n.tag) o.setTag(*n.tag);
        if (n.layer) o.setLayer(*n.layer);
        if (n.position) o.transform().setLocalPosition(*n.position);
        if (n.rotation) o.transform().setLocalEulerAngles(*n.rotation);
        if (n.scale) o.transform().setLocalScale(*n.scale);
        for (const PlanComponent& pc : n.components) {
            Component& c = pc.type->add(o);
            made[i].components.push_back(&c);
            for (const PlanField& f : pc.fields)
                if (!f.hasReferences) setField(c, f, made);
        }
    }
    // References and calls once every object exists: they may point forwards.
    for (std::size_t i = 0; i < plan.nodes.size(); ++i) {
        const auto& comps = plan.nodes[i].components;
        for (std::size_t k = 0; k < comps.size(); ++k) {
            Component& c = *made[i].components[k];
            for (const PlanField& f : comps[k].fields)
                if (f.hasReferences) setField(c, f, made);
            for (const PlanEvent& e : comps[k].events) {
                Event& event = e.field->event(c);
                for (const PlanCall& call : e.calls) {
                    // A call's target is a component. One that yields null adds no call.
                    const FieldScalar target = live(call.target, made, true);
                    if (Component* t = std::get<ComponentRef>(target).handle.get())
                        event.addCall(*t, call.method, call.argument);
                }
            }
        }
    }
    // Last, so that a node goes inactive only when it and the nodes below it are fully set up.
    for (std::size_t i = 0; i < plan.nodes.size(); ++i)
        if (!plan.nodes[i].active) made[i].object->setActive(false);
    return out;
}

}  // namespace engine
