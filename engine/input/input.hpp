#pragma once
// The input service: named axes ("Horizontal", "Vertical", -1 to 1) and named buttons ("Jump",
// "Fire", "Sprint", "Up"...), keys by frame, the on-screen joystick layer, keyboard and pad
// bindings, and scripted input. Main thread only; the window client feeds raw key and pad
// state through setKey / setPadAxis / setPadButton.
//
// When a frame sees what:
//  - What a frame reads is fixed once, as if at the start of the frame: the first query during
//    frame N (or, when nothing asks, this service's advance step) latches the state, after
//    applying the script steps due in frame N. Every hook of frame N (each of its fixedUpdate
//    steps, update, delayed calls, sequences, lateUpdate) sees the same values.
//  - A change to a key, the pad or an on-screen control made between frames shows in the next
//    frame; one made during frame N shows from frame N+1 and never alters what frame N sees.
//  - getButtonDown / getButtonUp / getKeyDown / getKeyUp are true for exactly one frame, the
//    first to latch after the change; a press and release between two frames gives that frame
//    both edges. fixedUpdate code sees the edge in every physics step of that frame: none when
//    the frame has no step, twice when it has two. To hand a press to the next physics step,
//    keep it in update until fixedUpdate takes it.
//  - Outside a frame (between frames, in tests) queries answer the last frame's state.
//
// Who answers a name: a script step that set the name; else the on-screen control registered
// under it (from the first frame after registration, while its pointer lives); else the
// bindings. A name that none of them knows answers 0 / false and is logged once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.hpp"
#include "engine/input/button_state.hpp"
#include "engine/input/control_labels.hpp"
#include "engine/input/input_bindings.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_tap.hpp"
#include "engine/input/keys.hpp"
#include "engine/input/name_map.hpp"
#include "engine/input/on_screen_controls.hpp"

namespace engine {

class Engine;

class Input : public Service {
  public:
    static constexpr int kServiceOrder = serviceOrder::kInput;
    explicit Input(Engine& engine);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Named controls. Queries latch the frame (see above), hence not const.
    float getAxis(std::string_view name);
    bool getButton(std::string_view name);
    bool getButtonDown(std::string_view name);
    bool getButtonUp(std::string_view name);

    // Keys by frame.
    bool getKey(Key key);
    bool getKeyDown(Key key);
    bool getKeyUp(Key key);

    // The on-screen joystick layer. A new registration of a name takes it over from an older
    // control; an empty name is skipped. The caller owns the control.
    std::shared_ptr<OnScreenStick> registerStick(std::string horizontalName,
                                                 std::string verticalName);
    std::shared_ptr<OnScreenButton> registerButton(std::string name);
    // Hands the name back to the bindings at once.
    void unregister(std::string_view name);
    // Whether the on-screen layer answers at all (from the next frame). A desktop window turns
    // it off when the player uses keys or a pad and on again at the first touch or click, so
    // the names follow whichever device was used last; on by default.
    void setOnScreenLayerActive(bool active) {
        if (tap_) tap_->onScreenLayer(active);
        onScreenLayerWanted_ = active;
    }
    bool onScreenLayerActive() const { return onScreenLayerWanted_; }
    bool hasOnScreenControl(std::string_view name) const;

    // The device the player used last, as of the latched frame: a key going down means the
    // keyboard, a pad button going down or a pad stick leaving its dead zone the pad, a touch
    // (noteTouch) the touch screen. A mouse changes nothing: it is the keyboard player's
    // pointer. Starts at the keyboard.
    InputDevice lastDevice();
    // A finger touched the screen (the window client calls it; shows from the next frame).
    void noteTouch() {
        if (tap_) tap_->touch();
        touchPending_ = true;
    }
    // Whether any key, pad button or script-set button went down in this frame.
    bool anyButtonDown();

    // Raw device state, as the window client reports it.
    void setKey(Key key, bool down);
    void setPadButton(PadButton button, bool down);
    void setPadAxis(PadAxis axis, float value);
    // Everything up and centred (the window lost focus).
    void releaseAll();
    // Pad axis values within the dead zone read 0; beyond it they are rescaled to reach 1.
    void setPadDeadZone(float deadZone);
    float padDeadZone() const { return deadZone_; }

    InputBindings& bindings() { return bindings_; }

    // Who hears every raw change and script handed to this service (a journal), or null. The
    // caller keeps it alive while it is set.
    void setTap(InputTap* tap) { tap_ = tap; }

    // Runs a timeline from the next frame on, replacing any script and the names it set.
    void playScript(InputScript script);
    // From the next frame the script's steps and named values are gone; keys and pad state it
    // set stay as they are.
    void stopScript();
    // True while steps are still to come.
    bool scriptRunning() const;

    // Latches a frame that nobody asked about, so that edges still last exactly one frame.
    void advance(float deltaTime) override;

  private:
    friend class OnScreenStick;
    friend class OnScreenButton;

    struct StickName {
        std::weak_ptr<OnScreenStick> stick;
        bool vertical = false;
    };
    struct QueuedStep {
        std::size_t order;
        InputScript::Step step;
    };

    // Latches the current frame first, so a change made during it shows from the next one.
    void beforeChange() { ensureLatched(); }
    void ensureLatched();
    void latch();
    void noteDevices(const std::array<float, kPadAxisCount>& padBefore);
    void runScript();
    void applyStep(const InputScript::Step& step);
    ButtonView buttonView(std::string_view name);
    float padValue(PadAxis axis, bool invert) const;
    void reportUnknown(std::string_view what, std::string_view name);

    Engine& engine_;
    InputBindings bindings_;
    std::array<ButtonState, kKeyCount> keys_{};
    std::array<ButtonState, kPadButtonCount> padButtons_{};
    std::array<float, kPadAxisCount> padAxesLive_{};
    std::array<float, kPadAxisCount> padAxes_{};
    float deadZone_ = 0.15f;

    NameMap<StickName> stickNames_;
    NameMap<std::weak_ptr<OnScreenButton>> buttonNames_;
    std::vector<std::weak_ptr<OnScreenStick>> sticks_;
    std::vector<std::weak_ptr<OnScreenButton>> buttons_;

    std::vector<QueuedStep> frameSteps_, timeSteps_;
    std::size_t frameCursor_ = 0, timeCursor_ = 0;
    std::uint64_t scriptFrame_ = 0;
    double scriptClock_ = 0.0;
    std::vector<InputScript::Step> pendingScript_;
    bool scriptPending_ = false;
    bool scriptStopPending_ = false;
    NameMap<ButtonState> scriptButtons_;
    NameMap<float> scriptAxes_;

    bool latched_ = false;
    std::uint64_t latchedFrame_ = 0;
    InputDevice lastDevice_ = InputDevice::Keyboard;
    bool touchPending_ = false;
    bool anyDown_ = false;
    bool onScreenLayerWanted_ = true;
    bool onScreenLayerActive_ = true;
    NameSet reported_;
    InputTap* tap_ = nullptr;
};

}  // namespace engine
