// The window client's pure parts: events into the UI and input, text placement, shadows,
// button looks, row flipping. No window needed.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/command_line.hpp"
#include "client/event_feeder.hpp"
#include "client/font_atlas.hpp"
#include "client/key_map.hpp"
#include "client/merged_draws.hpp"
#include "client/mesh_programs.hpp"
#include "client/render_scale.hpp"
#include "client/scene_renderer.hpp"
#include "client/screenshot.hpp"
#include "client/text_layout.hpp"
#include "client/ui_painter.hpp"
#include "content/build_list.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_navigator.hpp"
#include "engine/ui/ui_registry.hpp"
#include "engine/ui/widgets.hpp"

namespace client {
namespace {

// A canvas on a 1280 x 720 window with one button in the lower-right corner.
struct ButtonScene {
    // The engine owns the scene and its components, so button is a borrowed pointer that lives as
    // long as this member does.
    engine::Engine engine;
    engine::Button* button = nullptr;
    int clicks = 0;

    ButtonScene() {
        engine.addService<engine::Input>(engine);
        engine.addService<engine::UiRegistry>();
        engine.addService<engine::UiInput>(engine);
        engine::Scene& s = engine.createEmptyScene("Ui");
        // The size is given in drawable pixels. At 1280 x 720 a reference unit is two thirds of a
        // pixel, so the 300 unit button below spans x 1080 to 1280 and y 520 to 720, counted from
        // the top.
        engine.require<engine::UiInput>().setScreenSize(1280, 720);
        engine::GameObject& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        engine::GameObject& b = s.createObject("Fire", &canvas);
        auto& rt = b.addComponent<engine::RectTransform>();
        // Layout y grows upwards, so an anchor and pivot of (1, 0) mean the lower-right corner. In
        // the events' downward y the same corner is near the largest y.
        rt.setAnchors({1, 0}, {1, 0});
        rt.pivot = {1, 0};
        rt.sizeDelta = {300, 300};
        b.addComponent<engine::Image>();
        button = &b.addComponent<engine::Button>();
        // The listener keeps a pointer to this object, so a ButtonScene has to stay where it was
        // built: a copy or a move would leave the count going to the old address.
        button->onClick.addListener([this] { ++clicks; });
    }
};

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels, so (0.95,
// 0.95) on a 1280 x 720 drawable is the pixel (1216, 684).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Positions are in window units, which differ from drawable pixels on a high-density screen. A
// which of 0 marks a real mouse, as opposed to the SDL_TOUCH_MOUSEID that SDL puts on mouse events
// it makes from touches.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(ClientEvents, ATouchOnTheOnScreenButtonPressesAndClicksIt) {
    ButtonScene scene;
    EventFeeder feeder(scene.engine);
    feeder.setSizes({1280, 720}, {1280, 720});
    // The button covers the last 200 x 200 pixels (300 reference pixels at 1280 x 720).
    feeder.handle(finger(SDL_FINGERDOWN, 77, 0.95f, 0.95f));
    // No engine frame is run here: the press has to show as soon as the feeder has handled the
    // event, and the click as soon as the finger is up.
    EXPECT_TRUE(scene.button->pressed());
    feeder.handle(finger(SDL_FINGERUP, 77, 0.95f, 0.95f));
    EXPECT_FALSE(scene.button->pressed());
    EXPECT_EQ(scene.clicks, 1);
    // A touch elsewhere does not reach it.
    feeder.handle(finger(SDL_FINGERDOWN, 78, 0.2f, 0.2f));
    feeder.handle(finger(SDL_FINGERUP, 78, 0.2f, 0.2f));
    EXPECT_EQ(scene.clicks, 1);
}

TEST(ClientEvents, TheMouseIsATouchInDrawablePixelsAndItsTouchCopiesAreIgnored) {
    ButtonScene scene;
    EventFeeder feeder(scene.engine);
    // A high-density screen: the drawable is twice the window.
    feeder.setSizes({640, 360}, {1280, 720});
    // Doubled to drawable pixels this is (1240, 680), inside the button. Taken unscaled, (620,
    // 340) would miss it, so the click proves the conversion.
    feeder.handle(mouse(SDL_MOUSEBUTTONDOWN, 620, 340));
    // The left mouse button takes part as pointer 0, which is how UiInput is asked what it holds
    // down.
    EXPECT_EQ(scene.engine.require<engine::UiInput>().pressedBy(0), &scene.button->gameObject());
    feeder.handle(mouse(SDL_MOUSEBUTTONUP, 620, 340));
    EXPECT_EQ(scene.clicks, 1);

    // SDL can send a mouse event alongside a touch. If the feeder took both, one finger would
    // press the button twice, so the copy is told apart by its which and dropped.
    SDL_Event copy = mouse(SDL_MOUSEBUTTONDOWN, 620, 340);
    copy.button.which = SDL_TOUCH_MOUSEID;
    feeder.handle(copy);
    EXPECT_FALSE(scene.button->pressed());
}

TEST(ClientEvents, KeysReachTheInputAndWindowKeysAreActions) {
    ButtonScene scene;
    engine::Engine& engine = scene.engine;
    EventFeeder feeder(engine);
    struct Case {
        SDL_Scancode code;
        WindowAction action;
    };
    // The returned action is what the window itself should do. Space returns None because it is no
    // window key, yet it must still reach the engine's input, which is checked after the loop.
    for (const Case& c : {Case{SDL_SCANCODE_F3, WindowAction::ToggleOverlay},
                          Case{SDL_SCANCODE_F12, WindowAction::SaveScreenshot},
                          Case{SDL_SCANCODE_F5, WindowAction::ReloadScene},
                          Case{SDL_SCANCODE_SPACE, WindowAction::None}}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = c.code;
        EXPECT_EQ(feeder.handle(e), c.action) << c.code;
    }
    // Input is read after a frame has taken in the queued events. Space has had no key up, so it
    // still counts as held.
    engine.frame(1.0f / 60.0f);
    EXPECT_TRUE(engine.require<engine::Input>().getKey(engine::Key::Space));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(feeder.handle(quit), WindowAction::Quit);
}

TEST(ClientEvents, TheLastDeviceUsedAnswersTheOnScreenNames) {
    ButtonScene scene;
    EventFeeder feeder(scene.engine);
    feeder.setSizes({1280, 720}, {1280, 720});
    engine::Input& input = scene.engine.require<engine::Input>();
    auto stick = input.registerStick("Horizontal", "Vertical");
    // The stick stays at 0.5 throughout while W gives 1.0, so the value of "Vertical" tells which
    // of the two devices answered.
    stick->setValue(0.0f, 0.5f);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    feeder.handle(key);  // playing by keyboard: the keys answer though the stick is on screen
    scene.engine.frame(1.0f / 60.0f);
    EXPECT_EQ(input.getAxis("Vertical"), 1.0f);
    EXPECT_EQ(input.lastDevice(), engine::InputDevice::Keyboard);
    feeder.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));  // a touch hands the names back
    // W has not been released yet, so the 0.5 read next shows that the touch takes the axis over
    // even from a key still held.
    scene.engine.frame(1.0f / 60.0f);
    EXPECT_EQ(input.getAxis("Vertical"), 0.5f);
    EXPECT_EQ(input.lastDevice(), engine::InputDevice::Touch) << "the key caps step aside";
    // The mouse is the desktop player's pointer: the caps stay on the keys.
    SDL_Event release = key;
    release.type = SDL_KEYUP;
    // W has been down since the first event, so it is let go and pressed again to make the
    // keyboard the last device before the mouse is tried.
    feeder.handle(release);
    feeder.handle(key);
    scene.engine.frame(1.0f / 60.0f);
    feeder.handle(mouse(SDL_MOUSEBUTTONDOWN, 20, 20));
    feeder.handle(mouse(SDL_MOUSEBUTTONUP, 20, 20));
    scene.engine.frame(1.0f / 60.0f);
    EXPECT_EQ(input.lastDevice(), engine::InputDevice::Keyboard);
}

// A menu of two buttons side by side with its navigator, on a 1280 x 720 window.
struct MenuScene {
    engine::Engine engine;
    engine::UiNavigator* nav = nullptr;
    int pressedLeft = 0, pressedRight = 0;

    MenuScene() {
        engine.addService<engine::Input>(engine);
        engine.addService<engine::UiRegistry>();
        engine.addService<engine::UiInput>(engine);
        engine::Scene& s = engine.createEmptyScene("Menu");
        engine.require<engine::UiInput>().setScreenSize(1280, 720);
        engine::GameObject& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        // Each row ties a button to the counter it raises. With centres at -300 and 300 and a
        // width of 200, the buttons span -400 to -200 and 200 to 400, so they never overlap.
        const struct {
            const char* name;
            float x;
            int* count;
        } buttons[] = {{"Left", -300.0f, &pressedLeft}, {"Right", 300.0f, &pressedRight}};
        for (const auto& b : buttons) {
            engine::GameObject& o = s.createObject(b.name, &canvas);
            auto& rt = o.addComponent<engine::RectTransform>();
            rt.setAnchoredPosition({b.x, 0});
            rt.sizeDelta = {200, 100};
            // The counter's pointer is copied into the listener because b and the array are gone
            // when the constructor returns. It points into this MenuScene, which therefore must
            // not be copied or moved either.
            o.addComponent<engine::Button>().onClick.addListener([count = b.count] { ++*count; });
        }
        nav = &canvas.addComponent<engine::UiNavigator>();
        // One frame runs with the whole menu in place before a test sends its first key.
        engine.frame(1.0f / 60.0f);
    }
    // Gives an empty string while nothing is highlighted, so a missing highlight fails a
    // comparison with a button's name instead of dereferencing null.
    std::string lit() const {
        return nav->highlighted() ? nav->highlighted()->gameObject().name() : "";
    }
};

// The zeroed event leaves the repeat field at 0, so a key down built here is a fresh press and not
// the keyboard's auto-repeat.
SDL_Event key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return e;
}

// Only the button is filled in; the controller's id stays 0 and no controller is opened for it.
SDL_Event padButton(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// The window reads every event waiting before a frame, so a quick tap (or a slow frame) hands
// the engine a key's down and up together: the menu must still answer it.
TEST(ClientEvents, KeysAndPadButtonsTappedBetweenTwoFramesWorkAMenu) {
    MenuScene m;
    EventFeeder feeder(m.engine);
    // Both events go in before the single frame, so by the time the menu updates the key is
    // already up. A menu that looked only at held keys would miss the tap.
    const auto tapKey = [&](SDL_Scancode code) {
        feeder.handle(key(SDL_KEYDOWN, code));
        feeder.handle(key(SDL_KEYUP, code));
        m.engine.frame(1.0f / 60.0f);
    };
    const auto tapPad = [&](SDL_GameControllerButton b) {
        feeder.handle(padButton(SDL_CONTROLLERBUTTONDOWN, b));
        feeder.handle(padButton(SDL_CONTROLLERBUTTONUP, b));
        m.engine.frame(1.0f / 60.0f);
    };
    tapKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(m.lit(), "Left") << "the first key shows the highlight";
    tapKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(m.lit(), "Right");
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(m.pressedRight, 1);
    tapPad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(m.lit(), "Left");
    tapPad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(m.pressedLeft, 1);
    // This is the keyboard's A, which steers left like the arrow key, not the pad's A that
    // presses. From Left, the first button, a step left comes round to Right.
    tapKey(SDL_SCANCODE_A);
    EXPECT_EQ(m.lit(), "Right") << "wraps";
    tapKey(SDL_SCANCODE_KP_ENTER);
    EXPECT_EQ(m.pressedRight, 2);
    // Escape and pad B press the back button.
    m.nav->back = *m.nav->buttons().front();
    // The highlight is on Right here, so the back button is pressed wherever the highlight stands.
    // Left had one press from the pad's A; Escape and pad B bring it to three.
    tapKey(SDL_SCANCODE_ESCAPE);
    tapPad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(m.pressedLeft, 3);
}

TEST(ClientKeyMap, ScancodesAndPadPartsMapToTheEngineNames) {
    struct Case {
        SDL_Scancode code;
        std::optional<engine::Key> key;
    };
    // The ends of the letter and digit ranges are tried because SDL numbers the digit row 1 to 9
    // and then 0, so an offset counted from 0 would go wrong. A key the engine has no name for
    // gives an empty optional.
    for (const Case& c : {Case{SDL_SCANCODE_A, engine::Key::A},
                          {SDL_SCANCODE_Z, engine::Key::Z},
                          {SDL_SCANCODE_1, engine::Key::Alpha1},
                          {SDL_SCANCODE_0, engine::Key::Alpha0},
                          {SDL_SCANCODE_9, engine::Key::Alpha9},
                          {SDL_SCANCODE_F12, engine::Key::F12},
                          {SDL_SCANCODE_LEFT, engine::Key::LeftArrow},
                          {SDL_SCANCODE_RETURN, engine::Key::Enter},
                          {SDL_SCANCODE_CAPSLOCK, std::nullopt}})
        EXPECT_EQ(keyFromScancode(c.code), c.key) << c.code;
    EXPECT_EQ(padButtonFromSdl(SDL_CONTROLLER_BUTTON_A), engine::PadButton::South);
    EXPECT_EQ(padAxisFromSdl(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), engine::PadAxis::RightTrigger);
    // SDL's y grows downwards; the engine's up is positive.
    EXPECT_FLOAT_EQ(padAxisValue(engine::PadAxis::LeftY, -32768), 1.0f);
    // The raw range is lopsided, -32768 to 32767, yet both ends must give exactly 1 in size.
    // Dividing both by 32767 without a clamp would give about 1.00003 at the negative end.
    EXPECT_FLOAT_EQ(padAxisValue(engine::PadAxis::LeftX, 32767), 1.0f);
    // A trigger only runs from rest to fully pulled, so a reading below zero counts as rest.
    EXPECT_FLOAT_EQ(padAxisValue(engine::PadAxis::LeftTrigger, -100), 0.0f);
}

TEST(ClientText, LabelsAreAlignedInTheirRectangleAndWrapped) {
    // Loads the real font file, so these checks need it installed; load throws FontError when it
    // cannot be found.
    const FontAtlas font = FontAtlas::load(kDefaultFontFile);
    const engine::Rect r{100, 100, 400, 200};
    struct Case {
        engine::TextAlignment alignment;
        float expectX;  // where the glyphs' middle lands, as a fraction of the width
        float expectY;
    };
    for (const Case& c : {Case{engine::TextAlignment::UpperLeft, 0.1f, 0.1f},
                          {engine::TextAlignment::MiddleCenter, 0.5f, 0.5f},
                          {engine::TextAlignment::LowerRight, 0.9f, 0.9f}}) {
        const auto quads = layoutText(font, {{"HIT", 30}}, 1.0f, r, c.alignment);
        // This one has to stop the test, since front() and back() on an empty list are undefined.
        ASSERT_EQ(quads.size(), 3u);
        // The middle of the word lies halfway between the first glyph's left edge and the last
        // one's right edge. The rectangle starts at 100, so its origin is taken off before
        // dividing; the tolerance of 0.1 is 40 pixels across.
        const float mx = 0.5f * (quads.front().rect.x + quads.back().rect.xMax());
        const float my = quads[0].rect.center().y;
        EXPECT_NEAR((mx - r.x) / r.width, c.expectX, 0.1f) << static_cast<int>(c.alignment);
        EXPECT_NEAR((my - r.y) / r.height, c.expectY, 0.12f) << static_cast<int>(c.alignment);
    }
    // Too long for one line: the words go on below each other, inside the width.
    const auto wrapped = layoutText(font, {{"eat to refill it", 40}}, 1.0f, {0, 0, 120, 400},
                                    engine::TextAlignment::UpperLeft);
    // Starts at 0 so that a layout with no glyphs at all fails the last check instead of passing
    // by default.
    float lowest = 0;
    for (const GlyphQuad& q : wrapped) {
        EXPECT_LE(q.rect.xMax(), 121.0f);
        lowest = std::max(lowest, q.rect.y);
    }
    // With y growing downwards, a glyph whose top is more than the 40 pixel text size below the
    // rectangle's top must be on a later line.
    EXPECT_GT(lowest, 40.0f);
}

TEST(ClientText, AMissingFontNamesTheFileAndThePackage) {
    try {
        FontAtlas::load("/nonexistent/DejaVuSans.ttf");
        // FAIL records the failure and returns without throwing, so the handler below does not
        // swallow it.
        FAIL() << "loaded a missing font";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/DejaVuSans.ttf"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("fonts-dejavu-core"), std::string::npos);
    }
}

TEST(ClientShadows, TheSunsMapCoversTheViewUpToItsReachWhicheverWayTheCameraTurns) {
    // The vector points the way the light travels, downwards here, so going against it leads up
    // towards the sun.
    const engine::Vec3 sun = glm::normalize(engine::Vec3(0.3f, -0.8f, 0.5f));
    for (const float yaw : {0.0f, 45.0f, 130.0f, 270.0f}) {
        // A camera at (10, 12, -20) looking down a little, turned by the yaw.
        const engine::Mat4 toWorld =
            glm::translate(engine::Mat4(1.0f), engine::Vec3(10, 12, -20)) *
            glm::rotate(engine::Mat4(1.0f), glm::radians(yaw), engine::Vec3(0, 1, 0)) *
            glm::rotate(engine::Mat4(1.0f), glm::radians(20.0f), engine::Vec3(1, 0, 0));
        const engine::Mat4 view = glm::inverse(toWorld);
        const engine::Mat4 m = fitSunToView(view, 60.0f, 16.0f / 9.0f, 0.3f, 80.0f, sun, 2048);
        // Points of the view slice, and one up a tower outside the view upstream of the sun.
        for (const engine::Vec3 local : {engine::Vec3(0, 0, 1), engine::Vec3(0, 0, 79),
                                         engine::Vec3(70, 40, 79), engine::Vec3(-70, -40, 79)}) {
            // The points are in camera space with +z ahead, then taken to the world and into the
            // map. At 79 ahead a 60 degree view is about 45.6 high and 81 wide each way from its
            // middle, so (70, 40) is near the corner but inside.
            const engine::Vec4 p = m * toWorld * engine::Vec4(local, 1.0f);
            for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(p[k] / p.w), 1.0f) << yaw << " " << k;
        }
        const engine::Vec3 ahead = engine::Vec3(toWorld * engine::Vec4(0, 0, 40, 1));
        // Goes 120 units from a point in view towards the sun. Only the near side of the depth
        // range is checked: a caster cut off there would drop its shadow from the visible ground.
        const engine::Vec4 up = m * engine::Vec4(ahead - sun * 120.0f, 1.0f);
        EXPECT_GE(up.z / up.w, -1.0f) << "a tall thing up the sun's way is cut off";
    }
}

TEST(ClientShadows, MovingTheCameraByLessThanATexelKeepsTheMapOnTheTexelGrid) {
    const engine::Vec3 sun = glm::normalize(engine::Vec3(0.3f, -0.8f, 0.5f));
    // Gives where the world's origin lands in the map, in texels: the map's -1 to 1 covers 1024
    // texels, so one unit is 512 of them.
    auto texelOfOrigin = [&](float x) {
        const engine::Mat4 view = glm::translate(engine::Mat4(1.0f), engine::Vec3(-x, -10, 0));
        const engine::Mat4 m = fitSunToView(view, 60.0f, 1.5f, 0.3f, 50.0f, sun, 1024);
        return engine::Vec2(m * engine::Vec4(0, 0, 0, 1)) * 512.0f;
    };
    // The steps are fractions of a unit on purpose. A fixed world point must land on a whole texel
    // for each of them, otherwise shadow edges would crawl as the camera moves.
    for (const float x : {0.0f, 0.013f, 0.31f, 7.77f}) {
        const engine::Vec2 t = texelOfOrigin(x);
        EXPECT_NEAR(t.x, std::round(t.x), 1e-2f) << x;
        EXPECT_NEAR(t.y, std::round(t.y), 1e-2f) << x;
    }
}

TEST(ClientFade, OnlyABoxAcrossTheLineFromEyeToSubjectIsInTheWay) {
    // The box stands on y = 0 rather than being centred on it, so a scaled one rises from its
    // position by its full height.
    const engine::Vec3 lo{-0.5f, 0.0f, -0.5f}, hi{0.5f, 1.0f, 0.5f};
    const engine::Vec3 eye{0, 10, -30}, subject{0, 1, 0};
    // The matrices apply from right to left: the box is sized, then turned, then moved. Another
    // order would skew the turned box or swing it away from its place.
    auto box = [](engine::Vec3 at, engine::Vec3 size, float yaw = 0.0f) {
        return glm::scale(glm::rotate(glm::translate(engine::Mat4(1.0f), at), glm::radians(yaw),
                                      engine::Vec3(0, 1, 0)),
                          size);
    };
    struct Case {
        const char* what;
        engine::Mat4 world;
        bool inTheWay;
    };
    // The line drops from height 10 at z -30 to 1 at z 0, so it is at 5.5 halfway. The 30 high
    // tower crosses it. The 2 high box ends at z -11, where the line is still at 4.3, and the box
    // underfoot tops out at 0.5, below the subject's 1.
    for (const Case& c : {
             Case{"a tower halfway", box({0, 0, -15}, {8, 30, 8}), true},
             Case{"turned, halfway", box({0, 0, -15}, {8, 30, 2}, 60.0f), true},
             Case{"off to the side", box({20, 0, -15}, {8, 30, 8}), false},
             Case{"low, under the line", box({0, 0, -15}, {8, 2, 8}), false},
             Case{"behind the camera", box({0, 0, -40}, {8, 30, 8}), false},
             Case{"behind the subject", box({0, 0, 10}, {8, 30, 8}), false},
             Case{"what the subject stands on", box({0, -1, 0}, {10, 1.5f, 10}), false},
         })
        EXPECT_EQ(blocksSight(c.world, lo, hi, eye, subject), c.inTheWay) << c.what;
}

TEST(ClientCulling, InstancesOutOfTheViewAreDroppedAndTheRestKept) {
    // Looking along +z from the origin, 60 degrees high, 100 m far.
    const engine::Mat4 vp = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 100.0f);
    const ViewVolume view = ViewVolume::of(vp);
    const engine::Mesh& box = *engine::primitiveMesh(engine::PrimitiveShape::Box);
    struct Case {
        engine::Vec3 at;
        float scale;
        bool kept;
    };
    // At 10 ahead the view reaches about 10.3 to each side, so an object at x 60 is well out
    // unless its size brings it in. The scale therefore has to count, not just the position.
    for (const Case& c : {Case{{0, 0, 10}, 1, true},
                          {{0, 0, -10}, 1, false},      // behind
                          {{0, 0, 150}, 1, false},      // past the far plane
                          {{60, 0, 10}, 1, false},      // far off to the side
                          {{60, 0, 10}, 100, true},     // but a huge one reaches in
                          {{0, 0, -0.4f}, 1, true}}) {  // straddling the eye
        std::vector<engine::Mat4> m{
            glm::scale(glm::translate(engine::Mat4(1.0f), c.at), engine::Vec3(c.scale))};
        // Works on the list in place: matrices out of view are removed, so the size afterwards is
        // the answer.
        cullToView(m, box, view);
        EXPECT_EQ(m.size(), c.kept ? 1u : 0u) << c.at.x << " " << c.at.z << " x" << c.scale;
    }
    // Whole chunks are boxes in world space.
    struct BoxCase {
        engine::Vec3 lo, hi;
        bool kept;
    };
    // The box across the whole view has all eight corners outside it, as the view is only about
    // 15.4 wide each way at z 15. Testing corners alone would drop a chunk that fills the screen.
    for (const BoxCase& c : {BoxCase{{-5, -5, 5}, {5, 5, 15}, true},
                             {{-5, -5, -15}, {5, 5, -5}, false},   // behind
                             {{-5, -5, 120}, {5, 5, 130}, false},  // past the far plane
                             {{60, -5, 5}, {70, 5, 15}, false},    // off to the side
                             {{-70, -5, 5}, {70, 5, 15}, true},    // across the whole view
                             {{-5, -5, -10}, {5, 5, 10}, true}})   // round the eye
        EXPECT_EQ(view.touchesBox(c.lo, c.hi), c.kept) << c.lo.x << " " << c.lo.z;
}

TEST(ClientLooks, PressedButtonsDarkenAndUnusableOnesGreyOut) {
    const engine::Color red{0.9f, 0.2f, 0.3f, 0.9f};
    // The flags are pressed, then usable. A usable button at rest keeps its colour exactly, which
    // is why this is a plain equality.
    EXPECT_EQ(buttonTint(red, false, true), red);
    const engine::Color pressed = buttonTint(red, true, true);
    EXPECT_LT(pressed.r, red.r);
    EXPECT_EQ(pressed.a, red.a);
    const engine::Color grey = buttonTint(red, false, false);
    EXPECT_FLOAT_EQ(grey.r, grey.g);
    EXPECT_LT(grey.a, red.a);
}

TEST(ClientScreenshot, RowsAreFlippedTopFirst) {
    // Two columns, three rows: row y holds the value y.
    std::vector<std::uint8_t> px;
    // Two columns of four bytes make a row of 8 bytes, so rows begin at indices 0, 8 and 16. With
    // an odd number of rows the middle one has to stay where it is.
    for (std::uint8_t y = 0; y < 3; ++y)
        for (int i = 0; i < 8; ++i) px.push_back(y);
    flipRows(px, 2, 3);
    EXPECT_EQ(px[0], 2);
    EXPECT_EQ(px[8], 1);
    EXPECT_EQ(px[16], 0);
}

}  // namespace
}  // namespace client

namespace app {
namespace {

// Registers the real scenes first, so that --scene is checked against the same names the program
// knows.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    engine::SceneList scenes;
    content::registerScenes(scenes);
    return app::parseCommandLine(args, scenes);
}

TEST(ClientCommandLine, WindowOptionsAreParsedAndTheHeadlessDefaultsStay) {
    const auto plain = parseCommandLine({});
    // exitCode tests false when the arguments were accepted and the program should go on; a bad
    // size sets it to 2.
    ASSERT_FALSE(plain.exitCode);
    EXPECT_EQ(plain.options.scene, "StartScreens");
    EXPECT_FALSE(plain.options.sceneGiven);
    EXPECT_EQ(plain.options.windowWidth, 1280);
    EXPECT_EQ(plain.options.windowHeight, 720);

    const auto r = parseCommandLine({"--window", "800x600", "--fullscreen", "--screenshot",
                                     "shot.png", "--frames", "5", "--scene", "sandbox"});
    ASSERT_FALSE(r.exitCode) << r.message;
    EXPECT_EQ(r.options.windowWidth, 800);
    EXPECT_EQ(r.options.windowHeight, 600);
    EXPECT_TRUE(r.options.fullscreen);
    EXPECT_EQ(r.options.screenshot, std::filesystem::path("shot.png"));
    EXPECT_TRUE(r.options.sceneGiven);

    // Covers a missing width, a missing height, an extra part and non-numbers, and also 0x0, which
    // is well formed but no usable size.
    for (const char* bad : {"800", "x600", "800x", "0x0", "800x600x2", "axb"})
        EXPECT_EQ(parseCommandLine({"--window", bad}).exitCode, 2) << bad;
}

}  // namespace
}  // namespace app

namespace client {
namespace {

TEST(RenderScale, LongFramesLowerThe3DViewAndSpareTimeRaisesItAgain) {
    RenderScale adaptive(std::nullopt, true);
    // The scale carries over from one call to the next, so the checks below form one sequence and
    // their order matters.
    const auto run = [&](double seconds, int frames) {
        for (int i = 0; i < frames; ++i) adaptive.frame(seconds);
        return adaptive.scale();
    };
    EXPECT_FLOAT_EQ(adaptive.scale(), 1.0f);
    EXPECT_FLOAT_EQ(run(0.08, RenderScale::kFramesJudged - 1), 1.0f) << "judged by groups";
    EXPECT_FLOAT_EQ(run(0.08, 1), 0.9f);
    // Ten more slow groups at 0.1 each would take 0.9 below zero, so this shows the lower limit
    // holding.
    EXPECT_FLOAT_EQ(run(0.08, RenderScale::kFramesJudged * 10), RenderScale::kLowest);
    // 0.028 seconds is about 36 frames a second. The gap between the two thresholds keeps the
    // scale from swinging up and down around a single one.
    EXPECT_FLOAT_EQ(run(0.028, RenderScale::kFramesJudged * 3), RenderScale::kLowest)
        << "between 30 and 45 frames a second it holds";
    EXPECT_FLOAT_EQ(run(0.01, RenderScale::kFramesJudged), 0.6f);
    EXPECT_FLOAT_EQ(run(0.01, RenderScale::kFramesJudged * 10), 1.0f) << "back to the full size";
    // A frame time that is not a number must not be taken for a slow frame and lower the scale.
    EXPECT_FLOAT_EQ(run(std::nan(""), RenderScale::kFramesJudged * 2), 1.0f);

    const struct {
        std::optional<float> fixed;
        bool adapt;
        float scale;
    } fixedCases[] = {
        {0.7f, true, 0.7f}, {0.2f, true, 0.5f}, {3.0f, false, 1.0f}, {std::nullopt, false, 1.0f}};
    for (const auto& c : fixedCases) {
        RenderScale r(c.fixed, c.adapt);
        // Five groups at 0.1 seconds are slow enough to lower an adaptive scale, so a value that
        // stays put shows that nothing adapts.
        for (int i = 0; i < RenderScale::kFramesJudged * 5; ++i) r.frame(0.1);
        EXPECT_FLOAT_EQ(r.scale(), c.scale) << c.fixed.value_or(-1) << c.adapt;
    }
}

// What lies on the ground is drawn after what stands on it, each kind of surface by its own
// program, and a building in the way goes to the thinned-out part whatever it is made of.
TEST(ChunkParts, MembersGoToThePartThatDrawsThem) {
    using Part = MergedDraws::Part;
    using S = engine::Surface;
    // Being in the way is decided ahead of the windowed surface, and a street surface goes to
    // Other however flat it is. Among plain pieces low and broad ones count as ground, while the
    // low wall, 0.6 high and 0.3 thick, does not.
    struct Case {
        const char* what;
        engine::Vec3 size;
        S surface;
        bool inTheWay, flat;
        Part part;
    } cases[] = {
        {"the terrain", {400, 0.5f, 400}, S::Plain, false, false, Part::Ground},
        {"a pavement", {40, 0.2f, 2.5f}, S::Plain, false, false, Part::Ground},
        {"lane paint, listed flat", {3, 0.05f, 0.2f}, S::Plain, false, true, Part::Ground},
        {"a parked car", {4.2f, 1.5f, 1.9f}, S::Plain, false, false, Part::Plain},
        {"a low wall", {6, 0.6f, 0.3f}, S::Plain, false, false, Part::Plain},
        {"a lamp post", {0.3f, 6, 0.3f}, S::Plain, false, false, Part::Plain},
        {"a tower", {12, 40, 12}, S::Windows, false, false, Part::Buildings},
        {"a tower in the way", {12, 40, 12}, S::Windows, true, false, Part::InTheWay},
        {"a merged street", {40, 0.1f, 10}, S::Street, false, false, Part::Other},
    };
    for (const Case& c : cases) {
        engine::ChunkTriangles::Piece piece;
        // The corner is away from the origin, so a choice made from positions instead of the
        // piece's size would show up.
        piece.boundsMin = {10, 0, -5};
        piece.boundsMax = piece.boundsMin + c.size;
        EXPECT_EQ(chunkPartOf(piece, c.surface, c.inTheWay, c.flat), c.part) << c.what;
    }
}

TEST(ChunkParts, EachSurfaceDrawnOpaqueHasAProgramOfItsOwn) {
    // Surface and variant are separate enums, so each pair is spelled out; a wrong pairing would
    // draw a surface with another one's program.
    EXPECT_EQ(opaqueVariantFor(engine::Surface::Plain), MeshVariant::Plain);
    EXPECT_EQ(opaqueVariantFor(engine::Surface::Windows), MeshVariant::Windows);
    EXPECT_EQ(opaqueVariantFor(engine::Surface::Street), MeshVariant::Street);
}

}  // namespace
}  // namespace client
