/*
 * Puts an engine back into a recorded starting state and then repeats the recorded input one frame
 * at a time. The caller first runs restoreStart, then restoreQuality once the saved settings are
 * in, and after that calls next before each frame until it returns nothing. Services are looked up
 * when needed, and what belongs to a missing one is skipped without an error.
 */
#include "engine/journal/journal_player.hpp"

#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/ui_input.hpp"

namespace engine {

JournalPlayer::JournalPlayer(Engine& engine, const Journal& journal)
    : engine_(engine), journal_(journal) {}

void JournalPlayer::restoreStart() {
    const JournalStart& s = journal_.start;
    engine_.random().seed(s.seed);
    if (auto* store = engine_.service<PrefsStore>())
        for (const auto& [key, value] : s.savedKeys) store->setInt(key, value);
    if (auto* platform = engine_.service<Platform>()) {
        platform->setClock(std::make_shared<FixedClock>(s.date));
        platform->setReachabilityOverride(static_cast<NetworkReachability>(s.reachability));
    }
}

// Kept apart from restoreStart because applying the saved settings in between may choose a level,
// which would replace one set earlier.
void JournalPlayer::restoreQuality() {
    if (auto* platform = engine_.service<Platform>())
        platform->quality().setQualityLevel(journal_.start.quality);
}

std::optional<float> JournalPlayer::next() {
    // At the end next_ stays equal to the frame count, so further calls keep returning nothing.
    // With 3 frames the third call leaves next_ at 3 and the fourth gives nullopt.
    if (next_ >= journal_.frames.size()) return std::nullopt;
    const JournalFrame& f = journal_.frames[next_++];
    // Events go in, in recorded order, before the seconds are returned, so the frame the caller
    // then runs already sees them.
    for (const JournalEvent& e : f.events) apply(e);
    return f.seconds;
}

// Which fields of the event hold data depends on its kind, and must match what JournalRecorder
// filled in: pointer events use a, x and y, a screen size uses a and b.
void JournalPlayer::apply(const JournalEvent& e) {
    using K = JournalEvent::Kind;
    Input* input = engine_.service<Input>();
    UiInput* ui = engine_.service<UiInput>();
    switch (e.kind) {
        case K::Key:
            if (input) input->setKey(static_cast<Key>(e.code), e.on);
            break;
        case K::PadButton:
            if (input) input->setPadButton(static_cast<PadButton>(e.code), e.on);
            break;
        case K::PadAxis:
            if (input) input->setPadAxis(static_cast<PadAxis>(e.code), e.x);
            break;
        case K::ReleaseAll:
            if (input) input->releaseAll();
            break;
        case K::OnScreenLayer:
            if (input) input->setOnScreenLayerActive(e.on);
            break;
        case K::Touch:
            if (input) input->noteTouch();
            break;
        case K::PlayScript:
            if (input) {
                InputScript script;
                // The step's at is a frame number or a time depending on byFrame, so the choice
                // here decides how it is read.
                for (const InputScript::Step& s : e.script)
                    s.byFrame ? script.atFrame(static_cast<std::uint64_t>(s.at), s.control, s.value)
                              : script.atTime(s.at, s.control, s.value);
                input->playScript(std::move(script));
            }
            break;
        case K::StopScript:
            if (input) input->stopScript();
            break;
        case K::PointerDown:
            if (ui) ui->pointerDown(e.a, e.x, e.y);
            break;
        case K::PointerMove:
            if (ui) ui->pointerMove(e.a, e.x, e.y);
            break;
        case K::PointerUp:
            if (ui) ui->pointerUp(e.a, e.x, e.y);
            break;
        case K::CancelPointers:
            if (ui) ui->cancelAll();
            break;
        case K::ScreenSize:
            if (ui) ui->setScreenSize(e.a, e.b);
            break;
        case K::SavedKey:
            if (auto* store = engine_.service<PrefsStore>()) store->setInt(e.name, e.a);
            break;
        case K::Quality:
            if (auto* platform = engine_.service<Platform>())
                platform->quality().setQualityLevel(e.a);
            break;
    }
}

}  // namespace engine
