#pragma once
// The engine: time, the frame, scenes, destruction, delayed calls, sequences and services.
//
// One frame (Engine::frame), in this order:
//  1. unscaledDeltaTime = min(real, maximumDeltaTime); deltaTime = that * timeScale; time +=
//  deltaTime.
//  2. Pending starts: start() for every live behaviour that has not started.
//  3. Fixed steps: while fixedDeltaTime is due, fixedUpdate() on all, then each frame service's
//     fixedStep (physics and its contact events). None with timeScale 0. During this pass
//     deltaTime() answers fixedDeltaTime.
//  4. update() on all.
//  5. Delayed calls that are due, in due order (a call made in this frame waits for the next).
//  6. Timed sequences that are due.
//  7. Frame services advance by deltaTime (input latch, animators, tweens, navigation).
//  8. lateUpdate() on all.
//  9. End of frame: destruction of marked objects and components (onDisable, onDestroy,
//     children with their parent); then a requested scene switch; then one slice of each
//     background load.
// Starts still pending run before each of the passes 3, 4 and 8, so an object created during a
// frame starts before its first fixedUpdate, update or lateUpdate. Hooks run in creation order.
// Activation is immediate: setActive and setEnabled run awake/onEnable/onDisable at once.
// Frame services run in steps 3 and 7 in the order each declares (kServiceOrder, service.hpp:
// input, physics, animation, tweens, navigation, audio, platform, save retries, ads), not the
// order of adding.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/delayed_calls.hpp"
#include "engine/core/engine_key.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/sequence_scheduler.hpp"
#include "engine/core/service.hpp"
#include "engine/core/slot_list.hpp"
#include "engine/core/type_name.hpp"

namespace engine {

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Advances one frame by the measured (window) or fixed (tests, headless) real time.
    void frame(float realDeltaSeconds);

    // Time, all in seconds.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    float time() const { return static_cast<float>(time_); }
    double timeExact() const { return time_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float timeScale() const { return timeScale_; }
    // Negative scales are treated as 0.
    void setTimeScale(float scale);
    // Frames counted from 0 (the first frame is frame 0).
    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t fixedStepCount() const { return fixedStepCount_; }
    bool inFixedStep() const { return inFixedStep_; }
    // How far time has run past the last fixed step, as a share of a step (0..1): a frame is
    // drawn that far from the pose of the step before towards the last one.
    float fixedStepFraction() const {
        return static_cast<float>(std::clamp(fixedAccumulator_ / fixedDeltaTime_, 0.0, 1.0));
    }
    bool inFrame() const { return inFrame_; }
    // Stamp for work scheduled now: it may run from the next frame on.
    std::int64_t scheduleStamp() const {
        return static_cast<std::int64_t>(frameCount_) - (inFrame_ ? 0 : 1);
    }

    Random& random() { return random_; }

    // Scenes.
    SceneList& sceneList() { return sceneList_; }
    // The scene new objects go to: the last one loaded in single mode.
    Scene& activeScene() { return *active_; }
    // Objects marked dontDestroyOnLoad live here.
    Scene& persistentScene() { return *persistent_; }
    std::vector<Scene*> loadedScenes() const;
    // Switches at the end of this frame; returns false (and logs) for an unknown scene.
    bool loadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    bool loadScene(int number, LoadMode mode = LoadMode::Single);
    // Builds the active scene again from its builder (and the files it reads) at the end of
    // this frame, like loadScene: a build that fails leaves the running scene as it is. False
    // (and a log line) for a scene outside the build list.
    bool reloadActiveScene();
    // Starts a background load; null (and a log line) for an unknown scene.
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name,
                                              LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoad> loadSceneAsync(int number, LoadMode mode = LoadMode::Single);
    // Removes an additively loaded scene at the end of this frame.
    bool unloadScene(std::string_view name);
    // Builds and activates a scene at once, replacing the loaded ones (start-up and tests).
    Scene& loadSceneNow(std::string_view name);
    // A blank running scene outside the build list (tests, tools).
    Scene& createEmptyScene(std::string name = "Untitled");
    // Moves a root object (with its children) to the persistent scene.
    void dontDestroyOnLoad(GameObject& object);

    // Objects.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    // Runs a prefab in the active scene (or under `parent`); its hooks run once it is built.
    GameObject& instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    // Keeps the pose the prefab gives its object.
    GameObject& instantiate(const Prefab& prefab);
    // Destroys at the end of this frame, or after `delay` seconds of scaled time.
    void destroy(GameObject& object, float delay = 0.0f);
    void destroy(Component& component, float delay = 0.0f);

    // Holds the hooks of the objects created in running scenes while it lives (until end()
    // or the end of its scope), as a prefab's build does, so their awake and onEnable see
    // every field the builder set. Holds nest; the outermost releases the batch.
    class BuildHold {
      public:
        explicit BuildHold(Engine& engine);
        ~BuildHold() { end(); }
        BuildHold(const BuildHold&) = delete;
        BuildHold& operator=(const BuildHold&) = delete;
        void end();

      private:
        Engine* engine_;
    };
    [[nodiscard]] BuildHold holdHooks() { return BuildHold(*this); }

    // Services, found by type. Each is added once, between frames, by whoever sets the engine
    // up (the application, the headless runner, a test fixture); nothing adds one on first use.
    // Frame services (derived from Service) run in the order of their kServiceOrder (see
    // service.hpp). A second service of a type, two frame services with one order number, or
    // an addition during a frame is a programming error (std::logic_error).
    template <class T, class... Args>
    T& addService(Args&&... args);
    // Removes the service of type T, if any (between frames only).
    template <class T>
    void removeService();
    // Look-ups are a hash-map search: code that needs a service every frame keeps the
    // reference it found in awake or onEnable.
    template <class T>
    T* service() const;
    // The service, or std::logic_error naming the missing type.
    template <class T>
    T& require() const;
    // Frame services in the order they run.
    std::vector<Service*> frameServices() const;

    // Behaviours on the visit list of a frame hook (idle objects are not on any).
    // For FrameHook::Start, the behaviours waiting for their start().
    std::size_t hookListSize(FrameHook hook) const {
        return hooks_[static_cast<std::size_t>(hook)].size();
    }

    DelayedCalls& delayedCalls() { return delayedCalls_; }
    SequenceScheduler& sequences() { return sequences_; }

    // Engine-internal (see engine_key.hpp): objects call these as their state changes.
    void registerHooks(Behaviour& b, EngineKey);
    void unregisterHooks(Behaviour& b, EngineKey);
    void queueStart(Behaviour& b, EngineKey);
    bool holding(EngineKey) const { return holdDepth_ > 0; }
    void holdObject(GameObject& o, EngineKey) { held_.push_back(&o); }

  private:
    using HookList = SlotList<Behaviour, detail::HookSlot>;

    void markForDestroy(GameObject& object);
    void markForDestroy(Component& component);
    void beginHold() { ++holdDepth_; }
    void endHold();
    void runPendingStarts();
    void visit(FrameHook hook);
    void compactHooks();
    void destroyMarked();
    void destroyObjectNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void unloadAll(bool keepPersistent);
    void unloadScene(Scene& scene);
    void activate(Scene& scene);
    void switchScenes();
    void stepLoads();
    GameObject& build(const Prefab& prefab, Scene& target,
                      const std::function<void(GameObject&)>& place);
    void finishLoad(SceneLoad& load);
    const SceneList::Entry* findEntry(std::string_view name) const;
    const SceneList::Entry* findEntry(int number) const;
    std::shared_ptr<SceneLoad> startLoad(const SceneList::Entry& entry, LoadMode mode);
    void requestSwitch(const SceneList::Entry& entry, LoadMode mode);
    std::unique_ptr<Scene> buildNow(const SceneList::Entry& entry);

    struct FrameService {
        int order;
        Service* service;
        const std::type_info* type;
    };
    void checkServiceChange(const std::type_info& type) const;
    void addFrameService(FrameService entry);
    void removeFrameService(const Service* service);

    // Services are declared first so that they outlive the scenes.
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<FrameService> frameServices_;

    float timeScale_ = 1.0f;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t fixedStepCount_ = 0;
    bool inFixedStep_ = false;
    bool inFrame_ = false;

    Random random_;
    SceneList sceneList_;
    DelayedCalls delayedCalls_;
    SequenceScheduler sequences_;

    std::array<HookList, kFrameHookCount> hooks_{
        HookList{detail::HookSlot{0}}, HookList{detail::HookSlot{1}}, HookList{detail::HookSlot{2}},
        HookList{detail::HookSlot{3}}};
    std::vector<Handle<Object>> destroyQueue_;
    int holdDepth_ = 0;
    std::vector<GameObject*> held_;

    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    struct SwitchRequest {
        SceneList::Entry entry;
        LoadMode mode = LoadMode::Single;
    };
    std::vector<SwitchRequest> switchRequests_;
    std::vector<std::string> unloadRequests_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
};

template <class T, class... Args>
T& Engine::addService(Args&&... args) {
    checkServiceChange(typeid(T));
    if (service<T>())
        throw std::logic_error("the engine already has a " + typeName(typeid(T)) +
                               " service; each is added once, at start-up");
    auto s = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *s;
    if constexpr (std::is_base_of_v<Service, T>) {
        static_assert(
            requires { T::kServiceOrder; },
            "a frame service declares its kServiceOrder (see service.hpp)");
        addFrameService(FrameService{T::kServiceOrder, &ref, &typeid(T)});
    }
    services_.emplace(std::type_index(typeid(T)), std::move(s));
    return ref;
}

template <class T>
void Engine::removeService() {
    checkServiceChange(typeid(T));
    T* s = service<T>();
    if (!s) return;
    if constexpr (std::is_base_of_v<Service, T>) removeFrameService(s);
    services_.erase(std::type_index(typeid(T)));
}

template <class T>
T* Engine::service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <class T>
T& Engine::require() const {
    if (T* s = service<T>()) return *s;
    throw std::logic_error("the engine has no " + typeName(typeid(T)) +
                           " service; the application adds it at start-up");
}

}  // namespace engine
