#pragma once
// Reading, changing and calling live objects with the references scene files use (the debug
// console): "@Path#Type.field" and "@Path#Type.Method(argument)", with '#Type' optional (the
// first component that has the field or method). Values are written as a scene file writes
// them. Every lookup and value is checked like a file's before anything changes; what is wrong
// throws SceneFileError, whose message() says it.
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/scenefile/scene_file_error.hpp"

namespace engine {

// The object at "Path" or "@Path" in the loaded scenes (the active one first), or null.
GameObject* findLiveObject(Engine& engine, std::string_view path);
// Its path from its root ("Canvas/Panel/Play").
std::string livePath(const GameObject& object);

struct LiveField {
    Component* component = nullptr;
    const FieldBinding* field = nullptr;
    // The registered name of the component's type.
    std::string type;
};

LiveField findLiveField(Engine& engine, std::string_view reference);
// The field's value as a scene file writes it ("2.5", "[1.0, 0.0]", "\"text\"", "@Path#Type").
std::string liveValueText(const LiveField& field);
// Reads `text` for the field (the forms above; a text, name or reference may be left
// unquoted) and checks it, then sets it. Nothing is set when it throws.
void setLiveField(const LiveField& field, std::string_view text);

struct LiveCall {
    Component* component = nullptr;
    std::string type;
    std::string method;
    CallArgument argument;
};

LiveCall findLiveCall(Engine& engine, std::string_view call);
// Calls it by name, as a control's event does.
void callLive(const LiveCall& call);

}  // namespace engine
