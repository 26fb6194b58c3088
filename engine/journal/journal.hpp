#pragma once
// A journal: everything a run was given from outside, to play it again bit for bit. What the
// run started from (seed, scene, saved keys, the date...), then frame by frame the seconds the
// frame took and the input calls made before it, in the order they were made. The file form is
// in journal_file.hpp.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input_script.hpp"
#include "engine/platform/calendar.hpp"

namespace engine {

// A journal that cannot be read or written; the message is one line for the terminal.
class JournalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One input call made between two frames.
struct JournalEvent {
    enum class Kind : std::uint8_t {
        Key = 1,         // code: Key, on
        PadButton,       // code: PadButton, on
        PadAxis,         // code: PadAxis, x: value
        ReleaseAll,      //
        OnScreenLayer,   // on
        Touch,           //
        PlayScript,      // script
        StopScript,      //
        PointerDown,     // a: pointer id, x, y
        PointerMove,     // a: pointer id, x, y
        PointerUp,       // a: pointer id, x, y
        CancelPointers,  //
        ScreenSize,      // a: width, b: height
        SavedKey,        // name, a: value (set by the machine before the first frame)
        Quality,         // a: the graphics quality level (set from outside the game)
        Last = Quality
    };

    Kind kind = Kind::ReleaseAll;
    std::uint8_t code = 0;
    bool on = false;
    std::int32_t a = 0;
    std::int32_t b = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::string name;
    std::vector<InputScript::Step> script;

    friend bool operator==(const JournalEvent&, const JournalEvent&);
};

struct JournalFrame {
    // What the engine's frame was given (Engine::frame), as it was.
    float seconds = 0.0f;
    std::vector<JournalEvent> events;
};

// What a run started from.
struct JournalStart {
    std::string gameVersion;
    std::uint32_t seed = 0;
    // The build-list name of the scene the run started in.
    std::string scene;
    // The ad network switch as given on the command line; empty: the build's own.
    std::string ads;
    LocalDate date;
    // NetworkReachability, as a number.
    std::uint8_t reachability = 0;
    // The graphics quality level in force as the first scene was built.
    std::int32_t quality = 0;
    // Every saved key as the first scene was built, in key order.
    std::vector<std::pair<std::string, std::int32_t>> savedKeys;

    friend bool operator==(const JournalStart&, const JournalStart&) = default;
};

struct Journal {
    JournalStart start;
    std::vector<JournalFrame> frames;
    // The state hash the recorded run ended in.
    std::uint64_t endHash = 0;
};

}  // namespace engine
