/*
 * Builds two scenes that lead into each other: the SceneTimer in each one names the scene to open
 * next, so those strings must match the names given in registerScenes. buildCrate serves both the
 * field's dropper and the asset library's prefab.
 */
#include "content/demo/demo_scenes.hpp"

#include "content/demo/demo_behaviours.hpp"
#include "engine/core/game_object.hpp"

namespace content::demo {

namespace {

void buildStartup(engine::Scene& s) {
    auto& timer = s.createObject("SceneTimer").addComponent<SceneTimer>();
    timer.delay = 1.0f;
    timer.nextScene = "DemoField";
    s.createObject("Logo").addComponent<Spinner>();
}

engine::GameObject& buildCrate(engine::Scene& s) {
    engine::GameObject& c = s.createObject("Crate");
    c.transform().setLocalScale({0.5f, 0.5f, 0.5f});
    // The lid is a child, so the crate's scale of 0.5 shrinks its offset too: it sits 0.25 above
    // the crate's origin.
    s.createObject("Lid", &c).transform().setLocalPosition({0.0f, 0.5f, 0.0f});
    return c;
}

// A coroutine, added with addSliced, so the scene can be built in parts: the ground comes before
// the first co_yield, the rest after it.
engine::BuildTask buildField(engine::Scene& s) {
    s.createObject("Ground").setTag("Ground");
    co_yield 0.5f;
    auto& dropper = s.createObject("CrateDropper").addComponent<CrateDropper>();
    // Must be set before dropLoop runs, as its first step already instantiates the crate.
    dropper.crate = engine::Prefab{"Crate", buildCrate};
    s.createObject("Countdown").addComponent<Countdown>();
    auto& back = s.createObject("SceneTimer").addComponent<SceneTimer>();
    // Four seconds leave room for the default countdown, which ends after three.
    back.delay = 4.0f;
    back.nextScene = "Startup";
    co_yield 1.0f;
}

}  // namespace

void registerTypes(engine::TypeRegistry& types) {
    types.add<SceneTimer>("SceneTimer");
    types.add<Spinner>("Spinner");
    types.add<CrateDropper>("CrateDropper");
    types.add<Countdown>("Countdown");
}

void addPrefabs(engine::AssetLibrary& assets) {
    assets.addPrefab(engine::Prefab{"Crate", buildCrate});
}

void registerScenes(engine::SceneList& list) {
    list.add(kDemoStartNumber, "Startup", buildStartup);
    list.addSliced(kDemoFieldNumber, "DemoField", buildField);
}

}  // namespace content::demo
