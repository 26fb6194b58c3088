/*
 * Collects key, pad, on-screen and scripted input as live state and freezes it once per frame for
 * the queries to read. Queries and raw setters both go through ensureLatched first: a query so
 * that it reads this frame's copy, a setter so that its change lands after that copy was taken.
 * latch applies due script steps to the live state, copies live to frame state, and then works out
 * the last used device. A named lookup tries script values, then on-screen controls, then
 * bindings, and stops at the first that answers.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {

// Float frame times summed in double drift; without the slack a step at exactly a frame's
// start could land one frame late.
constexpr double kScriptSlack = 1e-4;

template <class T>
void prune(std::vector<std::weak_ptr<T>>& list) {
    std::erase_if(list, [](const auto& w) { return w.expired(); });
}

}  // namespace

Input::Input(Engine& engine) : engine_(engine), bindings_(InputBindings::defaults()) {}

Input::~Input() {
    // Controls may outlive the service; they must not call back into it.
    for (auto& w : sticks_)
        if (auto s = w.lock()) s->owner_ = nullptr;
    for (auto& w : buttons_)
        if (auto b = w.lock()) b->owner_ = nullptr;
}

// ---------------------------------------------------------------- frames

void Input::ensureLatched() {
    // Outside a frame the previous copy stays in place, and changes pile up in the live state
    // until the next latch.
    if (!engine_.inFrame()) return;
    // The flag is needed beside the number, because latchedFrame_ starts at 0 and could match a
    // frame that was never latched.
    if (latched_ && latchedFrame_ == engine_.frameCount()) return;
    latch();
}

void Input::latch() {
    latched_ = true;
    latchedFrame_ = engine_.frameCount();
    onScreenLayerActive_ = onScreenLayerWanted_;
    // Script steps write to the same live state as the devices, so they must run before the loops
    // below for a step to show in the frame it is due.
    runScript();
    // Taken before padAxes_ is overwritten, because noteDevices needs the old and new values to
    // see a stick leave the dead zone.
    const std::array<float, kPadAxisCount> padBefore = padAxes_;
    for (auto& k : keys_) k.latch();
    for (auto& b : padButtons_) b.latch();
    padAxes_ = padAxesLive_;
    noteDevices(padBefore);
    prune(sticks_);
    for (auto& w : sticks_) {
        auto s = w.lock();
        s->frame_ = s->live_;
        // Until this is set, a newly registered control does not answer for its name, and the
        // lookup goes on to the bindings.
        s->latched_ = true;
    }
    prune(buttons_);
    for (auto& w : buttons_) {
        auto b = w.lock();
        b->state_.latch();
        b->latched_ = true;
    }
    // Comes after noteDevices, which assigns anyDown_ afresh. Script-set names count as a button
    // going down but leave lastDevice_ alone, as they belong to no device.
    for (auto& [name, b] : scriptButtons_) {
        b.latch();
        anyDown_ = anyDown_ || b.frame.down;
    }
}

void Input::noteDevices(const std::array<float, kPadAxisCount>& padBefore) {
    const auto wentDown = [](const ButtonState& s) { return s.frame.down; };
    const bool key = std::any_of(keys_.begin(), keys_.end(), wentDown);
    bool pad = std::any_of(padButtons_.begin(), padButtons_.end(), wentDown);
    // Set before the stick loop extends pad, so moving a stick changes the device but does not
    // count as a button press.
    anyDown_ = key || pad;
    // A stick that rests a little off centre must not take the labels from the keyboard.
    for (std::size_t i = 0; i < kPadAxisCount; ++i)
        pad = pad || (std::fabs(padAxes_[i]) > deadZone_ && !(std::fabs(padBefore[i]) > deadZone_));
    // Later lines override earlier ones: when several devices were used in one frame, touch beats
    // pad and pad beats keyboard.
    if (key) lastDevice_ = InputDevice::Keyboard;
    if (pad) lastDevice_ = InputDevice::Pad;
    if (touchPending_) lastDevice_ = InputDevice::Touch;
    touchPending_ = false;
}

InputDevice Input::lastDevice() {
    ensureLatched();
    return lastDevice_;
}

bool Input::anyButtonDown() {
    ensureLatched();
    return anyDown_;
}

void Input::advance(float /*deltaTime*/) {
    ensureLatched();
}

// ---------------------------------------------------------------- queries

float Input::padValue(PadAxis axis, bool invert) const {
    float v = padAxes_[static_cast<std::size_t>(axis)];
    if (invert) v = -v;
    const float m = std::fabs(v);
    if (!(m > deadZone_)) return 0.0f;
    // Rescaling makes the value start from 0 at the dead zone's edge instead of jumping. With a
    // dead zone of 0.15, a raw 0.575 gives 0.425 / 0.85 = 0.5. The cap handles raw values beyond
    // 1.
    const float scaled = std::min(1.0f, (m - deadZone_) / (1.0f - deadZone_));
    return v < 0.0f ? -scaled : scaled;
}

float Input::getAxis(std::string_view name) {
    ensureLatched();
    // A name set by a script answers here even when its value is 0, so it hides the sources below
    // until the script is replaced or stopped.
    if (auto it = scriptAxes_.find(name); it != scriptAxes_.end()) return it->second;
    if (auto it = stickNames_.find(name); onScreenLayerActive_ && it != stickNames_.end()) {
        if (auto s = it->second.stick.lock()) {
            if (s->latched_) return it->second.vertical ? s->frame_.y : s->frame_.x;
        } else {
            // The control is gone, so its name is dropped and this same query goes on to the
            // bindings.
            stickNames_.erase(it);
        }
    }
    if (const auto* axis = bindings_.axis(name)) {
        // The value furthest from zero wins, and sources are not added up. On a tie the earlier
        // one stays, so keys come before the pad. Holding both keys of a pair gives 0.
        float best = 0.0f;
        for (const auto& pair : axis->keys) {
            const float v =
                (keys_[static_cast<std::size_t>(pair.positive)].frame.held ? 1.0f : 0.0f) -
                (keys_[static_cast<std::size_t>(pair.negative)].frame.held ? 1.0f : 0.0f);
            if (std::fabs(v) > std::fabs(best)) best = v;
        }
        for (const auto& pad : axis->pads) {
            const float v = padValue(pad.axis, pad.invert);
            if (std::fabs(v) > std::fabs(best)) best = v;
        }
        return best;
    }
    reportUnknown("axis", name);
    return 0.0f;
}

ButtonView Input::buttonView(std::string_view name) {
    ensureLatched();
    if (auto it = scriptButtons_.find(name); it != scriptButtons_.end()) return it->second.frame;
    if (auto it = buttonNames_.find(name); onScreenLayerActive_ && it != buttonNames_.end()) {
        if (auto b = it->second.lock()) {
            if (b->latched_) return b->state_.frame;
        } else {
            buttonNames_.erase(it);
        }
    }
    if (const auto* button = bindings_.button(name)) {
        ButtonView v;
        // Each flag is merged on its own across all bound keys and pad buttons, so held and up can
        // both be true when one is released while another stays down.
        auto add = [&v](const ButtonView& s) {
            v.held = v.held || s.held;
            v.down = v.down || s.down;
            v.up = v.up || s.up;
        };
        for (Key k : button->keys) add(keys_[static_cast<std::size_t>(k)].frame);
        for (PadButton p : button->pads) add(padButtons_[static_cast<std::size_t>(p)].frame);
        return v;
    }
    reportUnknown("button", name);
    return {};
}

bool Input::getButton(std::string_view name) {
    return buttonView(name).held;
}

bool Input::getButtonDown(std::string_view name) {
    return buttonView(name).down;
}

bool Input::getButtonUp(std::string_view name) {
    return buttonView(name).up;
}

bool Input::getKey(Key key) {
    ensureLatched();
    return keys_[static_cast<std::size_t>(key)].frame.held;
}

bool Input::getKeyDown(Key key) {
    ensureLatched();
    return keys_[static_cast<std::size_t>(key)].frame.down;
}

bool Input::getKeyUp(Key key) {
    ensureLatched();
    return keys_[static_cast<std::size_t>(key)].frame.up;
}

void Input::reportUnknown(std::string_view what, std::string_view name) {
    std::string key = std::string(what) + ':' + std::string(name);
    // The set holds kind and name together, so a name asked for both as an axis and as a button is
    // logged once for each.
    if (!reported_.insert(std::move(key)).second) return;
    log().warn("Input: no {} named '{}' (no on-screen control, binding or script sets it)", what,
               name);
}

// ---------------------------------------------------------------- on-screen controls

std::shared_ptr<OnScreenStick> Input::registerStick(std::string horizontalName,
                                                    std::string verticalName) {
    auto stick = std::make_shared<OnScreenStick>(horizontalName, verticalName);
    stick->owner_ = this;
    // Overwrites the entry of any older control with this name. The older one stays in sticks_ and
    // keeps being latched while someone owns it, but no longer answers to the name.
    if (!horizontalName.empty()) stickNames_[std::move(horizontalName)] = {stick, false};
    if (!verticalName.empty()) stickNames_[std::move(verticalName)] = {stick, true};
    sticks_.push_back(stick);
    return stick;
}

std::shared_ptr<OnScreenButton> Input::registerButton(std::string name) {
    auto button = std::make_shared<OnScreenButton>(name);
    button->owner_ = this;
    if (!name.empty()) buttonNames_[std::move(name)] = button;
    buttons_.push_back(button);
    return button;
}

// Removes only the name lookups. The control itself stays listed and latched for as long as its
// owner keeps it.
void Input::unregister(std::string_view name) {
    if (auto it = stickNames_.find(name); it != stickNames_.end()) stickNames_.erase(it);
    if (auto it = buttonNames_.find(name); it != buttonNames_.end()) buttonNames_.erase(it);
}

// Tells whether a living control holds the name, even if the layer is switched off or the control
// has not been latched yet.
bool Input::hasOnScreenControl(std::string_view name) const {
    if (auto it = stickNames_.find(name); it != stickNames_.end() && !it->second.stick.expired())
        return true;
    auto it = buttonNames_.find(name);
    return it != buttonNames_.end() && !it->second.expired();
}

// ---------------------------------------------------------------- raw state

void Input::setKey(Key key, bool down) {
    if (key >= Key::Count) return;
    // The tap hears each in-range call, including one that repeats the current state and changes
    // nothing.
    if (tap_) tap_->key(key, down);
    beforeChange();
    keys_[static_cast<std::size_t>(key)].set(down);
}

void Input::setPadButton(PadButton button, bool down) {
    if (button >= PadButton::Count) return;
    if (tap_) tap_->padButton(button, down);
    beforeChange();
    padButtons_[static_cast<std::size_t>(button)].set(down);
}

void Input::setPadAxis(PadAxis axis, float value) {
    if (axis >= PadAxis::Count) return;
    if (tap_) tap_->padAxis(axis, value);
    beforeChange();
    // NaN and infinity are stored as centred, so they never reach the axis arithmetic.
    padAxesLive_[static_cast<std::size_t>(axis)] = std::isfinite(value) ? value : 0.0f;
}

void Input::releaseAll() {
    if (tap_) tap_->releaseAll();
    beforeChange();
    // Only keys that were down record a release edge, since set ignores an unchanged state.
    // Script-set names and on-screen controls are not touched.
    for (auto& k : keys_) k.set(false);
    for (auto& b : padButtons_) b.set(false);
    padAxesLive_.fill(0.0f);
}

void Input::setPadDeadZone(float deadZone) {
    // The upper limit keeps the divisor 1 - deadZone_ in padValue at 0.05 or more.
    deadZone_ = std::isfinite(deadZone) ? std::clamp(deadZone, 0.0f, 0.95f) : 0.0f;
}

// ---------------------------------------------------------------- scripts

void Input::playScript(InputScript script) {
    if (tap_) tap_->playScript(script);
    // A script handed over during a frame starts from the next one, as every change does.
    beforeChange();
    // The steps only wait here; runScript takes them over at the next latch. A second call before
    // then replaces them.
    pendingScript_ = script.steps();
    scriptPending_ = true;
    scriptStopPending_ = false;
}

void Input::stopScript() {
    if (tap_) tap_->stopScript();
    beforeChange();
    pendingScript_.clear();
    scriptPending_ = false;
    scriptStopPending_ = true;
}

bool Input::scriptRunning() const {
    // A waiting script or stop decides the answer ahead of the cursors, which still describe the
    // old script until the next latch.
    if (scriptPending_) return !pendingScript_.empty();
    if (scriptStopPending_) return false;
    return frameCursor_ < frameSteps_.size() || timeCursor_ < timeSteps_.size();
}

void Input::runScript() {
    // A new script and a stop share this reset. After a stop the pending list is empty, so nothing
    // is queued and the script-set names are simply gone.
    if (scriptPending_ || scriptStopPending_) {
        scriptButtons_.clear();
        scriptAxes_.clear();
        frameSteps_.clear();
        timeSteps_.clear();
        frameCursor_ = timeCursor_ = 0;
        scriptFrame_ = 0;
        scriptClock_ = 0.0;
        // Steps are split by whether they are timed in frames or seconds, and each keeps its index
        // in the script so that the original order can be restored below.
        for (std::size_t i = 0; i < pendingScript_.size(); ++i)
            (pendingScript_[i].byFrame ? frameSteps_ : timeSteps_)
                .push_back({i, std::move(pendingScript_[i])});
        auto byTime = [](const QueuedStep& a, const QueuedStep& b) {
            return a.step.at < b.step.at;
        };
        std::stable_sort(frameSteps_.begin(), frameSteps_.end(), byTime);
        std::stable_sort(timeSteps_.begin(), timeSteps_.end(), byTime);
        pendingScript_.clear();
        scriptPending_ = scriptStopPending_ = false;
    }
    // Once all steps have run the counters stand still, but the names the script set keep their
    // last values.
    if (frameCursor_ == frameSteps_.size() && timeCursor_ == timeSteps_.size()) return;

    // The pointers stay valid because neither step list changes size before they are used.
    std::vector<const QueuedStep*> due;
    const auto frame = static_cast<double>(scriptFrame_);
    while (frameCursor_ < frameSteps_.size() && frameSteps_[frameCursor_].step.at <= frame)
        due.push_back(&frameSteps_[frameCursor_++]);
    while (timeCursor_ < timeSteps_.size() &&
           timeSteps_[timeCursor_].step.at <= scriptClock_ + kScriptSlack)
        due.push_back(&timeSteps_[timeCursor_++]);
    // Steps due together run in script order across both lists. If step 0 is timed in seconds and
    // step 1 in frames, step 0 still goes first, so the later step has the last word on a shared
    // control.
    std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->order < b->order; });
    for (const QueuedStep* q : due) applyStep(q->step);

    // Advanced after the steps are applied, so the first latch runs at frame 0 and time 0. With
    // frames of 0.25 s, a step at 0.5 s runs in the third.
    ++scriptFrame_;
    scriptClock_ += engine_.unscaledDeltaTime();
}

void Input::applyStep(const InputScript::Step& step) {
    const InputControl& c = step.control;
    // For keys and buttons any value other than 0 means down.
    const bool on = step.value != 0.0f;
    switch (c.kind) {
        case InputControl::Kind::Key:
            if (c.key < Key::Count) keys_[static_cast<std::size_t>(c.key)].set(on);
            break;
        case InputControl::Kind::PadButton:
            if (c.padButton < PadButton::Count)
                padButtons_[static_cast<std::size_t>(c.padButton)].set(on);
            break;
        case InputControl::Kind::PadAxis:
            if (c.padAxis < PadAxis::Count)
                padAxesLive_[static_cast<std::size_t>(c.padAxis)] =
                    std::isfinite(step.value) ? step.value : 0.0f;
            break;
        case InputControl::Kind::Button:
            // Creates the name on first use, and from then on it answers ahead of on-screen
            // controls and bindings. The Key and Pad cases write device state instead, which
            // reaches names through the bindings.
            scriptButtons_[c.name].set(on);
            break;
        case InputControl::Kind::Axis:
            scriptAxes_[c.name] = std::isfinite(step.value) ? step.value : 0.0f;
            break;
    }
}

}  // namespace engine
