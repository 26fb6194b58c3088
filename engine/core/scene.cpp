#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace engine {

namespace {

bool earlier(const std::shared_ptr<GameObject>& a, const std::shared_ptr<GameObject>& b) {
    return a->creationOrder() < b->creationOrder();
}

// A builder taken by value: coroutine parameters live in the frame, lambda captures would not.
BuildTask runWhole(SceneList::Builder build, Scene& scene) {
    build(scene);
    co_return;
}

}  // namespace

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto o = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& ref = *o;
    objects_.push_back(std::move(o));
    if (!loaded_) {
        ref.held_ = true;
    } else if (engine_->holding()) {
        ref.held_ = true;
        engine_->holdObject(ref);
    }
    if (parent) ref.transform().setParent(&parent->transform(), false);
    return ref;
}

void Scene::adopt(std::shared_ptr<GameObject> object) {
    auto at = std::upper_bound(objects_.begin(), objects_.end(), object, earlier);
    objects_.insert(at, std::move(object));
}

std::shared_ptr<GameObject> Scene::release(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& p) { return p.get() == &object; });
    if (it == objects_.end()) return nullptr;
    auto owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::dropDead() {
    std::erase_if(objects_, [](const std::shared_ptr<GameObject>& o) { return o->dead_; });
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->transform().parent()) out.push_back(o.get());
    return out;
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && !o->dead_ && o->name() == name) return o.get();
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && !o->dead_ && o->tag() == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && !o->dead_ && o->tag() == tag) out.push_back(o.get());
    return out;
}

void SceneList::add(int number, std::string name, Builder build) {
    addSliced(number, std::move(name),
              [build = std::move(build)](Scene& s) { return runWhole(build, s); });
}

void SceneList::addSliced(int number, std::string name, SlicedBuilder build) {
    std::erase_if(entries_, [&](const Entry& e) { return e.number == number || e.name == name; });
    entries_.push_back(Entry{number, std::move(name), std::move(build)});
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.number < b.number; });
}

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
