/*
 * Walks live game objects and prints them as TOML text into one string stream. The three public
 * functions each build a Writer, whose `root` decides where reference paths start. For whole
 * objects, node() prints the object's own keys, then its components, then recurses into the
 * children; component() goes through the type's field table, and fieldText() turns one bound value
 * into text through scalar() or call(). A value with no written form is reported through a
 * `skipped` string, which component() and writeFieldValue() print as a comment, while names that
 * would make paths ambiguous throw SceneFileError.
 */
#include "engine/scenefile/scene_writer.hpp"

#include <fmt/format.h>

#include <sstream>

#include "engine/core/asset_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/event.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/scenefile/internal/scene_values.hpp"
#include "engine/scenefile/scene_file_error.hpp"

namespace engine {

namespace {

std::string quote(std::string_view s) {
    std::string out = "\"";
    for (const char ch : s) {
        // Where char is signed, UTF-8 bytes are negative and would pass the `< 0x20` test below;
        // the unsigned copy prevents that.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20 || c == 0x7f)
                    out += fmt::format("\\u{:04X}", c);
                else
                    out += ch;
        }
    }
    return out + "\"";
}

// Keeps a float a float when read back: 2 prints as "2" and becomes "2.0". Text with a point, an
// exponent or the n of "inf" and "nan" stays as it is, since ".0" would spoil it.
std::string number(float f) {
    std::string s = fmt::format("{}", f);
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

std::string numbers(std::initializer_list<float> v) {
    std::string out = "[";
    // The opening bracket already makes the size 1, so a larger size means an element came before
    // and a comma is due.
    for (float f : v) out += (out.size() > 1 ? ", " : "") + number(f);
    return out + "]";
}

struct Writer {
    // Null when paths start at the scene's root objects.
    const GameObject* root;
    const TypeRegistry& types;
    // May be null; an asset that is set then counts as unnamed.
    const AssetLibrary* assets;
    std::ostringstream out;

    // Paths inside the written tree start at its root; others are the scene's own.
    std::string path(const GameObject& o) const {
        std::string p = o.name();
        const Transform* t = o.transform().parent();
        if (root && (&o == root)) return p;
        // Climbs the parents, putting names in front, until it has added `root` or runs out. With
        // root Panel, Canvas/Panel/Icon gives "Panel/Icon", while Canvas/Other does not meet the
        // root and stays "Canvas/Other".
        for (; t; t = t->parent()) {
            p = t->gameObject().name() + "/" + p;
            if (root && &t->gameObject() == root) return p;
        }
        return p;
    }

    // "@path"; built by appending, which GCC's overlap check (-Wrestrict) does not misread
    // as it does a literal put in front of a string.
    std::string at(const GameObject& o) const {
        std::string text = "@";
        text += path(o);
        return text;
    }

    // typeid on a reference yields the dynamic type, so the name is that of the concrete
    // component. An unregistered type leaves just the object's path.
    std::string reference(const Component& c) const {
        std::string text = at(c.gameObject());
        if (const TypeRegistry::Type* type = types.find(typeid(c)))
            text.append("#").append(type->name);
        return text;
    }

    // An empty result means there is nothing to write, unlike `""`, the text for an empty
    // reference. fieldText() and component() rely on that difference to drop a list item or a
    // line.
    std::string scalar(const FieldBinding& f, const FieldScalar& v, std::string& skipped) const {
        switch (f.kind) {
            case FieldKind::Int:
                return std::to_string(std::get<int>(v));
            case FieldKind::Float:
                return number(std::get<float>(v));
            case FieldKind::Bool:
                return std::get<bool>(v) ? "true" : "false";
            case FieldKind::String:
                return quote(std::get<std::string>(v));
            case FieldKind::Vec2: {
                const Vec2 p = std::get<Vec2>(v);
                return numbers({p.x, p.y});
            }
            case FieldKind::Vec3: {
                const Vec3 p = std::get<Vec3>(v);
                return numbers({p.x, p.y, p.z});
            }
            case FieldKind::Color: {
                const Color c = std::get<Color>(v);
                return numbers({c.r, c.g, c.b, c.a});
            }
            case FieldKind::Enum:
                for (const EnumName& e : *f.enumNames)
                    if (e.value == std::get<int>(v)) return quote(e.name);
                skipped = "value " + std::to_string(std::get<int>(v)) + " has no name";
                return {};
            case FieldKind::Object: {
                const GameObject* o = std::get<ObjectRef>(v).handle.get();
                return quote(o ? at(*o) : "");
            }
            case FieldKind::Component: {
                const Component* c = std::get<ComponentRef>(v).handle.get();
                return quote(c ? reference(*c) : "");
            }
            case FieldKind::Prefab: {
                const Prefab& p = std::get<Prefab>(v);
                return quote(p ? p.name : "");
            }
            case FieldKind::Asset: {
                // A null asset is a value of its own and becomes an empty string; one that is set
                // but has no name gives no text and a reason instead.
                const void* a = std::get<AssetRef>(v).asset.get();
                if (!a) return quote("");
                const std::string name = assets ? assets->nameOf(f.target, a) : "";
                if (name.empty()) skipped = "its asset has no name in the asset library";
                return name.empty() ? std::string() : quote(name);
            }
            // fieldText() handles events before it gets here, and node() passes over them.
            case FieldKind::Event:
                break;
        }
        return {};
    }

    // Writes one wired call as "@path#Type.method(arg)". The spelling carries the argument's type:
    // 3 is an int, 3.0 a float and "3" a string. With none of these held, the parentheses stay
    // empty.
    std::string call(const Event::Call& c, std::string& skipped) const {
        const Component* target = c.target.get();
        if (!target || !types.find(typeid(*target))) {
            skipped = "a call to a gone or unregistered target";
            return {};
        }
        std::string arg;
        if (const int* i = std::get_if<int>(&c.argument)) arg = std::to_string(*i);
        if (const float* f = std::get_if<float>(&c.argument)) arg = number(*f);
        if (const std::string* s = std::get_if<std::string>(&c.argument)) {
            // A string argument is escaped twice: here for the quotes inside the call, then by
            // quote() for the TOML string around it. So hi comes out as (\"hi\").
            arg = '"';
            for (char ch : *s) {
                if (ch == '"' || ch == '\\') arg += '\\';
                arg += ch;
            }
            arg += "\"";
        }
        return quote(reference(*target) + "." + c.method + "(" + arg + ")");
    }

    // The field's value as the file form writes it; what cannot be written is named in `skipped`.
    std::string fieldText(const Component& c, const FieldBinding& f, std::string& skipped) const {
        std::string text;
        if (f.kind == FieldKind::Event) {
            text = "[";
            // The binding takes a mutable component, hence the cast; the event is just read here.
            const Event& event = f.event(const_cast<Component&>(c));
            const auto calls = event.calls();
            for (const Event::Call& ec : calls) {
                const std::string one = call(ec, skipped);
                if (!one.empty()) text += (text.size() > 1 ? ", " : "") + one;
            }
            text += "]";
            // Counts on listenerCount() including the wired calls: 3 listeners and 2 calls report
            // 1 wired in code. The text is appended so that a reason left by call() survives.
            if (const std::size_t code = event.listenerCount() - calls.size())
                skipped += (skipped.empty() ? "" : "; ") + std::to_string(code) +
                           " listener(s) wired in code";
            return text;
        }
        const FieldValue v = f.get(c);
        if (!f.list) return scalar(f, v.at(0), skipped);
        text = '[';
        for (const FieldScalar& item : v) {
            const std::string one = scalar(f, item, skipped);
            if (!one.empty()) text += (text.size() > 1 ? ", " : "") + one;
        }
        return text + "]";
    }

    void component(const Component& c) {
        const TypeRegistry::Type* type = types.find(typeid(c));
        if (!type) {
            out << "# not written: " << typeName(typeid(c)) << " (no registered type)\n";
            return;
        }
        out << "\n[[node.component]]\ntype = " << quote(type->name) << "\n";
        for (const FieldBinding& f : type->table->fields()) {
            std::string skipped;
            const std::string text = fieldText(c, f, skipped);
            // Both lines can appear for one field, as a list or event may be written in part.
            if (!skipped.empty()) out << "# " << f.name << ": " << skipped << "\n";
            if (!text.empty()) out << f.name << " = " << text << "\n";
        }
    }

    void node(const GameObject& o) {
        // These characters structure a reference: '@' opens it, '/' parts the names and '#' comes
        // before the type. A name holding one would blur those borders.
        if (o.name().empty() || o.name().find_first_of("/#@") != std::string::npos)
            throw SceneFileError("<writer>", 0,
                                 "cannot write the name '" + o.name() +
                                     "': names in scene files are not empty and hold no '/', "
                                     "'#' or '@'");
        out << "\n[[node]]\npath = " << quote(path(o)) << "\n";
        // From here to the scale, a key is printed when it differs from its default, so a plain
        // object yields just its path.
        if (!o.activeSelf()) out << "active = false\n";
        if (o.tag() != "Untagged") out << "tag = " << quote(o.tag()) << "\n";
        if (o.layer() != 0) out << "layer = " << o.layer() << "\n";
        const Transform& t = o.transform();
        const Vec3 p = t.localPosition(), s = t.localScale();
        if (p != Vec3(0.0f)) out << "position = " << numbers({p.x, p.y, p.z}) << "\n";
        if (t.localRotation() != Quat(1, 0, 0, 0)) {
            const Vec3 r = t.localEulerAngles();
            out << "rotation = " << numbers({r.x, r.y, r.z}) << "\n";
        }
        if (s != Vec3(1.0f)) out << "scale = " << numbers({s.x, s.y, s.z}) << "\n";
        // RectTransform becomes an inline `rect` table of the node. This has to come before the
        // component loop: in TOML, keys after a [[node.component]] header belong to that
        // component.
        const TypeRegistry::Type* rectType = types.find("RectTransform");
        for (const auto& c : o.components()) {
            if (!rectType || std::type_index(typeid(*c)) != rectType->type) continue;
            out << "rect = {";
            bool first = true;
            for (const FieldBinding& f : rectType->table->fields()) {
                std::string skipped;
                const std::string key = f.name == "sizeDelta" ? "size" : f.name;
                if (f.kind == FieldKind::Event || f.list) continue;
                out << (first ? " " : ", ") << key << " = " << scalar(f, f.get(*c).at(0), skipped);
                first = false;
            }
            out << " }\n";
        }
        // The same test reversed, so a component is handled by one loop or the other. If
        // RectTransform is not registered, they all come here.
        for (const auto& c : o.components())
            if (!rectType || std::type_index(typeid(*c)) != rectType->type) component(*c);
        // Paths tell siblings apart by name alone, so two of the same name would share one path. A
        // throw abandons the whole dump, as its text is still in the Writer.
        std::vector<std::string> names;
        for (const Transform* child : t.children()) {
            const std::string& n = child->gameObject().name();
            for (const std::string& seen : names)
                if (seen == n)
                    throw SceneFileError(
                        "<writer>", 0,
                        "cannot write two children named '" + n + "' under '" + path(o) + "'");
            names.push_back(n);
        }
        // Depth first: a parent's block stands before those of its children.
        for (const Transform* child : t.children()) node(child->gameObject());
    }
};

std::string header() {
    return "# Written by the engine's scene writer.\n";
}

}  // namespace

std::string writeScene(const Scene& scene) {
    Writer w{nullptr, TypeRegistry::of(scene.engine()), scene.engine().service<AssetLibrary>(), {}};
    w.out << header();
    // Roots have no parent whose node() call would compare their names, so it is done here, before
    // any node is written.
    std::vector<std::string> names;
    for (const GameObject* r : scene.rootObjects()) {
        for (const std::string& seen : names)
            if (seen == r->name())
                throw SceneFileError("<writer>", 0,
                                     "cannot write two root objects named '" + seen + "'");
        names.push_back(r->name());
    }
    for (const GameObject* r : scene.rootObjects()) w.node(*r);
    return w.out.str();
}

// With no root set, references carry full scene paths. An enum value 7 without a name gives "#
// value 7 has no name"; an event with one code listener gives "[]  # 1 listener(s) wired in code".
std::string writeFieldValue(const Component& component, const FieldBinding& field) {
    Writer w{nullptr,
             TypeRegistry::of(component.engine()),
             component.engine().service<AssetLibrary>(),
             {}};
    std::string skipped;
    std::string text = w.fieldText(component, field, skipped);
    if (!skipped.empty()) text += (text.empty() ? "# " : "  # ") + skipped;
    return text;
}

// References to objects outside the subtree keep their full scene path.
std::string writeSubtree(const GameObject& root) {
    Writer w{&root, TypeRegistry::of(root.engine()), root.engine().service<AssetLibrary>(), {}};
    w.out << header();
    w.node(root);
    return w.out.str();
}

}  // namespace engine
