/*
 * Turns one line of text into an engine action and one line of answer. run() takes the first word
 * as the command and hands the rest to a handler, which parses it with the console_words readers
 * and then acts on the engine, its scenes or its PrefsStore service. Handlers return an error text
 * for bad input, while a SceneFileError thrown below them becomes the same kind of answer in
 * run(). Between commands the console itself keeps just its settings and the quit flag.
 */
#include "engine/console/console.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/console/console_words.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/journal/state_hash.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/scenefile/live_edit.hpp"

namespace engine {

namespace {

using namespace console_words;

// Shown in the answer to an unknown command; a command added to run() has to be added here by
// hand.
constexpr const char* kCommands = "tree, get, set, call, key, timescale, scene, frames, hash, quit";

std::string error(const std::string& why) {
    return "error: " + why;
}

// The size check comes first because this std::equal takes no end for b and would read past a
// shorter one. The casts matter too: std::tolower is undefined for negative values, which a plain
// char can hold.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// "Name (off) #Image #Button +3": the inactive flag, the registered components, the children.
std::string entry(const GameObject& o, const TypeRegistry& types) {
    std::string text = o.name();
    if (!o.activeSelf()) text += " (off)";
    // typeid(*c) gives the component's dynamic type; one that the registry does not know leaves no
    // tag.
    for (const auto& c : o.components())
        if (const TypeRegistry::Type* t = types.find(typeid(*c))) text += " #" + t->name;
    if (const std::size_t n = o.transform().children().size()) text += fmt::format(" +{}", n);
    return text;
}

template <class Objects>
std::string entries(const Objects& objects, const TypeRegistry& types) {
    std::string text;
    for (const GameObject* o : objects) text += (text.empty() ? "" : "; ") + entry(*o, types);
    return text.empty() ? "nothing" : text;
}

}  // namespace

std::string Console::run(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() == '#') return {};
    const auto [command, rest] = firstWord(line);
    try {
        if (command == "tree") return tree(rest);
        if (command == "get") return get(rest);
        if (command == "set") return set(rest);
        if (command == "call") return call(rest);
        if (command == "key") return key(rest);
        if (command == "timescale") return timeScale(rest);
        if (command == "scene") return scene(rest);
        if (command == "frames") return frames(rest);
        if (command == "hash") return rest.empty() ? hash() : error("hash takes nothing");
        if (command == "quit") {
            if (!rest.empty()) return error("quit takes nothing");
            // Just sets the flag: the host has to ask quitAsked(), and frames() ends its loop on
            // it.
            quit_ = true;
            return "bye";
        }
    } catch (const SceneFileError& e) {
        return error(e.message());
    }
    return error("unknown command '" + std::string(command) + "' (commands: " + kCommands + ")");
}

std::string Console::tree(std::string_view path) {
    const TypeRegistry& types = TypeRegistry::of(engine_);
    if (path.empty()) {
        std::string text;
        for (Scene* s : engine_.loadedScenes()) {
            // An empty scene is skipped unless it is the active one, which then shows as "Name:
            // nothing".
            if (s->rootObjects().empty() && s != &engine_.activeScene()) continue;
            text +=
                (text.empty() ? "" : " | ") + s->name() + ": " + entries(s->rootObjects(), types);
        }
        return text;
    }
    const GameObject* o = findLiveObject(engine_, path);
    if (!o) return error("no object '" + std::string(path) + "' in the loaded scenes");
    std::vector<const GameObject*> children;
    for (const Transform* t : o->transform().children()) children.push_back(&t->gameObject());
    // livePath() already names the object, so the name is cut off entry()'s text: "Box (off)
    // #Image" leaves " (off) #Image".
    return livePath(*o) + (entry(*o, types).substr(o->name().size())) + ": " +
           entries(children, types);
}

std::string Console::get(std::string_view reference) {
    if (reference.empty()) return error("get needs @Path#Type.field");
    return liveValueText(findLiveField(engine_, reference));
}

std::string Console::set(std::string_view rest) {
    const auto split = fieldAndValue(rest);
    if (!split) return error("set needs @Path#Type.field and a value");
    const LiveField f = findLiveField(engine_, split->first);
    setLiveField(f, split->second);
    // The value is read back from the field rather than echoed from the input, so the answer shows
    // what the field now holds.
    return fmt::format("ok: @{}#{}.{} = {}", livePath(f.component->gameObject()), f.type,
                       f.field->name, liveValueText(f));
}

std::string Console::call(std::string_view text) {
    if (text.empty()) return error("call needs @Path#Type.Method(argument)");
    const LiveCall c = findLiveCall(engine_, text);
    // Built before the call, so that the answer does not depend on what the method does to the
    // object, such as renaming it.
    const std::string target =
        fmt::format("@{}#{}.{}", livePath(c.component->gameObject()), c.type, c.method);
    callLive(c);
    return "ok: called " + target;
}

std::string Console::key(std::string_view rest) {
    const auto [action, more] = firstWord(rest);
    // value is everything after the name, so "set A 1 2" leaves "1 2", which wholeNumber() refuses
    // below.
    const auto [name, value] = firstWord(more);
    if (action != "get" && action != "set" && action != "reset")
        return error("key get NAME, key set NAME VALUE or key reset NAME");
    if (name.empty()) return error("key " + std::string(action) + " needs a key name");
    const auto& known = settings_.keys;
    if (!known.empty() && std::find(known.begin(), known.end(), name) == known.end())
        return error("no saved key '" + std::string(name) + "' in this game");
    PrefsStore* store = engine_.service<PrefsStore>();
    if (!store) return error("this run keeps no saved progress");
    const std::string key(name);
    if (action == "get") {
        if (!value.empty()) return error("key get takes a name only");
        // An absent key is answered as 0, like one saved as 0; hasKey() is what tells them apart.
        return store->hasKey(key) ? fmt::format("{} = {}", key, store->getInt(key))
                                  : fmt::format("{} = 0 (not saved)", key);
    }
    std::string answer;
    if (action == "set") {
        const auto n = wholeNumber(value);
        if (!n)
            return error("key set " + key +
                         " needs a whole number from -2147483648 to 2147483647, not '" +
                         std::string(value) + "'");
        store->setInt(key, *n);
        answer = fmt::format("ok: {} = {}", key, *n);
    } else {
        if (!value.empty()) return error("key reset takes a name only");
        store->deleteKey(key);
        answer = fmt::format("ok: {} removed (reads 0)", key);
    }
    // The store has taken the change by now, so the command still answers ok when not everything
    // could be saved, and adds the store's notice.
    if (!store->allSaved()) answer += " (kept in memory: " + store->unsavedNotice() + ")";
    return answer;
}

std::string Console::timeScale(std::string_view rest) {
    // number() refuses empty text, so a bare "timescale" is an error and not a query.
    const auto x = number(rest, 0.0f, kMaxTimeScale);
    if (!x) return error(fmt::format("timescale needs a number from 0 to {}", kMaxTimeScale));
    engine_.setTimeScale(*x);
    return fmt::format("ok: time scale {}", engine_.timeScale());
}

std::string Console::scene(std::string_view rest) {
    if (rest.empty()) return error("scene needs a number or a name");
    const SceneList& list = engine_.sceneList();
    const SceneList::Entry* e = nullptr;
    // A whole number is looked up as a scene number and not as a name. Other text goes to the
    // list's own find() first and is then compared ignoring case, where the last match wins.
    if (auto n = wholeNumber(rest))
        e = list.find(*n);
    else if (!(e = list.find(rest)))
        for (const auto& candidate : list.entries())
            if (sameIgnoringCase(candidate.name, rest)) e = &candidate;
    if (!e) {
        std::string names;
        for (const auto& c : list.entries())
            names += fmt::format("{}{} {}", names.empty() ? "" : ", ", c.number, c.name);
        return error("no scene '" + std::string(rest) + "' in the build list (" + names + ")");
    }
    const Scene* before = &engine_.activeScene();
    const Scene& now = engine_.loadSceneNow(e->name);
    // Getting back the scene that was active before is taken as a failed build.
    if (&now == before)
        return error("the scene '" + e->name + "' failed to build (the log says why)");
    return fmt::format("ok: scene {} {}", e->number, e->name);
}

std::string Console::frames(std::string_view rest) {
    if (!settings_.frameTime)
        return error("frames: this console runs alongside the game's own frames");
    const auto n = count(rest, 1, kMaxFrames);
    if (!n) return error(fmt::format("frames needs a whole number from 1 to {}", kMaxFrames));
    // quit_ is tested before each frame, so a quit given to this console from within a frame ends
    // the loop early; the answer reports the engine's frame count, not n.
    for (long long i = 0; i < *n && !quit_; ++i) engine_.frame(*settings_.frameTime);
    return fmt::format("ok: frame {}, scene {}, time scale {}", engine_.frameCount(),
                       engine_.activeScene().name(), engine_.timeScale());
}

std::string Console::hash() {
    return stateHashLine(stateHash(engine_));
}

}  // namespace engine
