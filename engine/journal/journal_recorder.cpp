/*
 * Turns the input an engine receives between frames into journal frames. Construction fixes the
 * date and network, then installs this object as the tap of Input and UiInput, whose calls arrive
 * at the overrides below and collect in pending_. Each frame call bundles those events with
 * changes found by comparing saved keys and quality, and passes the bundle to the writer. finish
 * stops listening, hashes the state reached and closes the journal with it.
 */
#include "engine/journal/journal_recorder.hpp"

#include "engine/input/input.hpp"
#include "engine/journal/state_hash.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/ui_input.hpp"

namespace engine {

namespace {

// The fields a kind does not use keep the defaults of JournalEvent.
JournalEvent event(JournalEvent::Kind kind) {
    JournalEvent e;
    e.kind = kind;
    return e;
}

JournalEvent pointer(JournalEvent::Kind kind, int id, float x, float y) {
    JournalEvent e = event(kind);
    e.a = id;
    e.x = x;
    e.y = y;
    return e;
}

}  // namespace

// A missing service leaves its fields at their JournalStart defaults.
JournalStart JournalRecorder::startOf(const Engine& engine) {
    JournalStart s;
    if (const auto* store = engine.service<PrefsStore>())
        for (const auto& [key, value] : store->values()) s.savedKeys.emplace_back(key, value);
    if (const auto* platform = engine.service<Platform>()) {
        s.quality = platform->quality().qualityLevel();
        s.date = platform->today();
        s.reachability = static_cast<std::uint8_t>(platform->internetReachability());
    }
    return s;
}

// The initializers depend on the order in which the header declares the members: writer_ comes
// before start_, so it reads the parameter before that is moved from, and quality_ comes after
// start_, so it reads the stored copy. Reordering the fields would break this.
JournalRecorder::JournalRecorder(Engine& engine, const std::filesystem::path& file,
                                 JournalStart start)
    : engine_(engine), writer_(file, start), start_(std::move(start)), quality_(start_.quality) {
    // The recorded run sees the date and the network it started with, as its replay will.
    if (auto* platform = engine_.service<Platform>()) {
        platform->setClock(std::make_shared<FixedClock>(start_.date));
        platform->setReachabilityOverride(static_cast<NetworkReachability>(start_.reachability));
    }
    input_ = engine_.service<Input>();
    ui_ = engine_.service<UiInput>();
    // The taps are set last, when the writer is open. If opening the file throws, no service is
    // left pointing at a half-built recorder.
    if (input_) input_->setTap(this);
    if (ui_) ui_->setTap(this);
}

JournalRecorder::~JournalRecorder() {
    detach();
}

// Clearing the pointers makes a second call do nothing, which matters because finish and the
// destructor both come here.
void JournalRecorder::detach() {
    if (input_) input_->setTap(nullptr);
    if (ui_) ui_->setTap(nullptr);
    input_ = nullptr;
    ui_ = nullptr;
}

void JournalRecorder::add(JournalEvent e) {
    // The game's own calls during a frame happen again in the replay.
    if (finished_ || engine_.inFrame()) return;
    pending_.push_back(std::move(e));
}

// Finds changes that reach no tap by comparing values with what was last known. Saved keys are
// compared just until the first frame is written; the quality level is compared at each frame.
void JournalRecorder::noteOutsideChanges(std::vector<JournalEvent>& into) {
    if (writer_.frames() == 0)
        if (const auto* store = engine_.service<PrefsStore>()) {
            std::map<std::string, std::int32_t, std::less<>> before(start_.savedKeys.begin(),
                                                                    start_.savedKeys.end());
            for (const auto& [key, value] : store->values()) {
                auto it = before.find(key);
                // Keys equal to their starting value are left out. A key that started at 2 and is
                // now 3 gives an event with a = 3, as does a new key holding 3.
                if (it != before.end() && it->second == value) continue;
                JournalEvent e = event(JournalEvent::Kind::SavedKey);
                e.name = key;
                e.a = value;
                into.push_back(std::move(e));
            }
        }
    if (const auto* platform = engine_.service<Platform>()) {
        const int level = platform->quality().qualityLevel();
        if (level != quality_) {
            JournalEvent e = event(JournalEvent::Kind::Quality);
            e.a = level;
            into.push_back(std::move(e));
            // Remembering the level makes each change count once: levels 2, 3, 3 on successive
            // frames give a single event.
            quality_ = level;
        }
    }
}

void JournalRecorder::frame(float seconds) {
    if (finished_) return;
    JournalFrame f;
    f.seconds = seconds;
    // Outside changes go ahead of the pending input, and the player applies events in this same
    // order.
    noteOutsideChanges(f.events);
    f.events.insert(f.events.end(), std::make_move_iterator(pending_.begin()),
                    std::make_move_iterator(pending_.end()));
    // Moving the elements out leaves the vector's size as it was, so without this the emptied
    // events would be written again with the next frame.
    pending_.clear();
    writer_.frame(std::move(f));
}

std::uint64_t JournalRecorder::finish() {
    finished_ = true;
    detach();
    const std::uint64_t hash = stateHash(engine_);
    writer_.finish(hash);
    return hash;
}

void JournalRecorder::key(Key key, bool down) {
    JournalEvent e = event(JournalEvent::Kind::Key);
    e.code = static_cast<std::uint8_t>(key);
    e.on = down;
    add(std::move(e));
}

void JournalRecorder::padButton(PadButton button, bool down) {
    JournalEvent e = event(JournalEvent::Kind::PadButton);
    e.code = static_cast<std::uint8_t>(button);
    e.on = down;
    add(std::move(e));
}

// The axis position travels in x, the field the player reads back for this kind.
void JournalRecorder::padAxis(PadAxis axis, float value) {
    JournalEvent e = event(JournalEvent::Kind::PadAxis);
    e.code = static_cast<std::uint8_t>(axis);
    e.x = value;
    add(std::move(e));
}

void JournalRecorder::releaseAll() {
    add(event(JournalEvent::Kind::ReleaseAll));
}

void JournalRecorder::onScreenLayer(bool active) {
    JournalEvent e = event(JournalEvent::Kind::OnScreenLayer);
    e.on = active;
    add(std::move(e));
}

void JournalRecorder::touch() {
    add(event(JournalEvent::Kind::Touch));
}

void JournalRecorder::playScript(const InputScript& script) {
    JournalEvent e = event(JournalEvent::Kind::PlayScript);
    // The steps are stored whole in one event, from which the player builds an equal script.
    e.script = script.steps();
    add(std::move(e));
}

void JournalRecorder::stopScript() {
    add(event(JournalEvent::Kind::StopScript));
}

void JournalRecorder::pointerDown(int pointerId, float x, float y) {
    add(pointer(JournalEvent::Kind::PointerDown, pointerId, x, y));
}

void JournalRecorder::pointerMove(int pointerId, float x, float y) {
    add(pointer(JournalEvent::Kind::PointerMove, pointerId, x, y));
}

void JournalRecorder::pointerUp(int pointerId, float x, float y) {
    add(pointer(JournalEvent::Kind::PointerUp, pointerId, x, y));
}

void JournalRecorder::cancelPointers() {
    add(event(JournalEvent::Kind::CancelPointers));
}

// The guard from add is repeated because screen_ is updated here. Otherwise a size first seen
// during a frame would be remembered though its event was dropped, and the same size arriving
// between frames would then be skipped as old.
void JournalRecorder::screenSize(int width, int height) {
    // The window passes its size every frame; only a new one is news.
    if (finished_ || engine_.inFrame()) return;
    // An empty screen_ matches nothing, so the first size is recorded. Repeated calls with 1280 by
    // 720 give one event, and a change to 1920 by 1080 gives a second.
    if (screen_ && screen_->first == width && screen_->second == height) return;
    screen_ = std::pair{width, height};
    JournalEvent e = event(JournalEvent::Kind::ScreenSize);
    e.a = width;
    e.b = height;
    add(std::move(e));
}

}  // namespace engine
