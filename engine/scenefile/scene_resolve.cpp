// The second step of reading a scene file: each component's fields checked against its
// class's binding table, values read for their kind, references and calls resolved to nodes
// of the file or objects already in the scene.
#include <algorithm>
#include <iterator>

#include "engine/core/event.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scenefile/internal/scene_reader.hpp"
#include "engine/scenefile/internal/scene_values.hpp"

namespace engine {

namespace {

using toml_util::describe;
using toml_util::lineOf;

// Looks up the paths and reads the values of one document, or of one value for a live scene. It
// owns nothing: the context, the plan and the two maps or tables it points at must outlive it. The
// same methods serve files and live edits. For a live edit the plan and byPath are empty, so each
// path that is found comes from ctx.scene.
struct Resolver {
    const ReadContext& ctx;
    ScenePlan& plan;
    // Path of a node in this document to its index in plan.nodes. It has to be filled before the
    // first component is read, or paths to later nodes would not be found.
    std::map<std::string, int, std::less<>> byPath;
    // The prefab file the table being read comes from, if any.
    const TableSource* source = nullptr;
    // Earlier path of a renamed node to its index. It is read whenever source is set, so it must
    // not be null then.
    const std::map<std::string, int, std::less<>>* renamed = nullptr;

    // Throws, so callers go on as if the checked condition held, and a function may end in it
    // without a return. The error names the prefab's file while one of its tables is being read,
    // since the line number counts in that file.
    [[noreturn]] void fail(int line, const std::string& message) const {
        throw SceneFileError(source ? source->file : ctx.file, line, message);
    }

    // A prefab's paths start at its root; in this document the root stands elsewhere.
    std::string placed(const std::string& path) const {
        // A table of the document itself already uses the document's paths.
        if (!source) return path;
        const std::string& from = source->from;
        if (path == from) return source->to;
        // The '/' test keeps a prefab root from matching a longer name. With from "Enemy" and to
        // "Level/Boss", "Enemy/Gun" becomes "Level/Boss/Gun", while "Enemy2/Gun" stays as it is.
        if (path.size() > from.size() && path.compare(0, from.size(), from) == 0 &&
            path[from.size()] == '/')
            return source->to + path.substr(from.size());
        // A path outside the prefab's root is kept, so it can still name another node of the
        // document or an object of the scene.
        return path;
    }

    // The node or live object at a reference's path.
    PlanTarget object(const ReferenceText& given, int line) const {
        // The copy leaves the caller's text as it was written; the errors below show the placed
        // path that was really searched for.
        ReferenceText ref = given;
        ref.path = placed(given.path);
        PlanTarget t;
        // A prefab names its nodes as they were before a later node renamed them.
        if (auto old = source ? renamed->find(ref.path) : renamed->end(); old != renamed->end()) {
            // Old paths are tried before current ones, so a prefab's reference still reaches its
            // own node when another node now has that path.
            t.node = old->second;
        } else if (auto it = byPath.find(ref.path); it != byPath.end()) {
            // A node of the document hides a live object with the same path.
            t.node = it->second;
        } else if (GameObject* live = ctx.scene ? findLive(*ctx.scene, ref.path) : nullptr) {
            t.live = Handle<GameObject>(*live);
        } else if (ctx.live) {
            // Both failures mean the path was found nowhere; ctx.live only picks the wording that
            // fits a caller without a file.
            fail(line, "no object '" + ref.path + "' in the scene");
        } else {
            fail(line, "no node '" + ref.path + "' in this file" +
                           (ctx.scene ? " and no such object in the scene" : ""));
        }
        return t;
    }

    // The first component of the target that `fits`, by its registered type (and name).
    template <class Fits>
    void pick(PlanTarget& t, const ReferenceText& ref, int line, Fits fits,
              const std::string& wanted) const {
        // Stays null when the reference has no '#Type', and then a component of any type may
        // match.
        const TypeRegistry::Type* named = nullptr;
        if (!ref.type.empty()) {
            named = ctx.types->find(ref.type);
            if (!named) fail(line, "unknown component type '" + ref.type + "'");
        }
        auto matches = [&](const TypeRegistry::Type& type) {
            // Types are compared by address, so the plan's components must point at the entries
            // that ctx.types->find returns.
            return (!named || &type == named) && fits(type);
        };
        // A node index of 0 or more means a node of the plan, whose components are described but
        // not created; anything else relies on t.live having been set by object().
        if (t.node >= 0) {
            const auto& comps = plan.nodes[t.node].components;
            for (std::size_t i = 0; i < comps.size(); ++i)
                if (matches(*comps[i].type)) {
                    // The plan stores the component's position in its node, so the order of the
                    // components must not change after this.
                    t.component = static_cast<int>(i);
                    return;
                }
        } else {
            for (const auto& c : t.live->components())
                if (const TypeRegistry::Type* type = ctx.types->find(typeid(*c));
                    type && matches(*type)) {
                    // Components are tried in the object's order and the first match wins. One
                    // whose C++ type is not registered is passed over, as there is no type to
                    // test.
                    t.liveComponent = Handle<Component>(*c);
                    return;
                }
        }
        fail(line, "node '" + ref.path + "' has no " + (named ? ref.type + " " : "") + wanted);
    }

    // Reads an Object or Component field: the text is split, its path is found by object(), and
    // for a Component field pick() then chooses the component on that object.
    PlanItem reference(const FieldBinding& f, const toml::node& n) const {
        const int line = lineOf(n);
        const std::string* text = n.as_string() ? &n.as_string()->get() : nullptr;
        if (!text)
            fail(line, f.name + ": expected " + std::string(fieldKindName(f.kind)) +
                           " (\"@Path\"), not " + describe(n));
        // An empty string is a valid value meaning no target. It returns before parsing, which
        // would refuse it for lacking '@'.
        if (text->empty()) return PlanTarget{};
        ReferenceText ref;
        std::string error;
        if (!parseReference(*text, ref, error)) fail(line, f.name + ": " + error);
        PlanTarget t = object(ref, line);
        // An Object field needs no component, so a '#Type' is refused rather than silently
        // ignored.
        if (f.kind == FieldKind::Object) {
            if (!ref.type.empty())
                fail(line, f.name + " refers to an object; leave out '#" + ref.type + "'");
            return t;
        }
        // The field judges a type by its probe object. "@Canvas/Panel" therefore takes the first
        // component on Panel that the field accepts, and "@Canvas/Panel#Button" takes the first
        // such component that is also a Button.
        pick(
            t, ref, line, [&](const TypeRegistry::Type& type) { return f.accepts(*type.probe); },
            "component that fits " + f.name + " (" + typeName(f.target) + ")");
        return t;
    }

    // Reads one value and then checks its range. For a list field it is called once per item, so a
    // range error carries the line of that item.
    PlanItem scalar(const FieldBinding& f, const toml::node& n) const {
        PlanItem item = unchecked(f, n);
        const auto limits = limitsOf(f);
        std::string error;
        // References hold a PlanTarget instead of a FieldScalar and so skip the range check, as do
        // kinds for which limitsOf gives no limits.
        if (const FieldScalar* v = std::get_if<FieldScalar>(&item);
            v && limits && !checkLimits(f.name, *limits, *v, error))
            fail(lineOf(n), error);
        return item;
    }

    // Converts a value by the field's kind without looking at the field's limits. A branch either
    // returns an item or ends in fail(); callers that need the range checked go through scalar().
    PlanItem unchecked(const FieldBinding& f, const toml::node& n) const {
        const int line = lineOf(n);
        std::string error;
        // It throws through fail(), which is why the branches below can use as_string() or
        // as_boolean() right after it without testing for null.
        const auto expect = [&](std::string_view what) {
            fail(line, f.name + ": expected " + std::string(what) + ", not " + describe(n));
        };
        switch (f.kind) {
            case FieldKind::Int: {
                int v = 0;
                if (!readInt(n, v, error)) fail(line, f.name + ": " + error);
                return FieldScalar(v);
            }
            case FieldKind::Float: {
                float v = 0;
                if (!readFloat(n, v, error)) fail(line, f.name + ": " + error);
                return FieldScalar(v);
            }
            case FieldKind::Bool:
                if (!n.is_boolean()) expect("true or false");
                return FieldScalar(n.as_boolean()->get());
            case FieldKind::String:
                if (!n.is_string()) expect("a string");
                return FieldScalar(n.as_string()->get());
            case FieldKind::Vec2: {
                Vec2 v;
                if (!readVec2(n, v, error)) fail(line, f.name + ": " + error);
                return FieldScalar(v);
            }
            case FieldKind::Vec3: {
                Vec3 v;
                if (!readVec3(n, v, error)) fail(line, f.name + ": " + error);
                return FieldScalar(v);
            }
            case FieldKind::Color: {
                Color c;
                if (!readColor(n, c, error)) fail(line, f.name + ": " + error);
                return FieldScalar(c);
            }
            case FieldKind::Enum: {
                if (!n.is_string()) expect("a name");
                const std::string& name = n.as_string()->get();
                std::string known;
                // Names must match exactly, including case. The names passed on the way are
                // collected, so that the error can list all of them when none matches.
                for (const EnumName& e : *f.enumNames) {
                    if (name == e.name) return FieldScalar(e.value);
                    known += (known.empty() ? "" : ", ") + std::string(e.name);
                }
                fail(line, f.name + ": '" + name + "' is not one of " + known);
            }
            case FieldKind::Object:
            case FieldKind::Component:
                return reference(f, n);
            case FieldKind::Prefab: {
                if (!n.is_string()) expect("a prefab name or file");
                const std::string& name = n.as_string()->get();
                // An empty name clears the field with a default Prefab, without asking for an
                // asset.
                if (name.empty()) return FieldScalar(Prefab{});
                // The ending decides between a file and a registered name: "enemy.toml" goes to
                // prefabFile, "enemy" to the assets.
                if (name.ends_with(".toml")) return FieldScalar(ctx.prefabFile(name, line));
                // Without assets, a name is reported just like one that was not found.
                const Prefab* p = ctx.assets ? ctx.assets->prefab(name) : nullptr;
                if (!p) fail(line, f.name + ": no prefab named '" + name + "'");
                return FieldScalar(*p);
            }
            case FieldKind::Asset: {
                if (!n.is_string()) expect("an asset name");
                const std::string& name = n.as_string()->get();
                if (name.empty()) return FieldScalar(AssetRef{});
                // The lookup uses the field's target type as well as the name, and the error shows
                // both.
                auto asset = ctx.assets ? ctx.assets->find(f.target, name) : nullptr;
                if (!asset)
                    fail(line, f.name + ": no " + typeName(f.target) + " named '" + name + "'");
                return FieldScalar(AssetRef{std::move(asset)});
            }
            // component() takes events out before it calls scalar(), so this branch only reports a
            // field that came here by another way.
            case FieldKind::Event:
                break;
        }
        fail(line, f.name + ": cannot be set here");
    }

    // Reads one call of an event in the order its parts depend on each other: the text, the
    // object, the component that has the method, and last the argument, whose kind is known only
    // from the method.
    PlanCall call(const toml::node& n, const std::string& field) const {
        const int line = lineOf(n);
        if (!n.is_string()) fail(line, field + ": a call is a string, not " + describe(n));
        CallText text;
        std::string error;
        if (!parseCall(n.as_string()->get(), text, error)) fail(line, field + ": " + error);
        PlanCall c;
        c.target = object(text.target, line);
        c.method = text.method;
        // Without '#Type' the first component whose table has the method receives the call, so the
        // order of components matters when two have a method of that name.
        pick(
            c.target, text.target, line,
            [&](const TypeRegistry::Type& type) { return type.table->contains(text.method); },
            "component with a method '" + text.method + "'");
        // pick() records where the component is but not its type, so the type is fetched again
        // from the plan or from the live component.
        const TypeRegistry::Type* type =
            c.target.node >= 0 ? plan.nodes[c.target.node].components[c.target.component].type
                               : ctx.types->find(typeid(*c.target.liveComponent.get()));
        // Not null here: pick() accepted this type because its table contains the method.
        const MethodBinding* m = type->table->find(text.method);
        if (!convertArgument(text, m->arg, c.argument, error))
            fail(line, field + ": " + type->name + "." + text.method + " " + error);
        return c;
    }

    // Adds the table's fields and events to what c already has. A component with several tables
    // gets one pass for each, and keepLast() removes the doubles afterwards.
    void component(PlanComponent& c, const toml::table& t) const {
        for (auto&& [key, v] : t) {
            const std::string name(key.str());
            // This key is no field of the class; c.type has to be set before this method runs.
            if (name == "type") continue;
            const int line = lineOf(v);
            const FieldBinding* f = c.type->table->field(name);
            if (!f) fail(line, c.type->name + " has no field '" + name + "'");
            // Events hold calls instead of values, so they go to their own list and bypass
            // scalar().
            if (f->kind == FieldKind::Event) {
                const toml::array* calls = v.as_array();
                if (!calls) fail(line, name + ": expected a list of calls, not " + describe(v));
                PlanEvent e{f, {}};
                for (const toml::node& item : *calls) e.calls.push_back(call(item, name));
                c.events.push_back(std::move(e));
                continue;
            }
            PlanField out{f, {}, false};
            // An empty list still makes a PlanField, with no items, so it can replace a longer
            // list from an earlier table.
            if (f->list) {
                const toml::array* items = v.as_array();
                if (!items) fail(line, name + ": expected a list, not " + describe(v));
                for (const toml::node& item : *items) out.items.push_back(scalar(*f, item));
            } else {
                out.items.push_back(scalar(*f, v));
            }
            // One reference among the items is enough to mark the whole field.
            for (const PlanItem& i : out.items)
                out.hasReferences |= std::holds_alternative<PlanTarget>(i);
            c.fields.push_back(std::move(out));
        }
    }
};

// Keeps the last entry for each field binding, compared by pointer. Entries are replaced whole:
// lists and event calls of an earlier table are not merged with later ones.
template <class T>
void keepLastOf(std::vector<T>& items) {
    std::vector<T> kept;
    // Going backwards meets the last entry first. For speed=1, color, speed=2 it keeps speed=2,
    // then color, and drops speed=1.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const T& k) { return k.field == it->field; }))
            kept.push_back(std::move(*it));
    // The kept entries are in reverse, so they are turned round again: color, speed=2. Replacing
    // the contents here is also what makes moving out of items above harmless.
    items.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
}

void keepLast(PlanComponent& c) {
    keepLastOf(c.fields);
    keepLastOf(c.events);
}

}  // namespace

// Fills the components of doc.plan in place. If a value is refused, the exception leaves the plan
// partly filled, so it must not be used after that.
void resolveFields(const ReadContext& ctx, ParsedDocument& doc) {
    Resolver r{ctx, doc.plan, {}, nullptr, &doc.renamed};
    // All paths are entered before any field is read, which lets a node refer to one further down
    // the file.
    for (std::size_t i = 0; i < doc.plan.nodes.size(); ++i)
        r.byPath[doc.plan.nodes[i].path] = static_cast<int>(i);
    for (std::size_t i = 0; i < doc.plan.nodes.size(); ++i) {
        auto& comps = doc.plan.nodes[i].components;
        for (std::size_t k = 0; k < comps.size(); ++k) {
            // componentTables runs parallel to the nodes and their components. The tables of one
            // component must be ordered from weakest to strongest, because the last value set
            // wins.
            const auto& tables = doc.componentTables[i][k];
            for (const ComponentTable& t : tables) {
                // Set for each table, since one component can mix a prefab's table with one of the
                // document. It decides how paths are placed and which file an error names.
                r.source =
                    t.source < 0 ? nullptr : &doc.sources[static_cast<std::size_t>(t.source)];
                r.component(comps[k], *t.table);
            }
            r.source = nullptr;
            // A field or event set again (an instance over its prefab) keeps the last value.
            if (tables.size() > 1) keepLast(comps[k]);
        }
    }
}

// Finds a component in the running scene by the rules used for files. The plan is empty, so the
// target can only be live, and pick() either sets liveComponent or throws.
Component& resolveLiveComponent(const ReadContext& ctx, const ReferenceText& ref,
                                const std::function<bool(const TypeRegistry::Type&)>& fits,
                                const std::string& wanted) {
    ScenePlan none;
    const std::map<std::string, int, std::less<>> noRenames;
    Resolver r{ctx, none, {}, nullptr, &noRenames};
    PlanTarget t = r.object(ref, 0);
    r.pick(t, ref, 0, fits, wanted);
    return *t.liveComponent.get();
}

// Reads a value for a live object with the conversions and limits used for files. A single value
// comes back as a list of one.
FieldValue resolveLiveValue(const ReadContext& ctx, const FieldBinding& f, const toml::node& n) {
    ScenePlan none;
    const std::map<std::string, int, std::less<>> noRenames;
    Resolver r{ctx, none, {}, nullptr, &noRenames};
    // Refused first, so that an event gets this message and not the general one at the end of
    // unchecked().
    if (f.kind == FieldKind::Event) r.fail(0, f.name + " is an event: its calls are set in files");
    std::vector<PlanItem> items;
    if (f.list) {
        const toml::array* list = n.as_array();
        if (!list) r.fail(0, f.name + ": expected a list, not " + describe(n));
        for (const toml::node& item : *list) items.push_back(r.scalar(f, item));
    } else {
        items.push_back(r.scalar(f, n));
    }
    FieldValue out;
    const bool component = f.kind == FieldKind::Component;
    for (const PlanItem& item : items) {
        if (const FieldScalar* v = std::get_if<FieldScalar>(&item)) {
            out.push_back(*v);
            continue;
        }
        // With an empty plan only the live handles can be set; for an empty string nothing was
        // looked up, and the default handle is passed on.
        const PlanTarget& t = std::get<PlanTarget>(item);
        if (component)
            out.push_back(ComponentRef{t.liveComponent});
        else
            out.push_back(ObjectRef{t.live});
    }
    return out;
}

// Wraps the text in a TOML string so that it takes the same way as a call in a file; "call" stands
// where messages would show the field's name.
PlanCall resolveLiveCall(const ReadContext& ctx, const std::string& text) {
    ScenePlan none;
    const std::map<std::string, int, std::less<>> noRenames;
    Resolver r{ctx, none, {}, nullptr, &noRenames};
    return r.call(toml::value<std::string>(text), "call");
}

ScenePlan readScenePlan(const ReadContext& ctx, std::string_view text) {
    ParsedDocument doc = parseSceneText(ctx, text);
    resolveFields(ctx, doc);
    // The move is needed because a member of a local is not moved by a plain return; without it
    // the whole plan would be copied.
    return std::move(doc.plan);
}

}  // namespace engine
