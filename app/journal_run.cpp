/*
 * Ties recording and replaying to the steps of a runner, which calls prepare before the engine
 * exists, beforeStartScene and afterStartScene around the building of the first scene,
 * nextReplayFrame and noteFrame as frames run, and finish last. The members that are filled decide
 * the mode: journal_ and player_ for a replay, recordFile_, start_ and recorder_ for a recording.
 * In a plain run these stay empty and finish hands the exit code back unchanged.
 */
#include "app/journal_run.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/journal/journal_file.hpp"
#include "engine/journal/journal_player.hpp"
#include "engine/journal/journal_recorder.hpp"
#include "engine/journal/state_hash.hpp"
#include "game/screens/menus/settings_panel.hpp"

namespace app {

const char* const kGameVersion = STOMPTOWN_VERSION;

namespace fs = std::filesystem;

// Defined here, as the destructor is, because the header only forward-declares the player and
// recorder, and unique_ptr needs their full types to delete them.
RunJournal::RunJournal() = default;

RunJournal::~RunJournal() {
    recorder_.reset();
    if (!scratch_.empty()) {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        fs::remove_all(scratch_, ec);
    }
}

std::optional<int> RunJournal::prepare(Options& o, std::ostream& err) {
    if (o.record) recordFile_ = *o.record;
    if (!o.replay) return std::nullopt;
    try {
        journal_ = engine::readJournal(*o.replay);
    } catch (const engine::JournalError& e) {
        err << "stomptown: cannot replay " << o.replay->string() << ": " << e.what() << "\n";
        return 1;
    }
    const engine::JournalStart& start = journal_->start;
    // Another version is only warned about; the state hash compared in finish decides whether the
    // replay matched.
    if (start.gameVersion != kGameVersion)
        err << "stomptown: the journal was recorded by stomptown " << start.gameVersion
            << "; this is " << kGameVersion << ", whose replay may end elsewhere\n";
    o.scene = start.scene;
    o.sceneGiven = true;
    o.seed = start.seed;
    // afterStartScene writes an empty string when the recorded run had no ads option; this run's
    // own option then stands.
    if (!start.ads.empty()) o.ads = start.ads;
    // The recorded progress, in a folder that holds no other: nothing of the player's own is
    // overwritten, and no key the recording lacked is left over.
    if (o.dataDir) {
        std::error_code ec;
        if (fs::exists(*o.dataDir / "progress.db", ec)) {
            err << "stomptown: --replay starts from the journal's saved progress; "
                << o.dataDir->string() << " holds saved progress of its own\n";
            return 2;
        }
    } else {
        // mkdtemp replaces the X's in place, so the string must be writable and afterwards names
        // the new folder. scratch_ is set only on success, so the destructor removes nothing but a
        // folder made here.
        std::string pattern = (fs::temp_directory_path() / "stomptown-replay-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            err << "stomptown: no temporary folder for the replay's saved progress\n";
            return 1;
        }
        scratch_ = pattern;
        o.dataDir = scratch_;
    }
    return std::nullopt;
}

void RunJournal::beforeStartScene(engine::Engine& engine) {
    // A replay comes first: with both options given, start_ stays empty and nothing is recorded.
    // The order inside matters as well: settings are applied after the recorded start is restored,
    // and the recorded quality last, so that it has the final word.
    if (journal_) {
        player_ = std::make_unique<engine::JournalPlayer>(engine, *journal_);
        player_->restoreStart();
        game::SettingsPanel::applySavedSettings(engine);
        player_->restoreQuality();
    } else if (!recordFile_.empty()) {
        start_ = engine::JournalRecorder::startOf(engine);
    }
}

std::optional<int> RunJournal::afterStartScene(engine::Engine& engine, const Options& o,
                                               const GameSetup& setup, std::ostream& err) {
    if (!start_) return std::nullopt;
    engine::JournalStart start = std::move(*start_);
    // A moved-from optional still holds a value; emptying it makes a second call return at the
    // top.
    start_.reset();
    start.gameVersion = kGameVersion;
    start.seed = setup.seed;
    start.scene = setup.startScene->name;
    start.ads = o.ads.value_or("");
    try {
        recorder_ =
            std::make_unique<engine::JournalRecorder>(engine, recordFile_, std::move(start));
    } catch (const engine::JournalError& e) {
        err << "stomptown: " << e.what() << "\n";
        return 1;
    }
    return std::nullopt;
}

std::optional<float> RunJournal::nextReplayFrame() {
    // Without a player the answer is the same as after the last frame, so callers ask replaying()
    // first.
    return player_ ? player_->next() : std::nullopt;
}

void RunJournal::noteFrame(float seconds) {
    if (recorder_) recorder_->frame(seconds);
}

std::size_t RunJournal::replayFrames() const {
    return journal_ ? journal_->frames.size() : 0;
}

std::optional<std::pair<int, int>> RunJournal::recordedScreen() const {
    if (!journal_ || journal_->frames.empty()) return std::nullopt;
    for (const engine::JournalEvent& e : journal_->frames.front().events)
        if (e.kind == engine::JournalEvent::Kind::ScreenSize)
            return std::pair{std::clamp(e.a, kMinWindowSide, kMaxWindowSide),
                             std::clamp(e.b, kMinWindowSide, kMaxWindowSide)};
    return std::nullopt;
}

int RunJournal::finish(engine::Engine& engine, int exitCode, std::ostream& out, std::ostream& err) {
    if (recorder_) {
        std::uint64_t hash = 0;
        try {
            hash = recorder_->finish();
        } catch (const engine::JournalError& e) {
            // The recorder gave no hash, so it is taken from the engine and the line is printed
            // even on failure.
            out << engine::stateHashLine(engine::stateHash(engine)) << "\n";
            err << "stomptown: " << e.what() << "\n";
            return 1;
        }
        out << engine::stateHashLine(hash) << "\n";
        return exitCode;
    }
    if (!journal_) return exitCode;
    const std::uint64_t hash = engine::stateHash(engine);
    out << engine::stateHashLine(hash) << "\n";
    // Checked before the hash, so a replay stopped after 200 of 300 frames is reported as cut
    // short and not as a mismatch.
    if (player_ && player_->framesPlayed() < journal_->frames.size()) {
        err << "stomptown: the replay stopped after " << player_->framesPlayed() << " of its "
            << journal_->frames.size() << " frames\n";
        return 1;
    }
    if (hash != journal_->endHash) {
        err << "stomptown: the replay ended in another state than its recording (recorded "
            << engine::stateHashLine(journal_->endHash) << ")\n";
        return 1;
    }
    return exitCode;
}

}  // namespace app
