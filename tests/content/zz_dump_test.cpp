/*
 * Loads the two menu scenes, strips the children of their street and showroom objects, and writes
 * each scene as TOML under /tmp. It then builds a scene with one object per registered type, each
 * holding a freshly added component, and writes that too. Nothing is asserted; the files are the
 * result.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "content/menus/menu_parts.hpp"
#include "content/menus/selection_parts.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/scenefile/scene_writer.hpp"
#include "game_fixture.hpp"

namespace game::test {
TEST_F(GameTest, ZzDumpMenus) {
    content::installEngineServices(engine);
    content::registerScenes(engine.sceneList());
    for (const char* n : {"Player_Selection_ZR", "Level_Selection"}) {
        engine.loadSceneNow(n);
        std::vector<engine::GameObject*> drop;
        for (engine::GameObject* o : engine.activeScene().objects()) {
            const bool street = o->getComponent<content::menus::MenuStreet>();
            const bool model = o->getComponent<content::menus::ShowroomModel>();
            if (!street && !model) continue;
            // A showroom model loses all its children; a street keeps those that carry a camera.
            for (engine::Transform* c : o->transform().children())
                if (model || !c->gameObject().getComponent<engine::Camera>())
                    drop.push_back(&c->gameObject());
        }
        // Destroyed only after the walk over the scene's objects, with a frame to let the removal
        // take effect before writing.
        for (auto* d : drop) engine.destroy(*d);
        frames(1);
        std::ofstream("/tmp/sel_dump_" + std::string(n) + ".toml")
            << engine::writeScene(engine.activeScene());
    }
    engine::Scene& d = engine.createEmptyScene("Defaults");
    auto& types = engine::TypeRegistry::of(engine);
    engine::GameObject& holder = d.createObject("Defaults");
    // Switched off first, so the components are added in an inactive hierarchy.
    holder.setActive(false);
    for (const std::string& name : types.names()) {
        engine::GameObject& o = d.createObject(name, &holder);
        types.find(name)->add(o);
    }
    std::ofstream("/tmp/sel_defaults.toml") << engine::writeScene(d);
}
}  // namespace game::test
