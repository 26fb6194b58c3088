// Costs of the UI: laying out a HUD-sized canvas (what the painter does every frame), a pointer
// press and release through hit-testing, the loading label's size tags, and minimap markers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_registry.hpp"
#include "engine/ui/widgets.hpp"

namespace {

using namespace engine;

// A grid of panels, each with a button holding an image and a label, like the menus.
Canvas& buildCanvas(Engine& e, int panels) {
    e.addService<UiRegistry>();
    e.addService<UiInput>(e);
    GameObject& root = e.activeScene().createObject("Canvas");
    Canvas& canvas = root.addComponent<Canvas>();
    // Each pass adds three nested objects, a panel under the root, a button under the panel and a
    // label under the button, so an argument of 100 gives 300 objects below the canvas.
    for (int i = 0; i < panels; ++i) {
        GameObject& panel = e.activeScene().createObject("panel", &root);
        auto& prt = panel.addComponent<RectTransform>();
        prt.sizeDelta = {180, 90};
        // Ten columns 190 apart and ten rows 100 apart leave a gap of 10 around the 180 by 90
        // panels. Panel 37 is in column 7 and row 3, so it lands at (470, -150). From panel 100 on
        // the positions repeat and panels stack on earlier ones.
        prt.setAnchoredPosition(
            {static_cast<float>(i % 10) * 190 - 860, static_cast<float>(i / 10 % 10) * 100 - 450});
        panel.addComponent<Image>();
        GameObject& button = e.activeScene().createObject("button", &panel);
        button.addComponent<RectTransform>().stretch(5);
        button.addComponent<Image>();
        button.addComponent<Button>();
        GameObject& label = e.activeScene().createObject("label", &button);
        label.addComponent<RectTransform>().stretch(10);
        label.addComponent<Text>().text = "Play";
    }
    return canvas;
}

void BM_LayoutCanvas(benchmark::State& state) {
    Engine e;
    Canvas& canvas = buildCanvas(e, static_cast<int>(state.range(0)));
    std::vector<UiNode> nodes;
    for (auto _ : state) {
        layoutCanvas(canvas, nodes);
        benchmark::DoNotOptimize(nodes.data());
    }
    // Read after the loop, so this is the element count left by the last layout pass.
    state.counters["elements"] = static_cast<double>(nodes.size());
}
BENCHMARK(BM_LayoutCanvas)->Arg(10)->Arg(100);

void BM_TapThroughHitTesting(benchmark::State& state) {
    Engine e;
    buildCanvas(e, static_cast<int>(state.range(0)));
    UiInput& in = e.require<UiInput>();
    for (auto _ : state) {
        // The release uses the same pointer id and point as the press, so no iteration starts with
        // pointer 0 still down.
        in.pointerDown(0, 100, 1000);
        in.pointerUp(0, 100, 1000);
    }
}
BENCHMARK(BM_TapThroughHitTesting)->Arg(10)->Arg(100);

void BM_LoadingLabelRuns(benchmark::State& state) {
    Engine e;
    auto& label = e.activeScene().createObject("loadingText").addComponent<Text>();
    int percent = 0;
    for (auto _ : state) {
        // The number runs from 0 to 100 and then wraps, as 101 % 101 is 0. Consecutive iterations
        // therefore never set the same text, and runs() has to deal with a changed label.
        label.text = "<size=35>" + std::to_string(percent++ % 101) + "%</size>";
        benchmark::DoNotOptimize(label.runs().data());
    }
}
BENCHMARK(BM_LoadingLabelRuns);

void BM_MinimapBlips(benchmark::State& state) {
    Engine e;
    e.addService<UiRegistry>();
    GameObject& map = e.activeScene().createObject("miniMap");
    auto& minimap = map.addComponent<Minimap>();
    GameObject& creature = e.activeScene().createObject("creature");
    minimap.setTarget(&creature.transform());
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = e.activeScene().createObject("target");
        // Markers lie on a diagonal going away from the creature, the fourth at (3, 0, -3), so
        // they differ in distance from the target.
        o.transform().setPosition({static_cast<float>(i), 0, static_cast<float>(-i)});
        o.addComponent<MinimapMarker>();
    }
    for (auto _ : state) benchmark::DoNotOptimize(minimap.blips().data());
}
BENCHMARK(BM_MinimapBlips)->Arg(10)->Arg(100);

}  // namespace
