#pragma once
// A scene: the game objects of one level or menu, in creation order. Objects of a scene that is
// still being built wait with their hooks until the scene is activated.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/build_task.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/owner_list.hpp"

namespace engine {

class Engine;

class Scene {
  public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Number in the build list; -1 for scenes outside it (the persistent one, test scenes).
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return *engine_; }
    // True once activated: objects created from now on run their hooks at once.
    bool isLoaded() const { return loaded_; }

    // Creates an object (a root, or a child of `parent`, which must be in this scene).
    GameObject& createObject(std::string name = "GameObject", GameObject* parent = nullptr);

    // Every object, children included, in creation order; destroyed ones are gone. The scene
    // owns them: keep a Handle to one, not the pointer, across frames.
    const std::vector<GameObject*>& objects() const { return objects_.items(); }
    std::vector<GameObject*> rootObjects() const;
    // Active objects only, as a game would search them.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent() const;

  private:
    friend class Engine;
    friend class GameObject;

    void adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> release(GameObject& object);
    // Frees the objects whose destruction finished.
    void dropDead();

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    OwnerList<GameObject> objects_;
};

template <class T>
T* Scene::findComponent() const {
    for (GameObject* o : objects_)
        if (o->activeInHierarchy())
            if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

// The build list: every scene the game can load, by number and name.
class SceneList {
  public:
    using Builder = std::function<void(Scene&)>;
    using SlicedBuilder = std::function<BuildTask(Scene&)>;

    struct Entry {
        int number;
        std::string name;
        SlicedBuilder build;
    };

    // Registers a scene; a number or name already taken is replaced.
    void add(int number, std::string name, Builder build);
    void addSliced(int number, std::string name, SlicedBuilder build);

    const Entry* find(std::string_view name) const;
    const Entry* find(int number) const;
    const std::vector<Entry>& entries() const { return entries_; }

  private:
    std::vector<Entry> entries_;
};

enum class LoadMode { Single, Additive };

// A background load. Progress runs to 0.9 while the scene is built over several frames; while
// activation is held back it stays there and the old scene keeps running.
class SceneLoad {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Done without a switch: the builder threw (the old scene kept running).
    bool failed() const { return failed_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return entry_.name; }

  private:
    friend class Engine;
    SceneList::Entry entry_;
    LoadMode mode_ = LoadMode::Single;
    std::unique_ptr<Scene> scene_;
    BuildTask task_;
    bool started_ = false;
    bool failed_ = false;
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace engine
