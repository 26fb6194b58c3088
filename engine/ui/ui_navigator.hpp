#pragma once
// Keys and a pad for a menu screen: the arrow keys, WASD, the left stick and the d-pad move a
// highlight over the usable buttons below this object (in reading order), Enter or pad A
// presses the highlighted one, Escape or pad B presses the screen's back button. Touch and
// mouse work as before; the highlight shows from the first key or pad use.
//
// Several screens and dialogs may be up at once: only the navigator with the highest layer
// (the latest enabled among equals) listens, so an open dialog takes the keys from the screen
// under it. A press acts once: the navigator that handled it is the only one to act in that
// frame, and one enabled in this frame waits for the next.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"

namespace engine {

class Input;

class UiNavigator : public Behaviour {
  public:
    // Higher layers take the keys from lower ones (dialogs over screens).
    int layer = 0;
    // Pressed by Escape or pad B; none: those do nothing here.
    Handle<Button> back;
    // The button highlighted first, if usable.
    Handle<Button> first;
    // Left and right belong to the screen (its own browsing); up and down still move.
    bool leftRightFree = false;
    // Drawn around the highlighted button: the object is moved under it and stretched over
    // it with this margin.
    Handle<GameObject> marker;
    float markerMargin = 10.0f;

    void onEnable() override;
    void onDisable() override;
    const CallTable& callTable() const override;
    void update() override;

    // The buttons the highlight can reach, top row first, left to right.
    std::vector<Button*> buttons() const;
    Button* highlighted() const { return current_.get(); }
    // Whether this navigator is the one listening now.
    bool listening() const;

    // Whether a navigator of this engine handled a press in the current frame (other key
    // handlers leave that press alone).
    static bool actedThisFrame(Engine& engine);
    // Marks the current frame's press as handled by a key handler of its own (a card that
    // closed on it), so no navigator acts on it as well.
    static void claimFrame(Engine& engine);
    // Binds the names the navigators read (Submit, Cancel, MenuUp...) to their keys and pad
    // buttons, unless already bound; done when a navigator is enabled, and by other key
    // handlers that read them before any navigator has been.
    static void bindControls(Input& input);

    // Hands the keys on to `b` (a card's go-on control after the card was picked): the
    // highlight moves there if it shows; if it does not (touch or mouse in use), the next key
    // press starts there.
    void focus(Button& b);
    // Moves the highlight by `step` buttons (wrapping) and shows it.
    void move(int step);
    // Presses the highlighted button (highlighting the first one if none is).
    void submit();
    void cancel();

  private:
    void highlight(Button* b);
    void placeMarker();

    Handle<Button> current_;
    // Found when enabled; the input service outlives every scene.
    Input* input_ = nullptr;
    std::uint64_t enabledSerial_ = 0;
    std::uint64_t enabledFrame_ = 0;
    float lastX_ = 0.0f, lastY_ = 0.0f;
};

}  // namespace engine
