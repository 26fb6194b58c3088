#pragma once
// The menus as the game builds them: the real build list (main menu, selection, level
// selection) with small stand-ins for the two cities, the engine services, a calendar that
// only moves when told to, and taps that go through the UI's pointer path at the centre of a
// button, as a finger would.
#include <memory>
#include <stdexcept>
#include <string>

#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/calendar.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/widgets.hpp"
#include "game_fixture.hpp"

namespace game::test {

using engine::GameObject;

class MenuTest : public GameTest {
  protected:
    static constexpr int kWidth = 1920, kHeight = 1080;

    MenuTest() {
        content::installEngineServices(engine);
        content::registerScenes(engine.sceneList());
        // The cities are big; a level start only needs a scene that says it started.
        engine.sceneList().add(4, "TestCity1", [](engine::Scene& s) { s.createObject("City1"); });
        engine.sceneList().add(5, "TestCity2", [](engine::Scene& s) { s.createObject("City2"); });
        clock = std::make_shared<engine::FixedClock>(engine::LocalDate{2026, 6, 15});
        platform().setClock(clock);
        platform().setReachabilityOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
        engine.require<engine::UiInput>().setScreenSize(kWidth, kHeight);
        engine.require<engine::UiRegistry>().setScreenSize(kWidth, kHeight);
    }

    engine::Platform& platform() { return engine.require<engine::Platform>(); }

    void open(const std::string& scene) {
        engine.loadSceneNow(scene);
        frames(1);
    }
    std::string sceneName() { return engine.activeScene().name(); }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f) + 1); }

    // An active object by name, searched below `under` (or in the whole scene).
    static GameObject* findIn(GameObject& root, const std::string& name) {
        if (!root.activeInHierarchy()) return nullptr;
        if (root.name() == name) return &root;
        for (engine::Transform* c : root.transform().children())
            if (GameObject* f = findIn(c->gameObject(), name)) return f;
        return nullptr;
    }
    GameObject* find(const std::string& name, const std::string& under = "") {
        for (engine::GameObject* root : engine.activeScene().rootObjects()) {
            GameObject* base = under.empty() ? root : findIn(*root, under);
            if (!base) continue;
            if (GameObject* f = findIn(*base, name)) return f;
        }
        return nullptr;
    }
    bool shown(const std::string& name, const std::string& under = "") {
        return find(name, under) != nullptr;
    }
    GameObject& must(const std::string& name, const std::string& under = "") {
        GameObject* o = find(name, under);
        if (!o) throw std::runtime_error("no active '" + name + "' under '" + under + "'");
        return *o;
    }
    std::string label(const std::string& name, const std::string& under = "") {
        auto* t = must(name, under).getComponent<engine::Text>();
        return t ? t->text : "";
    }

    // A touch on the button's centre, then one frame.
    void tap(const std::string& name, const std::string& under = "") {
        GameObject& o = must(name, under);
        auto* b = o.getComponent<engine::Button>();
        if (!b || !b->usable()) throw std::runtime_error("'" + name + "' cannot be pressed");
        const engine::Rect r = o.getComponent<engine::RectTransform>()->screenRect();
        auto& ui = engine.require<engine::UiInput>();
        ui.pointerDown(1, r.center().x, r.center().y);
        ui.pointerUp(1, r.center().x, r.center().y);
        frames(1);
    }

    std::shared_ptr<engine::FixedClock> clock;
};

}  // namespace game::test
