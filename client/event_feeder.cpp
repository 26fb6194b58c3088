/*
 * Translates SDL events into calls on the engine's input and UI input, and returns an action for
 * what the main loop must do itself, such as quitting or taking a screenshot. Mouse and touch
 * positions are brought to drawable pixels with the sizes from setSizes(), which must be kept
 * current. The mouse is pointer 0, and fingers get numbers that last from touch to release. With
 * feeding off, events skip the engine and a short list of window actions remains.
 */
#include "client/event_feeder.hpp"

#include "client/key_map.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_input.hpp"

namespace client {

// Mouse events use window units, which differ from pixels on high-density screens: with a window
// of 800x600 and a drawable of 1600x1200, (100, 50) becomes (200, 100). A window without area
// returns the point as it is, avoiding a division by zero.
engine::Vec2 windowToUi(engine::Vec2 p, engine::Vec2 windowSize, engine::Vec2 drawableSize) {
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) return p;
    return p * (drawableSize / windowSize);
}

// The pad must be closed while SDL's controller subsystem is still running.
EventFeeder::~EventFeeder() {
    if (pad_) SDL_GameControllerClose(pad_);
}

void EventFeeder::setSizes(engine::Vec2 windowSize, engine::Vec2 drawableSize) {
    window_ = windowSize;
    drawable_ = drawableSize;
}

// Returns the finger's number, giving out the next one on first contact. Numbers count up and are
// not handed out again, so a new touch is not mistaken for an earlier one.
int EventFeeder::fingerPointer(SDL_FingerID finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    const int id = nextPointer_++;
    fingers_[finger] = id;
    return id;
}

// SDL gives touches as shares of the window, so the window size plays no part: (0.5, 0.25) on
// 1600x1200 is (800, 300).
engine::Vec2 EventFeeder::fingerPoint(float nx, float ny) const {
    return {nx * drawable_.x, ny * drawable_.y};
}

// One pad at a time: while one is open, further ones are ignored, as are joysticks SDL has no
// controller mapping for.
void EventFeeder::openController(int deviceIndex) {
    if (pad_ || !SDL_IsGameController(deviceIndex)) return;
    pad_ = SDL_GameControllerOpen(deviceIndex);
    if (!pad_) return;
    // The device index is good for opening only; SDL reports the removal by instance id, so that
    // is what is kept.
    padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
    engine::log().info("game pad: {}", SDL_GameControllerName(pad_));
}

namespace {

// What a replay still answers: closing the window, the overlay and screenshots. A scene rebuild
// (F5) would change what the recording played, so it is left out.
WindowAction watcherAction(const SDL_Event& e) {
    if (e.type == SDL_QUIT) return WindowAction::Quit;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)
        return WindowAction::Quit;
    // Key repeats are skipped, or holding F3 would flip the overlay on and off.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        if (e.key.keysym.scancode == SDL_SCANCODE_F3) return WindowAction::ToggleOverlay;
        if (e.key.keysym.scancode == SDL_SCANCODE_F12) return WindowAction::SaveScreenshot;
    }
    return WindowAction::None;
}

}  // namespace

// Counts the first press alone, so holding F1 does not open and close the console over and over.
bool isConsoleKey(const SDL_Event& e) {
    return e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F1;
}

WindowAction EventFeeder::handle(const SDL_Event& e) {
    // Returns before the engine's services are asked for, so a replay's input is not disturbed.
    if (!feeding_) return watcherAction(e);
    engine::Input& input = engine_->require<engine::Input>();
    engine::UiInput& ui = engine_->require<engine::UiInput>();
    switch (e.type) {
        case SDL_QUIT:
            return WindowAction::Quit;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return WindowAction::Quit;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Nothing stays held while the player is elsewhere.
                input.releaseAll();
                // Presses under way are cancelled rather than released. Forgetting the button and
                // the fingers makes their later moves and releases fall through the tests below.
                ui.cancelAll();
                mouseDown_ = false;
                fingers_.clear();
            }
            return WindowAction::None;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            // On a first press these three keys return before the key map, so the game does not
            // receive that press.
            if (down && !e.key.repeat) {
                if (e.key.keysym.scancode == SDL_SCANCODE_F3) return WindowAction::ToggleOverlay;
                if (e.key.keysym.scancode == SDL_SCANCODE_F12) return WindowAction::SaveScreenshot;
                if (e.key.keysym.scancode == SDL_SCANCODE_F5) return WindowAction::ReloadScene;
            }
            // Keys without a mapping do nothing. Releases are passed on too, but leave the
            // on-screen layer as it is.
            if (auto key = keyFromScancode(e.key.keysym.scancode)) {
                // Playing by keyboard: the keys answer even while the on-screen layer shows.
                if (down) input.setOnScreenLayerActive(false);
                input.setKey(*key, down);
            }
            return WindowAction::None;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as fingers; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return WindowAction::None;
            const engine::Vec2 p =
                windowToUi({static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                           window_, drawable_);
            // A release counts only after a press seen here; one whose press was cancelled by
            // losing focus is dropped.
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                input.setOnScreenLayerActive(true);
                mouseDown_ = true;
                ui.pointerDown(0, p.x, p.y);
            } else if (mouseDown_) {
                mouseDown_ = false;
                ui.pointerUp(0, p.x, p.y);
            }
            return WindowAction::None;
        }
        case SDL_MOUSEMOTION:
            // Moves are passed on during a drag alone; plain hovering does not reach the UI.
            if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID) {
                const engine::Vec2 p =
                    windowToUi({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)},
                               window_, drawable_);
                ui.pointerMove(0, p.x, p.y);
            }
            return WindowAction::None;
        case SDL_FINGERDOWN: {
            input.setOnScreenLayerActive(true);
            // A touch player presses the controls themselves: their key caps step aside.
            input.noteTouch();
            const engine::Vec2 p = fingerPoint(e.tfinger.x, e.tfinger.y);
            ui.pointerDown(fingerPointer(e.tfinger.fingerId), p.x, p.y);
            return WindowAction::None;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(e.tfinger.fingerId);
            // A finger without a number has no press for the UI to continue, for instance after
            // the focus was lost, so its motion is ignored.
            if (it == fingers_.end()) return WindowAction::None;
            const engine::Vec2 p = fingerPoint(e.tfinger.x, e.tfinger.y);
            ui.pointerMove(it->second, p.x, p.y);
            return WindowAction::None;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) return WindowAction::None;
            const engine::Vec2 p = fingerPoint(e.tfinger.x, e.tfinger.y);
            ui.pointerUp(it->second, p.x, p.y);
            // Erased after the release is sent, as the iterator still supplies the number above.
            fingers_.erase(it);
            return WindowAction::None;
        }
        case SDL_CONTROLLERDEVICEADDED:
            openController(e.cdevice.which);
            return WindowAction::None;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here `which` is an instance id, while for an added device it is an index. An
            // unplugged pad sends no releases, so everything held is let go, keyboard keys
            // included. With pad_ null, the next pad added can be opened.
            if (pad_ && e.cdevice.which == padId_) {
                SDL_GameControllerClose(pad_);
                pad_ = nullptr;
                padId_ = -1;
                input.releaseAll();
            }
            return WindowAction::None;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto b =
                    padButtonFromSdl(static_cast<SDL_GameControllerButton>(e.cbutton.button))) {
                // A press, but not a release, hands control from the on-screen layer to the pad.
                if (e.type == SDL_CONTROLLERBUTTONDOWN) input.setOnScreenLayerActive(false);
                input.setPadButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
            }
            return WindowAction::None;
        case SDL_CONTROLLERAXISMOTION:
            // Moving a stick or trigger does not switch the on-screen layer, unlike a button
            // press. Axes without a mapping are ignored.
            if (auto a = padAxisFromSdl(static_cast<SDL_GameControllerAxis>(e.caxis.axis)))
                input.setPadAxis(*a, padAxisValue(*a, e.caxis.value));
            return WindowAction::None;
        default:
            return WindowAction::None;
    }
}

}  // namespace client
