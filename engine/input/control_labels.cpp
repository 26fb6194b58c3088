/*
 * Turns key, pad button and pad axis values into fixed display strings, and looks up named buttons
 * and axes in the bindings to label whatever they are bound to. The enum value is the index into a
 * constant table, so each table has to stay in its enum's order. The binding lookups build on the
 * plain label functions and return an empty string when the name is unknown or has nothing bound
 * for the device.
 */
#include "engine/input/control_labels.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {

namespace {

// clang-format off
constexpr std::array<std::string_view, kKeyCount> kKeyLabels{
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Enter", "Esc", "Tab", "Backspace", "`",
    "Shift", "Shift", "Ctrl", "Ctrl", "Alt", "Alt",
    "Left", "Right", "Up", "Down",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

constexpr std::array<std::string_view, kPadButtonCount> kPadButtonLabels{
    "A", "B", "X", "Y", "LB", "RB", "Back", "Start", "L3", "R3",
    "D-pad up", "D-pad down", "D-pad left", "D-pad right",
};

// Both axes of a stick carry the same text, so either one names the whole stick.
constexpr std::array<std::string_view, kPadAxisCount> kPadAxisLabels{
    "L stick", "L stick", "R stick", "R stick", "LT", "RT",
};
// clang-format on

template <class E, std::size_t N>
std::string_view labelOf(const std::array<std::string_view, N>& table, E value) {
    // A value past the table, such as a Count enumerator, yields an empty label instead of reading
    // out of bounds.
    const auto i = static_cast<std::size_t>(value);
    return i < N ? table[i] : std::string_view{};
}

}  // namespace

std::string_view keyLabel(Key key) {
    return labelOf(kKeyLabels, key);
}

std::string_view padButtonLabel(PadButton button) {
    return labelOf(kPadButtonLabels, button);
}

std::string_view padAxisLabel(PadAxis axis) {
    return labelOf(kPadAxisLabels, axis);
}

std::string buttonLabel(const InputBindings& bindings, std::string_view name, InputDevice device) {
    const InputBindings::Button* b = bindings.button(name);
    // There is no fallback between devices: a button bound only to keys has an empty label for the
    // pad.
    if (!b) return {};
    if (device == InputDevice::Keyboard && !b->keys.empty())
        return std::string(keyLabel(b->keys.front()));
    if (device == InputDevice::Pad && !b->pads.empty())
        return std::string(padButtonLabel(b->pads.front()));
    return {};
}

std::string stickLabel(const InputBindings& bindings, std::string_view horizontal,
                       std::string_view vertical, InputDevice device) {
    const InputBindings::Axis* h = bindings.axis(horizontal);
    const InputBindings::Axis* v = bindings.axis(vertical);
    // Both names must be bound, even for the pad, where only the horizontal axis supplies the
    // label.
    if (!h || !v) return {};
    if (device == InputDevice::Pad)
        return h->pads.empty() ? std::string() : std::string(padAxisLabel(h->pads.front().axis));
    if (device != InputDevice::Keyboard) return {};
    // Key pairs are matched by index, so only indexes that both axes have can form a set of four.
    const std::size_t pairs = std::min(h->keys.size(), v->keys.size());
    if (pairs == 0) return {};
    // Up, left, down, right: the order players say "WASD" in.
    const auto four = [&](std::size_t i) {
        return std::array{keyLabel(v->keys[i].positive), keyLabel(h->keys[i].negative),
                          keyLabel(v->keys[i].negative), keyLabel(h->keys[i].positive)};
    };
    // The first set made of one-character labels wins. With arrows at index 0 and W/S plus D/A at
    // index 1, index 0 fails on "Up" and index 1 gives "WASD".
    for (std::size_t i = 0; i < pairs; ++i) {
        const auto keys = four(i);
        bool letters = true;
        for (std::string_view k : keys) letters = letters && k.size() == 1;
        if (!letters) continue;
        std::string out;
        for (std::string_view k : keys) out += k;
        return out;
    }
    // No set was short enough, so the first is spelled out with spaces, since longer labels would
    // run together.
    std::string out;
    for (std::string_view k : four(0)) {
        if (!out.empty()) out += ' ';
        out += k;
    }
    return out;
}

}  // namespace engine
