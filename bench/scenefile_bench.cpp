// Scene files: loading the in-level screen file, a generated file of 5,000 nodes, and the same
// screen built in C++ (as the game did before the file) for comparison. Headless.
#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "content/engine_services.hpp"
#include "content/hud/hud_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/widgets.hpp"
#include "game/screens/hud/level_screen.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// An engine with the content services and a preferences store, set up once per benchmark function
// and so outside the timed loop. The member order matters: dir is initialised before the
// constructor body opens the store in it. The process id in the directory name keeps runs going at
// the same time apart.
struct Fixture {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("stomptown-bench-" + std::to_string(::getpid()));
    engine::Engine engine;
    Fixture() {
        content::installEngineServices(engine);
        engine.addService<engine::PrefsStore>(engine::PrefsStore::open(dir));
    }
    ~Fixture() {
        // The error_code overload reports a failed removal through ec instead of throwing; an
        // exception leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Times creating an empty scene and filling it from the screen file. It shares its scene name,
// clean-up and time unit with BM_BuildHudInCode, so the two results can be set side by side.
void BM_LoadHudFile(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        engine::Scene& s = f.engine.createEmptyScene("Hud");
        auto nodes = engine::loadSceneFile(s, content::kHudFile);
        benchmark::DoNotOptimize(nodes.size());
        state.PauseTiming();
        // Clean-up runs with the clock paused: each root goes to destroy and one 1/60 s frame
        // follows, so neither cost counts towards loading.
        for (GameObject* r : s.rootObjects()) f.engine.destroy(*r);
        f.engine.frame(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadHudFile)->Unit(benchmark::kMicrosecond);

// Builds scene text with exactly count nodes for a count of 1 or more: Root, then one node per
// pass, so the loop stops at count - 1. For 5000 that is Root, 100 panels and 4899 items.
std::string generated(int count) {
    std::string text = "[[node]]\npath = \"Root\"\ncomponent = [{ type = \"Canvas\" }]\n";
    for (int i = 0; i < count - 1; ++i) {
        const std::string panel = fmt::format("Root/Panel{}", i / 50);
        // Every 50th index becomes a panel instead of an item, so a parent's node always precedes
        // its children's. Index 50 writes Root/Panel1, and 51 to 99 become its items. Item51 gets
        // position [20, 70], from 51 % 7 * 10 and 51 % 11 * 10, and its onClick names its own
        // Button by full path. Doubled braces in the format strings come out as single ones.
        if (i % 50 == 0)
            text += fmt::format("\n[[node]]\npath = \"{}\"\nrect = {{ stretch = 0 }}\n", panel);
        else
            text += fmt::format(
                "\n[[node]]\npath = \"{}/Item{}\"\nposition = [{}, {}]\nrect = {{ anchor = [0, 1], "
                "size = [100, 40] }}\ncomponent = [{{ type = \"Image\", color = [0.5, 0.5, 0.5, "
                "1] }}, {{ type = \"Button\", onClick = [\"@{}/Item{}#Button.click()\"] }}]\n",
                panel, i, i % 7 * 10, i % 11 * 10, panel, i);
    }
    return text;
}

void BM_LoadGeneratedFile(benchmark::State& state) {
    Fixture f;
    // The text is made once before the loop and loaded from memory, so neither generating it nor
    // reading a file is timed.
    const std::string text = generated(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::Scene& s = f.engine.createEmptyScene("Big");
        auto nodes = engine::loadSceneText(s, text, "generated.toml");
        benchmark::DoNotOptimize(nodes.size());
        state.PauseTiming();
        for (GameObject* r : s.rootObjects()) f.engine.destroy(*r);
        f.engine.frame(1.0f / 60.0f);
        state.ResumeTiming();
    }
    // The argument is the true node count, since generated() counts Root and the panels in it.
    state.counters["nodes"] = static_cast<double>(state.range(0));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadGeneratedFile)->Arg(5000)->Unit(benchmark::kMillisecond);

// The screen as the C++ builder made it before the file (without the dialogs), with the
// element and button pieces the dialogs are still built with.
void label(engine::Scene& s, GameObject& parent, const std::string& name, const std::string& text,
           float size) {
    engine::RectTransform& rt = content::uiElement(s, parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rt.stretch();
    auto& t = rt.gameObject().addComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = engine::TextAlignment::MiddleCenter;
    // Labels lie over buttons or panels, so they are kept out of raycasts.
    t.raycastTarget = false;
}

// Returns the new component so that a caller can keep it, as the health bar does; purely
// decorative images pass false for catches.
engine::Image& image(GameObject& o, Color c, bool catches = true) {
    auto& img = o.addComponent<engine::Image>();
    img.color = c;
    img.raycastTarget = catches;
    return img;
}

// Creates parents before children and fills the LevelScreen's fields as the objects appear. The
// screen component sits on a root object of its own beside the canvas, so clean-up has to go
// through all the roots.
void buildHudInCode(engine::Scene& s) {
    GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    auto& screen = s.createObject("InLevelScreen").addComponent<game::LevelScreen>();
    GameObject& controls =
        content::uiElement(s, canvas, "Controls", {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject();
    controls.getComponent<engine::RectTransform>()->stretch();
    GameObject& stick =
        content::uiElement(s, controls, "Stick", {0, 0}, {80, 80}, {320, 320}).gameObject();
    image(stick, {1, 1, 1, 0.25f});
    stick.addComponent<engine::Joystick>();
    // The knob is drawn over the stick but does not catch raycasts, while the stick's own image
    // does.
    image(content::uiElement(s, stick, "Knob", {0.5f, 0.5f}, {0, 0}, {120, 120}).gameObject(),
          {1, 1, 1, 0.6f}, false);
    const struct {
        const char *name, *text;
        Vec2 offset;
        Color color;
    } named[] = {{"Jump", "JUMP", {-80, 80}, {0.3f, 0.6f, 1, 0.8f}},
                 {"Fire", "FIRE", {-260, 80}, {1, 0.45f, 0.15f, 0.8f}},
                 {"Sprint", "RUN", {-80, 260}, {0.4f, 0.9f, 0.4f, 0.8f}},
                 {"Up", "UP", {-440, 80}, {0.8f, 0.8f, 0.8f, 0.8f}}};
    for (const auto& n : named) {
        GameObject& b =
            content::labelledButton(s, controls, n.name, n.text, {1, 0}, n.offset, n.color);
        b.addComponent<engine::JoystickButton>(n.name);
        // Every entry gets a JoystickButton under its own name; Jump alone also gets a Button. The
        // string_view makes this compare characters, not pointers.
        if (std::string_view(n.name) == "Jump") b.addComponent<engine::Button>();
    }
    content::uiElement(s, controls, "AttackButtons", {1, 0}, {-260, 260}, {150, 150});
    screen.Controls = controls;
    GameObject& stamina =
        content::uiElement(s, canvas, "StaminaBar", {0, 1}, {40, -40}, {440, 100}).gameObject();
    // The bar is switched off before its children are added; they are still built beneath it.
    stamina.setActive(false);
    screen.StaminaBar = stamina;
    GameObject& back =
        content::uiElement(s, stamina, "Energy", {0, 1}, {0, 0}, {420, 36}).gameObject();
    image(back, {0.1f, 0.1f, 0.1f, 0.7f}, false);
    engine::RectTransform& fill =
        content::uiElement(s, back, "EnergyFill", {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill.stretch(4.0f);
    // The screen keeps the fill's image here, not the dark background behind it.
    screen.HealthBar = image(fill.gameObject(), {0.9f, 0.2f, 0.2f, 1}, false);
    GameObject& score =
        content::uiElement(s, canvas, "ScoreBar", {0.5f, 1}, {0, -40}, {360, 80}).gameObject();
    image(score, {0, 0, 0, 0.5f}, false);
    label(s, score, "Score", "0", 44);
    screen.ScoreBar = score;
    GameObject& pause = content::labelledButton(s, canvas, "PauseButton", "II", {1, 1}, {-40, -40},
                                                {0.2f, 0.2f, 0.2f, 0.8f});
    pause.addComponent<engine::Button>();
    screen.PauseButton = pause;
    GameObject& cam = content::labelledButton(s, canvas, "CameraButton", "CAM", {1, 1}, {-220, -40},
                                              {0.2f, 0.2f, 0.2f, 0.8f});
    cam.addComponent<engine::Button>();
    screen.CameraButton = cam;
    GameObject& message =
        content::uiElement(s, canvas, "Message", {0.5f, 0.5f}, {0, 200}, {900, 90}).gameObject();
    label(s, message, "MessageText", "Not enough energy: eat to refill it.", 40);
    message.setActive(false);
    // The field takes the outer Message object, the one switched off above, rather than its
    // MessageText child.
    screen.messageText = message;
    GameObject& map =
        content::uiElement(s, canvas, "MiniMap", {1, 1}, {-40, -240}, {300, 300}).gameObject();
    image(map, {0.1f, 0.2f, 0.1f, 0.6f}, false);
    map.addComponent<engine::Minimap>();
    screen.miniMap = map;
    GameObject& fail =
        content::uiElement(s, canvas, "FailPanel", {0.5f, 0.5f}, {0, 0}, {800, 400}).gameObject();
    // Catches raycasts by default, unlike the score, energy and map backgrounds.
    image(fail, {0, 0, 0, 0.7f});
    fail.setActive(false);
}

void BM_BuildHudInCode(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        engine::Scene& s = f.engine.createEmptyScene("Hud");
        buildHudInCode(s);
        state.PauseTiming();
        for (GameObject* r : s.rootObjects()) f.engine.destroy(*r);
        f.engine.frame(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildHudInCode)->Unit(benchmark::kMicrosecond);

}  // namespace
