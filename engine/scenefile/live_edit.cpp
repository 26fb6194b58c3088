/*
 * Turns one line of console text into a checked read, write or call on a live component. The
 * object named by the reference is looked up in the loaded scenes, and a read context built for
 * the scene that holds it lets the scene-file resolvers do the checking. The find functions return
 * a LiveField or LiveCall with a plain component pointer, which the later read, set or call uses,
 * so that component must still exist by then. A refusal throws before anything is changed.
 */
#include "engine/scenefile/live_edit.hpp"

#include "engine/core/event.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/scenefile/internal/scene_reader.hpp"
#include "engine/scenefile/internal/scene_values.hpp"
#include "engine/scenefile/scene_writer.hpp"

namespace engine {

namespace {

[[noreturn]] void refuse(const std::string& why) {
    throw SceneFileError("console", 0, why);
}

// ASCII letters, digits and '_', with no digit in front: "speed2" passes, "2speed" and "" do not.
bool isName(std::string_view s) {
    if (s.empty()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
    }
    return true;
}

// The scene holding the reference's object, so that the checks find it there.
Scene& sceneOf(Engine& engine, const ReferenceText& ref) {
    GameObject* o = findLiveObject(engine, ref.path);
    if (!o) refuse("no object '" + ref.path + "' in the loaded scenes");
    return o->scene();
}

// A text, name, reference or file may be written bare on a command line.
bool takesText(const FieldBinding& f) {
    switch (f.kind) {
        case FieldKind::String:
        case FieldKind::Enum:
        case FieldKind::Object:
        case FieldKind::Component:
        case FieldKind::Prefab:
        case FieldKind::Asset:
            // A list needs its TOML brackets, so it cannot be written bare even when its items are
            // texts.
            return !f.list;
        default:
            return false;
    }
}

// An event's calls, all checked before the old ones are replaced.
void setCalls(const LiveField& f, const ReadContext& ctx, const toml::table& doc) {
    const toml::array* list = doc.size() == 1 ? doc.get_as<toml::array>("value") : nullptr;
    if (!list) refuse(f.field->name + ": expected a list of calls [\"@Path#Type.Method()\", ...]");
    std::vector<PlanCall> calls;
    for (const toml::node& item : *list) {
        if (!item.is_string()) refuse(f.field->name + ": a call is a string");
        // Resolved into a local list first: when the third call is wrong, the throw leaves the
        // event with its old calls.
        calls.push_back(resolveLiveCall(ctx, item.as_string()->get()));
    }
    Event& event = f.field->event(*f.component);
    // An empty list is valid and simply clears the event.
    event.removeCalls();
    for (const PlanCall& c : calls)
        if (Component* target = c.target.liveComponent.get())
            event.addCall(*target, c.method, c.argument);
}

}  // namespace

// "@Canvas/Play" and "Canvas/Play" are the same path here. When two scenes hold it, the active
// scene's object wins.
GameObject* findLiveObject(Engine& engine, std::string_view path) {
    if (path.starts_with('@')) path.remove_prefix(1);
    if (path.empty()) return nullptr;
    if (GameObject* o = findLive(engine.activeScene(), path)) return o;
    for (Scene* s : engine.loadedScenes())
        if (s != &engine.activeScene())
            if (GameObject* o = findLive(*s, path)) return o;
    return nullptr;
}

// Climbs from the object and puts each parent's name in front: "Play", "Panel/Play",
// "Canvas/Panel/Play". The result has no '@'.
std::string livePath(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path.insert(0, t->gameObject().name() + "/");
    return path;
}

// Splits at the last dot: "@Canvas/Panel#Button.color" gives the reference "@Canvas/Panel#Button"
// and the field "color".
LiveField findLiveField(Engine& engine, std::string_view text) {
    const std::size_t dot = text.rfind('.');
    const std::size_t slash = text.rfind('/');
    const std::size_t hash = text.rfind('#');
    // A dot before the last '/' or '#' belongs to an object's name: "@Menu/v1.2/Play" names an
    // object, not a field.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) ||
        (hash != std::string_view::npos && dot < hash))
        refuse("'" + std::string(text) + "' names no field (write @Path#Type.field)");
    const std::string name(text.substr(dot + 1));
    if (!isName(name)) refuse("'" + name + "' is not a field name");
    ReferenceText ref;
    std::string error;
    if (!parseReference(text.substr(0, dot), ref, error)) refuse(error);
    Scene& scene = sceneOf(engine, ref);
    const ReadContext ctx = liveReadContext(engine, scene);
    // Checked ahead of the general search so that the message can name the type. A type name the
    // registry does not know is left to resolveLiveComponent.
    if (const TypeRegistry::Type* named = ref.type.empty() ? nullptr : ctx.types->find(ref.type);
        named && !named->table->field(name))
        refuse(named->name + " has no field '" + name + "'");
    Component& c = resolveLiveComponent(
        ctx, ref, [&](const TypeRegistry::Type& t) { return t.table->field(name) != nullptr; },
        "component with a field '" + name + "'");
    // Looked up from the component itself, since the reference may have left out '#Type'.
    const TypeRegistry::Type* type = ctx.types->find(typeid(c));
    return {&c, type->table->field(name), type->name};
}

std::string liveValueText(const LiveField& f) {
    return writeFieldValue(*f.component, *f.field);
}

void setLiveField(const LiveField& f, std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) refuse(f.field->name + " needs a value");
    // The text is pasted after "value = " below, so a line break could start further TOML keys.
    if (text.find_first_of("\r\n") != std::string_view::npos) refuse("a value is one line");
    Engine& engine = f.component->engine();
    const ReadContext ctx = liveReadContext(engine, f.component->gameObject().scene());
    const toml::table doc = [&] {
        try {
            return toml::parse("value = " + std::string(text));
        } catch (const toml::parse_error& e) {
            // Bare words such as Play game are not TOML. The empty table marks that, and the raw
            // text is used instead.
            if (takesText(*f.field)) return toml::table{};
            refuse("cannot read '" + std::string(text) + "' as a value for " + f.field->name +
                   ": " + std::string(e.description()));
        }
    }();
    if (f.field->kind == FieldKind::Event) {
        setCalls(f, ctx, doc);
        return;
    }
    FieldValue value;
    const bool quoted = text.front() == '"' || text.front() == '\'';
    // Bare text is taken as it stands even when it parses: 12 typed for a String field is the text
    // "12", not a number.
    if (takesText(*f.field) && !quoted) {
        value = resolveLiveValue(ctx, *f.field, toml::value<std::string>(std::string(text)));
    } else {
        // Also stops the empty table of a failed parse before get("value") is dereferenced.
        if (doc.size() != 1 || !doc.contains("value"))
            refuse("'" + std::string(text) + "' is more than one value");
        value = resolveLiveValue(ctx, *f.field, *doc.get("value"));
    }
    f.field->set(*f.component, value);
}

// Parsed here for the target, which decides the scene, and for the method check. The whole text
// then goes to resolveLiveCall, which finds the component and the argument.
LiveCall findLiveCall(Engine& engine, std::string_view text) {
    CallText call;
    std::string error;
    if (!parseCall(text, call, error)) refuse(error);
    Scene& scene = sceneOf(engine, call.target);
    const ReadContext ctx = liveReadContext(engine, scene);
    if (const TypeRegistry::Type* named =
            call.target.type.empty() ? nullptr : ctx.types->find(call.target.type);
        named && !named->table->contains(call.method))
        refuse(named->name + " has no method '" + call.method + "'");
    const PlanCall plan = resolveLiveCall(ctx, std::string(text));
    Component* c = plan.target.liveComponent.get();
    return {c, ctx.types->find(typeid(*c))->name, plan.method, plan.argument};
}

void callLive(const LiveCall& call) {
    call.component->callByName(call.method, call.argument);
}

}  // namespace engine
