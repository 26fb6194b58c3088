/*
 * Drives the game loop: frame() advances the clocks, runs the hook passes over behaviours, then
 * does the structural work at the end of the frame. Hooks that ask for destruction, scene switches
 * or unloads just fill queues, which destroyMarked and switchScenes empty once the passes are
 * over; background loads are advanced after them by stepLoads. A new scene is built while not yet
 * loaded, so its objects stay held, and activate then releases them together and wakes them.
 * Members such as inFrame_, holdDepth_ and the live_, started_ and dead_ flags tell the methods
 * what is allowed at a given moment.
 */
#include "engine/core/engine.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.hpp"

namespace engine {

namespace {

// Tolerance in seconds for rounding in the fixed-step accumulator. With a step of 0.02 and
// 0.01999995 accumulated, the step still runs now instead of slipping to the next frame.
constexpr double kStepSlack = 1e-7;

// Objects of a subtree, parents before children.
std::vector<GameObject*> subtreeOf(GameObject& root) {
    // The list is both the result and the work queue, giving breadth-first order: a root with
    // children A and B, where A has a child A1, yields root, A, B, A1. The walk is by index
    // because push_back may move the storage.
    std::vector<GameObject*> out{&root};
    for (std::size_t i = 0; i < out.size(); ++i)
        for (Transform* c : out[i]->transform().children()) out.push_back(&c->gameObject());
    return out;
}

}  // namespace

// The persistent scene is kept apart from scenes_, so unloading those leaves it alone. The blank
// scene gives activeScene() something to return before the first load.
Engine::Engine() {
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
    persistent_->loaded_ = true;
    createEmptyScene();
}

Engine::~Engine() {
    // Objects go first, with their hooks, while the services they talk to still exist.
    for (auto& load : loads_)
        if (load->scene_) unloadScene(*load->scene_);
    loads_.clear();
    unloadAll(false);
}

// NaN, infinite and negative scales all become 0, which stops scaled time and with it the fixed
// steps.
void Engine::setTimeScale(float scale) {
    timeScale_ = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

// ---------------------------------------------------------------- the frame

void Engine::frame(float realDeltaSeconds) {
    // While this is set, services cannot be added or removed, loadSceneNow falls back to a queued
    // switch, and scheduled work is stamped with the current frame.
    inFrame_ = true;
    const float real = std::isfinite(realDeltaSeconds) ? std::max(0.0f, realDeltaSeconds) : 0.0f;
    // The cap limits the catch-up after a hitch: a 1 second stall counts as 1/3 second, so at
    // scale 1 about 16 fixed steps of 0.02 run instead of 50. The scale is applied after the cap.
    unscaledDeltaTime_ = std::min(real, maximumDeltaTime_);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;

    runPendingStarts();

    fixedAccumulator_ += deltaTime_;
    // Whole steps are taken and the rest is carried over: 0.05 seconds from an empty accumulator
    // gives two steps of 0.02 and leaves 0.01, which fixedStepFraction() reports as 0.5.
    while (fixedAccumulator_ + kStepSlack >= fixedDeltaTime_) {
        fixedAccumulator_ -= fixedDeltaTime_;
        inFixedStep_ = true;
        // Repeated in each step, since the step before may have created or enabled behaviours.
        runPendingStarts();
        visit(FrameHook::FixedUpdate);
        for (const FrameService& s : frameServices_) s.service->fixedStep(fixedDeltaTime_);
        inFixedStep_ = false;
        ++fixedStepCount_;
    }
    // The slack can let a step run slightly early and leave a tiny negative rest, which is dropped
    // here.
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;

    runPendingStarts();
    visit(FrameHook::Update);

    // Work scheduled within this frame carries this same number and is held back. Work scheduled
    // between frames carries one less: before frame 5 it is stamped 4, so it may run in frame 5.
    const auto stamp = static_cast<std::int64_t>(frameCount_);
    delayedCalls_.run(time_, stamp);
    sequences_.run(time_, stamp);
    for (const FrameService& s : frameServices_) s.service->advance(deltaTime_);

    runPendingStarts();
    visit(FrameHook::LateUpdate);

    // Marked objects go first, while their scene still exists. The frame number rises only after
    // this end work, so calls scheduled by hooks run here still count as made in this frame.
    destroyMarked();
    switchScenes();
    stepLoads();
    compactHooks();
    ++frameCount_;
    inFrame_ = false;
}

void Engine::registerHooks(Behaviour& b, EngineKey) {
    static constexpr std::uint32_t bits[kFrameHookCount] = {kHookStart, kHookFixedUpdate,
                                                            kHookUpdate, kHookLateUpdate};
    // Begins at 1 because index 0 is the Start list, filled by queueStart. The order of bits must
    // match the values of FrameHook.
    for (std::size_t h = 1; h < kFrameHookCount; ++h)
        if (b.overrides(bits[h])) hooks_[h].add(b);
}

void Engine::unregisterHooks(Behaviour& b, EngineKey) {
    // The Start list too: a behaviour destroyed before its start leaves the queue.
    for (HookList& list : hooks_) list.remove(b);
}

// Behaviours that do not override start() must be queued as well: runPendingStarts sets started_,
// and visit skips those without it.
void Engine::queueStart(Behaviour& b, EngineKey) {
    hooks_[static_cast<std::size_t>(FrameHook::Start)].add(b);
}

void Engine::runPendingStarts() {
    HookList& pending = hooks_[static_cast<std::size_t>(FrameHook::Start)];
    if (pending.empty()) return;
    // By index: a start may enable or create behaviours that join this same pass.
    for (std::size_t i = 0; i < pending.slots().size(); ++i) {
        Behaviour* b = pending.slots()[i];
        // A behaviour removed while waiting leaves an empty slot, so the positions of the others
        // hold until compact() below.
        if (!b) continue;
        pending.remove(*b);
        // One that was disabled again before its turn is queued anew when it is re-enabled.
        if (b->started_ || !b->live_) continue;
        // Set before the call, so a behaviour queued again from within its own start() is skipped
        // by the check above.
        b->started_ = true;
        if (b->overrides(kHookStart)) b->start();
    }
    pending.compact();
}

// Picks the member function once, then calls it on the listed behaviours. Start is not handled
// here, as it has its own pass.
void Engine::visit(FrameHook hook) {
    void (Behaviour::*call)() = nullptr;
    switch (hook) {
        case FrameHook::FixedUpdate:
            call = &Behaviour::fixedUpdate;
            break;
        case FrameHook::Update:
            call = &Behaviour::update;
            break;
        case FrameHook::LateUpdate:
            call = &Behaviour::lateUpdate;
            break;
        default:
            return;
    }
    // Behaviours added during the pass wait for the next one.
    hooks_[static_cast<std::size_t>(hook)].visit([call](Behaviour& b) {
        // Checked at the moment of the call, so one disabled earlier in the same pass is skipped.
        if (b.live_ && b.started_) (b.*call)();
    });
}

void Engine::compactHooks() {
    for (HookList& list : hooks_) list.compactIfSparse(64);
}

// ---------------------------------------------------------------- services

void Engine::checkServiceChange(const std::type_info& type) const {
    // The passes walk the service list; it must not change under them.
    if (inFrame_)
        throw std::logic_error("the " + typeName(type) +
                               " service is added or removed during a frame; services are set "
                               "up between frames");
}

void Engine::addFrameService(FrameService entry) {
    // A clash throws before the list changes, and addService records the type only after this
    // call, so a refused service leaves no trace.
    for (const FrameService& s : frameServices_)
        if (s.order == entry.order)
            throw std::logic_error("frame services " + typeName(*s.type) + " and " +
                                   typeName(*entry.type) + " both declare order " +
                                   std::to_string(entry.order));
    // Keeps the list in ascending order: with 10 and 30 present, 20 goes between them.
    auto at = std::upper_bound(frameServices_.begin(), frameServices_.end(), entry.order,
                               [](int order, const FrameService& s) { return order < s.order; });
    frameServices_.insert(at, entry);
}

void Engine::removeFrameService(const Service* service) {
    std::erase_if(frameServices_, [&](const FrameService& s) { return s.service == service; });
}

std::vector<Service*> Engine::frameServices() const {
    std::vector<Service*> out;
    for (const FrameService& s : frameServices_) out.push_back(s.service);
    return out;
}

// ---------------------------------------------------------------- destruction

void Engine::destroy(GameObject& object, float delay) {
    // A zero or negative delay marks at once, yet the object lives on until the end of the frame.
    if (delay <= 0.0f) {
        markForDestroy(object);
        return;
    }
    delayedCalls_.scheduleAction(
        object,
        [this, target = Handle<GameObject>(object)] {
            if (GameObject* o = target.get()) markForDestroy(*o);
        },
        time_ + delay, scheduleStamp());
}

void Engine::destroy(Component& component, float delay) {
    if (delay <= 0.0f) {
        markForDestroy(component);
        return;
    }
    delayedCalls_.scheduleAction(
        component,
        [this, target = Handle<Component>(component)] {
            if (Component* c = target.get()) markForDestroy(*c);
        },
        time_ + delay, scheduleStamp());
}

void Engine::markForDestroy(GameObject& object) {
    // Repeated requests queue an object once, and requests for one already being destroyed are
    // ignored.
    if (object.destroyMarked_ || object.dead_) return;
    object.destroyMarked_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::markForDestroy(Component& component) {
    if (component.destroyMarked_ || component.dead_) return;
    component.destroyMarked_ = true;
    destroyQueue_.emplace_back(component);
}

void Engine::destroyMarked() {
    if (destroyQueue_.empty()) return;
    // onDestroy may destroy more; a bounded number of rounds keeps a loop of them finite.
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
        // Taking the queue out lets hooks mark more objects into the fresh one, which the next
        // round handles. Whatever is left after the last round waits for the next frame.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Handle<Object>& h : queue) {
            Object* p = h.get();
            // Empty when the target already went, for instance with a parent earlier in the queue.
            if (!p) continue;
            if (auto* o = dynamic_cast<GameObject*>(p))
                destroyObjectNow(*o);
            else
                destroyComponentNow(static_cast<Component&>(*p));
        }
    }
    // Done after the rounds, so the scenes' object lists are not swept while hooks are running.
    for (Scene* s : loadedScenes()) s->dropDead();
}

void Engine::destroyObjectNow(GameObject& root) {
    if (root.dead_) return;
    const std::vector<GameObject*> subtree = subtreeOf(root);
    // The whole subtree is flagged before any hook runs, so a hook that calls destroy() on one of
    // these objects has no effect.
    for (GameObject* o : subtree) o->dead_ = true;
    for (GameObject* o : subtree) {
        // By index, with the size read again on each turn, since a hook may change the list.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.live_) {
                // Cleared before the hook, so isActiveAndEnabled() is already false inside
                // onDisable.
                c.live_ = false;
                c.onDisable();
            }
            if (auto* b = dynamic_cast<Behaviour*>(&c)) b->stopAllSequences();
        }
    }
    // A second pass, so every onDisable in the subtree has run before the first onDestroy.
    for (GameObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.dead_) continue;
            c.dead_ = true;
            if (c.awoken_) c.onDestroy();
            if (auto* b = dynamic_cast<Behaviour*>(&c)) unregisterHooks(*b, EngineKey());
        }
    }
    // Handles go empty only now, so the hooks above could still reach the whole subtree.
    for (GameObject* o : subtree) {
        for (Component* c : o->components_) c->endLife();
        o->endLife();
    }
    // Only the root is unlinked, because its parent may live on; the links inside the subtree end
    // with it.
    if (Transform* p = root.transform_.parent()) {
        p->detachChild(&root.transform_);
        root.transform_.parent_ = nullptr;
    }
}

// The same order of hooks as for a whole object, but the object itself stays.
void Engine::destroyComponentNow(Component& c) {
    if (c.dead_) return;
    c.dead_ = true;
    if (c.live_) {
        c.live_ = false;
        c.onDisable();
    }
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b) b->stopAllSequences();
    if (c.awoken_) c.onDestroy();
    if (b) unregisterHooks(*b, EngineKey());
    c.endLife();
    // Last, as the object's list owns the component and c must not be used after this.
    c.object_->components_.take(c);
}

// ---------------------------------------------------------------- objects

GameObject* Engine::find(std::string_view name) const {
    // The first match wins, and the persistent scene is searched last.
    for (Scene* s : loadedScenes())
        if (GameObject* o = s->find(name)) return o;
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (Scene* s : loadedScenes())
        if (GameObject* o = s->findWithTag(tag)) return o;
    return nullptr;
}

Engine::BuildHold::BuildHold(Engine& engine) : engine_(&engine) {
    engine.beginHold();
}

void Engine::BuildHold::end() {
    if (!engine_) return;
    // Clearing the pointer makes a second end(), such as the one in the destructor, do nothing, so
    // the depth drops once per hold.
    std::exchange(engine_, nullptr)->endHold();
}

GameObject& Engine::build(const Prefab& prefab, Scene& target,
                          const std::function<void(GameObject&)>& place) {
    // Covers place() too, so awake already sees the final parent and pose. The hooks run when this
    // goes out of scope, or later if an outer hold is open.
    BuildHold hold(*this);
    GameObject* o = nullptr;
    if (prefab) {
        o = &prefab.build(target);
    } else {
        log().error("prefab '{}' has no builder; an empty object stands in", prefab.name);
        o = &target.createObject(prefab.name);
    }
    place(*o);
    return *o;
}

GameObject& Engine::instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                                Transform* parent) {
    // A child must live in its parent's scene, which need not be the active one.
    Scene& target = parent ? parent->gameObject().scene() : activeScene();
    return build(prefab, target, [&](GameObject& o) {
        if (parent) o.transform().setParent(parent, false);
        // After setParent, so that attaching the object cannot alter the requested pose.
        o.transform().setPositionAndRotation(position, rotation);
    });
}

GameObject& Engine::instantiate(const Prefab& prefab) {
    return build(prefab, activeScene(), [](GameObject&) {});
}

void Engine::endHold() {
    // With two nested holds the inner end takes the depth from 2 to 1 and stops here; the outer
    // one reaches 0 and releases the batch.
    if (holdDepth_ == 0 || --holdDepth_ > 0) return;
    // Taken out first, because the hooks below may open holds of their own and fill held_ again.
    const std::vector<GameObject*> batch = std::move(held_);
    held_.clear();
    // All are released before the first hook runs. Objects of a scene still being built stay held
    // until activate().
    for (GameObject* o : batch)
        if (o->scene_->isLoaded()) o->held_ = false;
    for (GameObject* o : batch)
        if (!o->held_ && !o->dead_) o->refreshComponents();
}

// ---------------------------------------------------------------- scenes

std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    if (persistent_) out.push_back(persistent_.get());
    return out;
}

Scene& Engine::createEmptyScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), -1));
    Scene& s = *scenes_.back();
    s.loaded_ = true;
    // The new scene becomes the active one, while scenes already loaded stay loaded.
    active_ = &s;
    return s;
}

const SceneList::Entry* Engine::findEntry(std::string_view name) const {
    const SceneList::Entry* e = sceneList_.find(name);
    if (!e)
        log().error("no scene named '{}' in the build list; staying in '{}'", name,
                    active_ ? active_->name() : std::string("-"));
    return e;
}

const SceneList::Entry* Engine::findEntry(int number) const {
    const SceneList::Entry* e = sceneList_.find(number);
    if (!e)
        log().error("no scene number {} in the build list; staying in '{}'", number,
                    active_ ? active_->name() : std::string("-"));
    return e;
}

void Engine::requestSwitch(const SceneList::Entry& entry, LoadMode mode) {
    // Stores a copy of the entry, so the request does not depend on the scene list until it is
    // served.
    switchRequests_.push_back(SwitchRequest{entry, mode});
}

bool Engine::loadScene(std::string_view name, LoadMode mode) {
    const auto* e = findEntry(name);
    if (e) requestSwitch(*e, mode);
    return e != nullptr;
}

bool Engine::loadScene(int number, LoadMode mode) {
    const auto* e = findEntry(number);
    if (e) requestSwitch(*e, mode);
    return e != nullptr;
}

bool Engine::reloadActiveScene() {
    const Scene& scene = activeScene();
    const SceneList::Entry* e = sceneList_.find(scene.name());
    // The number is compared too, since a blank scene may share a listed name but has the index
    // -1.
    if (!e || e->number != scene.buildIndex()) {
        log().error("scene '{}' is not in the build list; nothing to reload", scene.name());
        return false;
    }
    log().info("reloading scene '{}'", scene.name());
    requestSwitch(*e, LoadMode::Single);
    return true;
}

// Nothing is built yet; stepLoads creates the scene and runs the first slice.
std::shared_ptr<SceneLoad> Engine::startLoad(const SceneList::Entry& entry, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->entry_ = entry;
    load->mode_ = mode;
    loads_.push_back(load);
    return load;
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(std::string_view name, LoadMode mode) {
    const auto* e = findEntry(name);
    return e ? startLoad(*e, mode) : nullptr;
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(int number, LoadMode mode) {
    const auto* e = findEntry(number);
    return e ? startLoad(*e, mode) : nullptr;
}

bool Engine::unloadScene(std::string_view name) {
    // The persistent scene is not in this list and so cannot be unloaded by name.
    for (const auto& s : scenes_)
        if (s->name() == name) {
            unloadRequests_.emplace_back(name);
            return true;
        }
    log().error("cannot unload scene '{}': it is not loaded", name);
    return false;
}

Scene& Engine::loadSceneNow(std::string_view name) {
    if (inFrame_) {
        log().error("loadSceneNow('{}') during a frame; switching at its end instead", name);
        loadScene(name);
        return activeScene();
    }
    const auto* e = findEntry(name);
    if (!e) return activeScene();
    // Built before anything is unloaded, so a failed build leaves the running scenes in place.
    std::unique_ptr<Scene> built = buildNow(*e);
    if (!built) return activeScene();
    unloadAll(true);
    scenes_.push_back(std::move(built));
    active_ = scenes_.back().get();
    activate(*active_);
    return *active_;
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (&root != &object)
        log().warn("dontDestroyOnLoad('{}') applies to its root '{}'", object.name(), root.name());
    root.moveSubtreeTo(*persistent_);
}

std::unique_ptr<Scene> Engine::buildNow(const SceneList::Entry& entry) {
    auto scene = std::make_unique<Scene>(*this, entry.name, entry.number);
    try {
        BuildTask task = entry.build(*scene);
        // Runs the slices of the build back to back, where a background load takes one per frame.
        while (task.step()) {
        }
    } catch (const std::exception& ex) {
        log().error("scene '{}' failed to build: {}", entry.name, ex.what());
        // Clears away the objects the builder had made before it threw.
        unloadScene(*scene);
        return nullptr;
    }
    return scene;
}

void Engine::activate(Scene& scene) {
    scene.loaded_ = true;
    // The one line a tester follows a run by.
    log().info("scene '{}'", scene.name());
    // A copy, because awake may create objects and change the scene's own list.
    const std::vector<GameObject*> all = scene.objects_.items();
    for (GameObject* o : all) o->held_ = false;
    // Every object exists before the first awake runs, so awake may look the others up.
    for (GameObject* o : all)
        if (!o->dead_) o->refreshComponents();
}

void Engine::unloadScene(Scene& scene) {
    // onDestroy may create objects in the dying scene; sweep until it is empty.
    for (int round = 0; round < 8 && !scene.objects_.empty(); ++round) {
        for (GameObject* r : scene.rootObjects()) destroyObjectNow(*r);
        scene.dropDead();
    }
    // Services are told after the sweep, while the scene itself still exists.
    for (const FrameService& s : frameServices_) s.service->sceneUnloaded(scene);
}

void Engine::unloadAll(bool keepPersistent) {
    for (auto& s : scenes_) unloadScene(*s);
    scenes_.clear();
    // Until the caller sets a new active scene, activeScene() must not be called.
    active_ = nullptr;
    if (!keepPersistent && persistent_) unloadScene(*persistent_);
    delayedCalls_.purgeExpired();
}

void Engine::switchScenes() {
    // Both request lists are taken out before use, so requests made by hooks during this work wait
    // for the end of the next frame. Unloads go before loads.
    auto unloads = std::move(unloadRequests_);
    unloadRequests_.clear();
    for (const std::string& name : unloads) {
        auto it = std::find_if(scenes_.begin(), scenes_.end(),
                               [&](const auto& s) { return s->name() == name; });
        // A name requested twice may already be gone.
        if (it == scenes_.end()) continue;
        unloadScene(**it);
        // Read before erase, which makes the iterator invalid.
        const bool wasActive = it->get() == active_;
        scenes_.erase(it);
        if (wasActive) active_ = scenes_.empty() ? nullptr : scenes_.back().get();
        delayedCalls_.purgeExpired();
    }
    auto requests = std::move(switchRequests_);
    switchRequests_.clear();
    // Requests are served in order: after two single-mode requests, the first scene is built and
    // activated, then unloaded for the second.
    for (const SwitchRequest& r : requests) {
        std::unique_ptr<Scene> built = buildNow(r.entry);
        if (!built) continue;
        if (r.mode == LoadMode::Single) unloadAll(true);
        scenes_.push_back(std::move(built));
        Scene& s = *scenes_.back();
        // An additive scene becomes active only when there is no other.
        if (r.mode == LoadMode::Single || !active_) active_ = &s;
        activate(s);
    }
    if (!active_) createEmptyScene();
}

void Engine::stepLoads() {
    bool activated = false;
    for (std::size_t i = 0; i < loads_.size(); ++i) {
        // The copy keeps the load alive while hooks run, and they may add loads to the list. Those
        // join this same pass.
        std::shared_ptr<SceneLoad> load = loads_[i];
        if (load->done_) continue;
        if (!load->started_) {
            load->started_ = true;
            load->scene_ = std::make_unique<Scene>(*this, load->entry_.name, load->entry_.number);
            load->task_ = load->entry_.build(*load->scene_);
        }
        if (!load->task_.done()) {
            try {
                load->task_.step();
            } catch (const std::exception& ex) {
                log().error("scene '{}' failed to build: {}", load->entry_.name, ex.what());
                unloadScene(*load->scene_);
                load->scene_.reset();
                // A failed load is also marked done, so it leaves the list; the running scenes are
                // untouched.
                load->failed_ = true;
                load->done_ = true;
                continue;
            }
            // Building fills the first 0.9 of the progress, so a half-built scene reports 0.45.
            // The rest comes with activation.
            load->progress_ = 0.9f * std::clamp(load->task_.progress(), 0.0f, 1.0f);
        }
        if (load->task_.done()) {
            load->progress_ = 0.9f;
            // A finished build waits at 0.9 until activation is allowed. One load is activated per
            // frame, so a second one that is ready waits for the next.
            if (load->allowSceneActivation && !activated) {
                finishLoad(*load);
                activated = true;
            }
        }
    }
    std::erase_if(loads_, [](const auto& l) { return l->done_; });
}

void Engine::finishLoad(SceneLoad& load) {
    if (load.mode_ == LoadMode::Single) unloadAll(true);
    // The scene changes owner here, leaving the load's pointer empty, so the engine's destructor
    // will not unload it twice.
    scenes_.push_back(std::move(load.scene_));
    Scene& s = *scenes_.back();
    if (load.mode_ == LoadMode::Single || !active_) active_ = &s;
    activate(s);
    load.progress_ = 1.0f;
    // Set after activate(), so hooks running during activation still see the load as unfinished.
    load.done_ = true;
}

}  // namespace engine
