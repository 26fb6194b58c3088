/*
 * Shows the label of a bound input on a plate and hides both when there is none. start looks up
 * the input service, and each update then picks a device, asks captionFor for its label and hands
 * that to show. show touches the components only when the caption or visibility differs from what
 * it last applied.
 */
#include "engine/ui/key_cap.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {

// Width of one character of the label against its font size, with room either side.
constexpr float kCharWidth = 0.6f;
// In font sizes too, and for both sides together.
constexpr float kSidePadding = 0.9f;

}  // namespace

std::string KeyCap::captionFor(InputDevice d) const {
    if (!input_) return {};
    const InputBindings& b = input_->bindings();
    return verticalInput.empty() ? buttonLabel(b, input, d)
                                 : stickLabel(b, input, verticalInput, d);
}

void KeyCap::start() {
    input_ = engine().service<Input>();
    // Claims to be shown so that the empty caption below counts as a change; otherwise show would
    // return early and leave the plate and label as the scene had them. Without an input service
    // the cap then stays hidden.
    shown_ = true;
    show({});
    update();
}

void KeyCap::update() {
    if (!input_) return;
    // Any device setting other than "pad" or "keys" follows the device used last.
    InputDevice d = InputDevice::Keyboard;
    if (device == "pad")
        d = InputDevice::Pad;
    else if (device != "keys")
        d = input_->lastDevice();
    show(captionFor(d));
}

void KeyCap::show(const std::string& caption) {
    const bool visible = !caption.empty();
    if (caption == caption_ && visible == shown_) return;
    caption_ = caption;
    shown_ = visible;
    auto* plate = getComponent<Image>();
    auto* label = gameObject().getComponentInChildren<Text>(true);
    if (plate) plate->setEnabled(visible);
    if (!label) return;
    label->setEnabled(visible);
    label->text = caption;
    if (auto* rt = getComponent<RectTransform>(); rt && visible) {
        const float height = rt->sizeDelta.y;
        const float chars = static_cast<float>(caption.size());
        // Never narrower than tall: at font size 20 and height 32, one character needs 30 and gets
        // 32, while five need 78.
        rt->sizeDelta.x = std::max(height, label->fontSize * (kCharWidth * chars + kSidePadding));
    }
}

const CallTable& KeyCap::callTable() const {
    static const CallTable table = CallTable::of<KeyCap>(Behaviour::callTable(), {},
                                                         {{"input", &KeyCap::input},
                                                          {"verticalInput", &KeyCap::verticalInput},
                                                          {"device", &KeyCap::device}});
    return table;
}

}  // namespace engine
