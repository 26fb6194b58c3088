/*
 * Walks two trees in step and gathers the mismatches as text. The two functions at the end set up
 * a Comparer and give it pairs of objects; node() checks one pair, then components() and
 * children(), and the latter leads back to node(), so the walk is depth first and pairs things by
 * position. Field values are first turned into text by the describe functions, and the texts are
 * compared. Each mismatch is appended to the Comparer's `out`, which becomes the result.
 */
#pragma once
// Compares two object trees node by node: names, flags, tag, layer, local pose, the
// components in order and every registered field (references by the path of what they point
// at). Round-trip tests read a file, write it, read the written text and compare the two
// reads; comparing the writer's text with itself would miss what the writer leaves out.
#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/event.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_name.hpp"
#include "engine/core/type_registry.hpp"

namespace engine::test {

namespace compare_detail {

// Climbs from the object to its root and puts each parent's name in front, giving
// "City/Street/Lamp" for a lamp two levels down.
inline std::string pathOf(const GameObject* o) {
    // Null gets a text of its own, so a reference lost on one side shows up as a difference.
    if (!o) return "<none>";
    std::string p = o->name();
    for (const Transform* t = o->transform().parent(); t; t = t->parent())
        p = t->gameObject().name() + "/" + p;
    return p;
}

inline std::string describe(const Component* c) {
    if (!c) return "<none>";
    return pathOf(&c->gameObject()) + "#" + typeName(typeid(*c));
}

// By default fmt writes the shortest text that reads back as the same float, so fields are
// compared exactly, without the tolerance node() allows for poses.
inline std::string describe(const Vec3& v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

// The f suffix and the quotes keep an int 2, a float 2 and a string 2 apart, so a changed argument
// type is noticed too. An argument of no listed type gives an empty text.
inline std::string describe(const CallArgument& a) {
    if (const int* i = std::get_if<int>(&a)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&a)) return fmt::format("{}f", *f);
    if (const std::string* s = std::get_if<std::string>(&a)) return "\"" + *s + "\"";
    return "";
}

// One field item as text; equal texts mean equal values (assets by their address, since both
// trees draw them from the same library).
inline std::string describe(const FieldScalar& v) {
    // std::visit needs an overload for each alternative of FieldScalar, so a new alternative that
    // converts to none of these types stops the build here.
    struct Visit {
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return fmt::format("{}f", f); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const Vec2& p) const { return fmt::format("({}, {})", p.x, p.y); }
        std::string operator()(const Vec3& p) const { return describe(p); }
        std::string operator()(const Color& c) const {
            return fmt::format("rgba({}, {}, {}, {})", c.r, c.g, c.b, c.a);
        }
        std::string operator()(const ObjectRef& r) const { return "@" + pathOf(r.handle.get()); }
        std::string operator()(const ComponentRef& r) const {
            return "@" + describe(r.handle.get());
        }
        std::string operator()(const Prefab& p) const { return "prefab " + p.name; }
        std::string operator()(const AssetRef& a) const {
            return fmt::format("asset {}", a.asset.get());
        }
    };
    return std::visit(Visit{}, v);
}

// Gives a whole field as one text: an event as its calls in order, each with target, method and
// argument, and other fields as their items in order. Order therefore counts as part of the value.
inline std::string describeField(const FieldBinding& f, const Component& c) {
    std::string out;
    if (f.kind == FieldKind::Event) {
        // The binding hands out events only from a mutable component; the cast serves that call,
        // and the event is just read.
        const Event& event = f.event(const_cast<Component&>(c));
        // listenerCount() includes these calls, so what is left after subtracting them was wired
        // in code: 3 listeners with 2 calls leave 1.
        const std::vector<Event::Call> calls = event.calls();
        for (const Event::Call& call : calls)
            out += describe(call.target.get()) + "." + call.method + "(" + describe(call.argument) +
                   ") ";
        // A listener wired in code is not written, so a scene that has one does not come back.
        if (const std::size_t code = event.listenerCount() - calls.size())
            out += fmt::format("and {} listener(s) wired in code", code);
        return out;
    }
    // The space after each item marks where it ends, so the ints 1 and 2 do not read like a single
    // 12.
    for (const FieldScalar& item : f.get(c)) out += describe(item) + " ";
    return out;
}

struct Comparer {
    const TypeRegistry* types;
    std::string out;

    // Writes one line with the first tree's value before the slash, such as "City/Lamp: layer 0 /
    // 3".
    void differ(const std::string& path, const std::string& what, const std::string& a,
                const std::string& b) {
        out += path + ": " + what + " " + a + " / " + b + "\n";
    }

    void node(const GameObject& a, const GameObject& b) {
        const std::string path = pathOf(&a);
        // Different names mean the pair does not belong together, so the walk stops here;
        // otherwise one misplaced object would add a line for everything beneath it.
        if (a.name() != b.name()) return differ(path, "name", a.name(), b.name());
        if (a.activeSelf() != b.activeSelf())
            differ(path, "active", std::to_string(a.activeSelf()), std::to_string(b.activeSelf()));
        if (a.tag() != b.tag()) differ(path, "tag", a.tag(), b.tag());
        if (a.layer() != b.layer())
            differ(path, "layer", std::to_string(a.layer()), std::to_string(b.layer()));
        const Transform &ta = a.transform(), &tb = b.transform();
        // Allows for rounding in the written text: an offset of 0.00005 passes, one of 0.001 is
        // reported.
        if (glm::length(ta.localPosition() - tb.localPosition()) > 1e-4f)
            differ(path, "position", describe(ta.localPosition()), describe(tb.localPosition()));
        // A quaternion and its negative are the same rotation, hence the absolute value. For unit
        // quaternions the dot product is the cosine of half the angle between them, so this limit
        // lets through about half a degree.
        if (std::abs(glm::dot(ta.localRotation(), tb.localRotation())) < 1 - 1e-5f)
            differ(path, "rotation", describe(ta.localEulerAngles()),
                   describe(tb.localEulerAngles()));
        if (glm::length(ta.localScale() - tb.localScale()) > 1e-4f)
            differ(path, "scale", describe(ta.localScale()), describe(tb.localScale()));
        components(path, a.components(), b.components());
        children(path, ta.children(), tb.children());
    }

    void components(const std::string& path, const std::vector<Component*>& a,
                    const std::vector<Component*>& b) {
        // A differing count does not end the comparison: with 3 components against 2, the first 2
        // pairs are still checked. One inserted in the middle shifts the later pairs, which then
        // show up as type mismatches.
        if (a.size() != b.size())
            differ(path, "components", std::to_string(a.size()), std::to_string(b.size()));
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            const Component &ca = *a[i], &cb = *b[i];
            // Both sides must have the same type before the fields are read, because the field
            // table found below is used on both components.
            if (typeid(ca) != typeid(cb)) {
                differ(path, "component " + std::to_string(i), typeName(typeid(ca)),
                       typeName(typeid(cb)));
                continue;
            }
            // Without a registry, or for a type it does not know, only the component's type and
            // position are compared, not its fields.
            const TypeRegistry::Type* type = types ? types->find(typeid(ca)) : nullptr;
            if (!type) continue;
            for (const FieldBinding& f : type->table->fields()) {
                const std::string va = describeField(f, ca), vb = describeField(f, cb);
                if (va != vb) differ(path + "#" + type->name, f.name, va, vb);
            }
        }
    }

    void children(const std::string& path, const std::vector<Transform*>& a,
                  const std::vector<Transform*>& b) {
        if (a.size() != b.size())
            differ(path, "children", std::to_string(a.size()), std::to_string(b.size()));
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            node(a[i]->gameObject(), b[i]->gameObject());
    }
};

}  // namespace compare_detail

// Every difference between the two scenes' trees, one line each ("" when they match).
inline std::string sceneDifferences(const Scene& a, const Scene& b) {
    // The registry of the first scene's engine serves both trees; it may be null, which
    // components() handles.
    compare_detail::Comparer c{a.engine().service<TypeRegistry>(), {}};
    const std::vector<GameObject*> ra = a.rootObjects(), rb = b.rootObjects();
    if (ra.size() != rb.size())
        c.differ("<scene>", "roots", std::to_string(ra.size()), std::to_string(rb.size()));
    for (std::size_t i = 0; i < ra.size() && i < rb.size(); ++i) c.node(*ra[i], *rb[i]);
    return c.out;
}

// The same for two subtrees.
inline std::string treeDifferences(const GameObject& a, const GameObject& b) {
    // References are written with paths from the scene's root, so subtrees under differently named
    // parents also differ in references to their own objects.
    compare_detail::Comparer c{a.engine().service<TypeRegistry>(), {}};
    c.node(a, b);
    return c.out;
}

}  // namespace engine::test
