// A recorded run and its replay see the same input in the same frames and end in the same
// state: keys, pad, scripts, pointers on a button and a changed screen size, at frame times
// that vary as a window's do.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/journal/journal_file.hpp"
#include "engine/journal/journal_player.hpp"
#include "engine/journal/journal_recorder.hpp"
#include "engine/journal/state_hash.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_registry.hpp"
#include "engine/ui/widgets.hpp"

namespace engine {
namespace {

// Moves by what it reads and writes down what each frame saw.
class Walker : public Behaviour {
  public:
    // Turns the input of one frame into a line of text and a movement. The lines let two runs be
    // compared frame by frame, and the movement carries the input into the state that is hashed at
    // the end.
    void update() override {
        Input& input = engine().require<Input>();
        const float h = input.getAxis("Horizontal");
        const float v = input.getAxis("Vertical");
        // Scaled by the frame's length, so a replay with other frame times would end in another
        // place even with the same input.
        transform().translate(Vec3(h, 0.0f, v) * engine().deltaTime());
        // The F key set below in frame 4 first reads as held in the line of frame 5, since changes
        // made during a frame show from the next one.
        seen->push_back(fmt::format("{} h={} v={} jump={} f={} clicks={} screen={}",
                                    engine().frameCount(), h, v, input.getButton("Jump"),
                                    input.getKey(Key::F), *clicks,
                                    engine().require<UiRegistry>().screenWidth()));
        // The game's own input call: made again by the replay, so not recorded.
        if (engine().frameCount() == 4) input.setKey(Key::F, true);
    }
    // Both pointers are borrowed from the PlayedWorld and must be set before the first frame, as
    // update() uses them at once.
    std::vector<std::string>* seen = nullptr;
    int* clicks = nullptr;
};

// The recording and the replay each build one of these, with the same objects in the same order,
// so any difference at the end comes from the input or the frame times.
struct PlayedWorld {
    PlayedWorld() {
        engine.addService<Input>(engine);
        engine.addService<UiRegistry>();
        engine.addService<UiInput>(engine);
        Scene& scene = engine.activeScene();
        GameObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& go = scene.createObject("Go", &canvas);
        auto& rect = go.addComponent<RectTransform>();
        rect.sizeDelta = Vec2(200.0f, 100.0f);
        go.addComponent<Image>();
        // The listener keeps the address of this world, so a PlayedWorld must stay where it was
        // built and not be copied or moved.
        go.addComponent<Button>().onClick.addListener([this] { ++clicks; });
        Walker& w = scene.createObject("Walker").addComponent<Walker>();
        w.seen = &seen;
        w.clicks = &clicks;
    }
    Input& input() { return engine.require<Input>(); }
    UiInput& ui() { return engine.require<UiInput>(); }

    // Declared before the engine and so destroyed after it: the walker and the button's listener
    // point at these two while the engine lives.
    std::vector<std::string> seen;
    int clicks = 0;
    Engine engine;
};

// What the outside world hands the engine before frame `f` (a window's events, a script).
void feed(PlayedWorld& w, int f) {
    switch (f) {
        case 0:
            w.ui().setScreenSize(1920, 1080);
            break;
        case 1:
            // Script frames count from the first frame it plays in. Handed over before frame 1,
            // its frame 2 is engine frame 3, where v becomes 0.5.
            w.input().playScript(InputScript().atFrame(2, InputControl::ofAxis("Vertical"), 0.5f));
            break;
        case 2:
            w.input().setKey(Key::D, true);
            break;
        case 3:
            w.input().setPadButton(PadButton::South, true);
            break;
        case 4:
            w.input().setPadButton(PadButton::South, false);
            break;
        case 5:
            w.ui().pointerDown(0, 960.0f, 540.0f);
            break;
        case 6:
            // Let go two pixels right and one down from the press, still on the button, so it
            // counts as a click.
            w.ui().pointerUp(0, 962.0f, 541.0f);
            break;
        case 7:
            w.ui().setScreenSize(1280, 720);
            break;
        case 8:
            // D is still held, and a held key goes ahead of the pad stick, so h stays 1 in this
            // frame.
            w.input().setPadAxis(PadAxis::LeftX, -0.8f);
            break;
        case 10:
            w.input().releaseAll();
            break;
        default:
            break;
    }
}

float secondsOf(int f) {
    // Five lengths in turn: 0.011 s for frame 0, 0.0258 s for frame 4, then 0.011 s again for
    // frame 5. The result depends on f alone, so the recorder, the engine and the later check all
    // get exactly the same float.
    return 0.011f + 0.0037f * static_cast<float>(f % 5);
}

// The last input comes before frame 10, so frames 11 to 13 run with nothing new.
constexpr int kFrames = 14;

class JournalReplay : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "journal-replay-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ / "run.journal";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The recorded run: its frames' views and its end hash.
    std::uint64_t record(PlayedWorld& w) {
        // Taken before frame 0 is fed, so the first screen size reaches the journal as an event of
        // that frame.
        JournalStart start = JournalRecorder::startOf(w.engine);
        start.scene = "Test";
        JournalRecorder recorder(w.engine, file_, start);
        for (int f = 0; f < kFrames; ++f) {
            // The order matters: recorder.frame() files the calls made since the previous frame
            // under the one about to run, so feed() must come before it and the engine's frame
            // after it, with the same length.
            feed(w, f);
            recorder.frame(secondsOf(f));
            w.engine.frame(secondsOf(f));
        }
        return recorder.finish();
    }

    std::filesystem::path folder_, file_;
};

TEST_F(JournalReplay, TheReplaySeesWhatTheRecordingSawAndEndsInItsState) {
    PlayedWorld recorded;
    const std::uint64_t hash = record(recorded);
    // Without this, a press that missed the button in both runs would still compare equal and
    // prove nothing about pointers.
    ASSERT_EQ(recorded.clicks, 1) << "the button took the press";

    const Journal journal = readJournal(file_);
    EXPECT_EQ(journal.endHash, hash);
    ASSERT_EQ(journal.frames.size(), static_cast<std::size_t>(kFrames));
    PlayedWorld replayed;
    JournalPlayer player(replayed.engine, journal);
    // Must come before the first next(). feed() is never called on this world, so all its outside
    // input comes from the player.
    player.restoreStart();
    while (auto seconds = player.next()) replayed.engine.frame(*seconds);

    EXPECT_EQ(replayed.seen, recorded.seen);
    EXPECT_EQ(replayed.clicks, 1);
    EXPECT_EQ(stateHash(replayed.engine), hash);
    // Exact equality holds only if the same lengths were added up in the same order.
    EXPECT_EQ(replayed.engine.timeExact(), recorded.engine.timeExact());
}

TEST_F(JournalReplay, OnlyTheCallsMadeBetweenFramesAreKept) {
    PlayedWorld w;
    record(w);
    const Journal journal = readJournal(file_);
    std::map<JournalEvent::Kind, int> kinds;
    int screenSizes = 0;
    for (const JournalFrame& f : journal.frames)
        for (const JournalEvent& e : f.events) {
            ++kinds[e.kind];
            screenSizes += e.kind == JournalEvent::Kind::ScreenSize;
            EXPECT_FALSE(e.kind == JournalEvent::Kind::Key && e.code == static_cast<int>(Key::F))
                << "the game's own key call was recorded";
        }
    // The one key event is D, from before frame 2.
    EXPECT_EQ(kinds[JournalEvent::Kind::Key], 1);
    // A script is kept as the single call that started it, not as the values it goes on to
    // produce.
    EXPECT_EQ(kinds[JournalEvent::Kind::PlayScript], 1);
    EXPECT_EQ(kinds[JournalEvent::Kind::PointerDown], 1);
    // 1920 x 1080 before frame 0 and 1280 x 720 before frame 7.
    EXPECT_EQ(screenSizes, 2);
    for (int f = 0; f < kFrames; ++f)
        EXPECT_EQ(journal.frames[static_cast<std::size_t>(f)].seconds, secondsOf(f));
}

// Four calls give two events: 800 x 600 is kept from the first frame and dropped in the next two,
// then 1024 x 600 is kept because the width alone has changed.
TEST_F(JournalReplay, AScreenSizeGivenAgainIsKeptOnce) {
    PlayedWorld w;
    JournalRecorder recorder(w.engine, file_, JournalRecorder::startOf(w.engine));
    for (int f = 0; f < 3; ++f) {
        w.ui().setScreenSize(800, 600);
        recorder.frame(0.02f);
        w.engine.frame(0.02f);
    }
    w.ui().setScreenSize(1024, 600);
    recorder.frame(0.02f);
    w.engine.frame(0.02f);
    // The recorder is still alive when the file is read below, so finish() itself has to complete
    // the journal.
    recorder.finish();
    int sizes = 0;
    for (const JournalFrame& f : readJournal(file_).frames)
        for (const JournalEvent& e : f.events) sizes += e.kind == JournalEvent::Kind::ScreenSize;
    EXPECT_EQ(sizes, 2);
}

}  // namespace
}  // namespace engine
