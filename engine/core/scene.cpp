/*
 * Keeps a scene's objects sorted by creation number and the build list sorted by scene number. New
 * objects go to the end and objects from another scene are slotted in by number, so searches meet
 * the oldest match first. Objects made in an unloaded scene, or while the engine is holding a
 * batch, are marked held.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace engine {

namespace {

// A builder taken by value: coroutine parameters live in the frame, lambda captures would not.
BuildTask runWhole(SceneList::Builder build, Scene& scene) {
    build(scene);
    // Makes this a coroutine, so a plain builder fits the sliced form; its whole work is one
    // slice.
    co_return;
}

}  // namespace

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    GameObject& ref = objects_.push(std::make_unique<GameObject>(*this, std::move(name)));
    if (!loaded_) {
        ref.held_ = true;
    } else if (engine_->holding(EngineKey())) {
        ref.held_ = true;
        engine_->holdObject(ref, EngineKey());
    }
    if (parent) ref.transform().setParent(&parent->transform(), false);
    return ref;
}

void Scene::adopt(std::unique_ptr<GameObject> object) {
    const auto order = object->creationOrder();
    // The binary search relies on the list being sorted: with 3, 7 and 9 present, 5 lands at index
    // 1, before 7.
    auto at = std::upper_bound(objects_.begin(), objects_.end(), order,
                               [](auto o, const GameObject* b) { return o < b->creationOrder(); });
    objects_.insert(static_cast<std::size_t>(at - objects_.begin()), std::move(object));
}

// Gives up ownership without deleting; the object's scene_ still points here until the caller
// changes it.
std::unique_ptr<GameObject> Scene::release(GameObject& object) {
    return objects_.take(object);
}

void Scene::dropDead() {
    objects_.destroyIf([](const GameObject& o) { return o.dead_; });
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* o : objects_)
        if (!o->transform().parent()) out.push_back(o);
    return out;
}

// A dead object stays listed until dropDead runs, hence the check of dead_.
GameObject* Scene::find(std::string_view name) const {
    for (GameObject* o : objects_)
        if (o->activeInHierarchy() && !o->dead_ && o->name() == name) return o;
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (GameObject* o : objects_)
        if (o->activeInHierarchy() && !o->dead_ && o->tag() == tag) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : objects_)
        if (o->activeInHierarchy() && !o->dead_ && o->tag() == tag) out.push_back(o);
    return out;
}

void SceneList::add(int number, std::string name, Builder build) {
    addSliced(number, std::move(name),
              [build = std::move(build)](Scene& s) { return runWhole(build, s); });
}

void SceneList::addSliced(int number, std::string name, SlicedBuilder build) {
    // Must run before name is moved from. One call can replace two entries: with 1 "a" and 2 "b"
    // listed, adding 1 "b" removes both.
    std::erase_if(entries_, [&](const Entry& e) { return e.number == number || e.name == name; });
    entries_.push_back(Entry{number, std::move(name), std::move(build)});
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.number < b.number; });
}

// The pointer is good only until the next add, which rearranges the entries.
const SceneList::Entry* SceneList::find(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneList::Entry* SceneList::find(int number) const {
    for (const Entry& e : entries_)
        if (e.number == number) return &e;
    return nullptr;
}

}  // namespace engine
