/*
 * Moves a highlight over the usable buttons of a menu screen and presses them from keys or a pad.
 * Each frame, update turns axis readings and button edges into at most one action: cancel, submit
 * or a move. The navigators of an engine share the registry's navigation record, which holds the
 * enabled ones and the last frame in which a press was handled; from it they settle who listens
 * and keep one press from acting twice. The highlight is a handle, and the marker object is placed
 * again whenever it is set.
 */
#include "engine/ui/ui_navigator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine {

namespace {

// An axis counts as pressed only beyond this value; exactly 0.5 is still at rest.
constexpr float kAxisPress = 0.5f;
constexpr float kRowTolerance = 24.0f;

// The registry outlives the scenes; without one (a bare engine) navigators stay idle.
UiNavigation* navigationOf(Engine& e) {
    auto* r = e.service<UiRegistry>();
    return r ? &r->navigation() : nullptr;
}

void bindOnce(InputBindings& b, const char* name, std::initializer_list<Key> keys,
              std::initializer_list<PadButton> pads) {
    // A name that is already bound is left entirely alone, so custom bindings survive and repeated
    // calls add no duplicates.
    if (b.button(name)) return;
    for (Key k : keys) b.bindButton(name, k);
    for (PadButton p : pads) b.bindButton(name, p);
}

Vec2 centreOf(const Button& b) {
    const auto* rt = b.getComponent<RectTransform>();
    if (!rt) return Vec2(0.0f);
    const Rect r = rt->screenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace

void UiNavigator::bindControls(Input& in) {
    InputBindings& b = in.bindings();
    bindOnce(b, "Submit", {Key::Enter}, {PadButton::South});
    bindOnce(b, "Cancel", {Key::Escape, Key::Backspace}, {PadButton::East});
    // The keys as well as the axes: a tap that goes down and up between two frames never
    // shows as a held axis, only as the key's edge.
    bindOnce(b, "MenuUp", {Key::UpArrow, Key::W}, {PadButton::DPadUp});
    bindOnce(b, "MenuDown", {Key::DownArrow, Key::S}, {PadButton::DPadDown});
    bindOnce(b, "MenuLeft", {Key::LeftArrow, Key::A}, {PadButton::DPadLeft});
    bindOnce(b, "MenuRight", {Key::RightArrow, Key::D}, {PadButton::DPadRight});
}

bool UiNavigator::actedThisFrame(Engine& e) {
    const UiNavigation* n = navigationOf(e);
    // The frame number makes an old claim expire by itself, so nothing has to reset the flag.
    return n && n->acted && n->frame == e.frameCount();
}

void UiNavigator::claimFrame(Engine& e) {
    if (UiNavigation* n = navigationOf(e)) {
        n->acted = true;
        n->frame = e.frameCount();
    }
}

void UiNavigator::onEnable() {
    enabledFrame_ = engine().frameCount();
    if (UiNavigation* nav = navigationOf(engine())) {
        nav->live.push_back(this);
        // The serial rises with each enabling, so a screen that is hidden and shown again counts
        // as the latest among equal layers.
        enabledSerial_ = ++nav->nextSerial;
    }
    input_ = engine().service<Input>();
    if (!input_) return;
    bindControls(*input_);
    // The first reading of the axes after showing is not a press.
    lastX_ = input_->getAxis("Horizontal");
    lastY_ = input_->getAxis("Vertical");
}

void UiNavigator::onDisable() {
    // The live list holds raw pointers, so a navigator must leave it here, or listening() on
    // another one could read a dead object.
    if (UiNavigation* nav = navigationOf(engine())) std::erase(nav->live, this);
    highlight(nullptr);
}

bool UiNavigator::listening() const {
    if (!isActiveAndEnabled()) return false;
    const UiNavigation* nav = navigationOf(engine());
    if (!nav) return true;
    for (const UiNavigator* n : nav->live) {
        if (n == this || !n->isActiveAndEnabled()) continue;
        // Layer 10 silences layer 0 whichever came first; on equal layers, serial 3 silences
        // serial 2.
        if (n->layer > layer || (n->layer == layer && n->enabledSerial_ > enabledSerial_))
            return false;
    }
    return true;
}

std::vector<Button*> UiNavigator::buttons() const {
    std::vector<Button*> out;
    for (Button* b : gameObject().getComponentsInChildren<Button>())
        if (b->usable()) out.push_back(b);
    std::stable_sort(out.begin(), out.end(), [](const Button* a, const Button* b) {
        const Vec2 ca = centreOf(*a), cb = centreOf(*b);
        if (std::abs(ca.y - cb.y) > kRowTolerance) return ca.y < cb.y;
        return ca.x < cb.x;
    });
    return out;
}

void UiNavigator::highlight(Button* b) {
    // Set before the marker is placed, because placeMarker reads the highlight from here.
    current_ = Handle<Button>(b);
    placeMarker();
}

void UiNavigator::placeMarker() {
    GameObject* m = marker.get();
    if (!m) return;
    Button* b = current_.get();
    if (!b || !b->usable()) {
        m->setActive(false);
        return;
    }
    m->transform().setParent(&b->transform(), false);
    // The negative margin grows the marker past the button: a margin of 10 gives offsets of -10
    // and 10, so it is 20 units larger each way.
    if (auto* rt = m->getComponent<RectTransform>()) rt->stretch(-markerMargin);
    m->setActive(true);
}

void UiNavigator::move(int step) {
    const std::vector<Button*> list = buttons();
    if (list.empty()) return highlight(nullptr);
    Button* now = current_.get();
    auto it = std::find(list.begin(), list.end(), now);
    // With no highlight, or one whose button has left the list, the step is not applied. The
    // highlight lands on `first` if usable, otherwise on the last button for a backward step and
    // the front one for other steps.
    if (it == list.end()) {
        Button* start = first.get();
        if (!start || !start->usable()) start = step < 0 ? list.back() : list.front();
        return highlight(start);
    }
    const int n = static_cast<int>(list.size());
    const int i = static_cast<int>(it - list.begin());
    // Adding n before the second remainder keeps the index from going negative: with 4 buttons,
    // stepping -1 from 0 gives -1, then 3, the last button.
    highlight(list[static_cast<std::size_t>(((i + step) % n + n) % n)]);
}

void UiNavigator::focus(Button& b) {
    if (current_) return highlight(&b);
    // Nothing is shown yet; the button becomes the starting point that move() uses for the next
    // press.
    first = Handle<Button>(&b);
}

void UiNavigator::submit() {
    Button* b = current_.get();
    if (!b || !b->usable()) {
        // The first press shows where the highlight is; the next one presses.
        move(0);
        return;
    }
    b->click();
}

void UiNavigator::cancel() {
    // Clicked directly, whatever is highlighted; with no usable back button the press does
    // nothing.
    if (Button* b = back.get(); b && b->usable()) b->click();
}

void UiNavigator::update() {
    if (!input_) return;
    Input& in = *input_;
    const float x = in.getAxis("Horizontal");
    const float y = in.getAxis("Vertical");
    // An axis press is a crossing, not a level: going from 0.3 to 0.6 counts once, and holding 0.6
    // does not repeat. Joining both sources with "or" makes a key that shows up in both in one
    // frame a single step.
    const bool right = (x > kAxisPress && lastX_ <= kAxisPress) || in.getButtonDown("MenuRight");
    const bool left = (x < -kAxisPress && lastX_ >= -kAxisPress) || in.getButtonDown("MenuLeft");
    const bool up = (y > kAxisPress && lastY_ <= kAxisPress) || in.getButtonDown("MenuUp");
    const bool down = (y < -kAxisPress && lastY_ >= -kAxisPress) || in.getButtonDown("MenuDown");
    // Stored before any early return, so a stick pushed while another navigator listens is not
    // taken for a new press when this one gets the keys back.
    lastX_ = x;
    lastY_ = y;
    const bool ok = in.getButtonDown("Submit");
    const bool esc = in.getButtonDown("Cancel");
    if (!(right || left || up || down || ok || esc)) {
        // A highlighted button that went away takes its marker with it.
        if (current_ && !current_->usable()) highlight(nullptr);
        return;
    }
    const std::uint64_t frame = engine().frameCount();
    // Skipping the frame of enabling keeps the press that opened this screen from also acting on
    // it.
    if (frame == enabledFrame_ || !listening()) return;
    if (UiNavigation* acted = navigationOf(engine())) {
        if (acted->acted && acted->frame == frame) return;
        // Claimed before the action runs, so a navigator updated later in this frame, or code
        // called by the click, already finds the press taken.
        acted->acted = true;
        acted->frame = frame;
    }
    // One action per frame, in fixed order: cancel beats submit, submit beats moving, and forward
    // beats backward.
    if (esc) return cancel();
    if (ok) return submit();
    if (down || (right && !leftRightFree)) return move(1);
    if (up || (left && !leftRightFree)) return move(-1);
}

const CallTable& UiNavigator::callTable() const {
    static const CallTable table =
        CallTable::of<UiNavigator>(Behaviour::callTable(), {},
                                   {{"layer", &UiNavigator::layer, {-1000, 1000}},
                                    {"back", &UiNavigator::back},
                                    {"first", &UiNavigator::first},
                                    {"leftRightFree", &UiNavigator::leftRightFree},
                                    {"marker", &UiNavigator::marker},
                                    {"markerMargin", &UiNavigator::markerMargin, {0, 1000}}});
    return table;
}

}  // namespace engine
