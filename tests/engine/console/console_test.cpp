/*
 * Drives the text console one line at a time against a small loaded scene and checks both the
 * answer text and the state behind it. Each test gets a fresh fixture: the constructor loads the
 * scene, keeps a pointer to its Probe and opens a key store in a data folder, and run() passes a
 * line to the console. Accepted changes are read back from the component, the store or the engine,
 * so an answer that only echoes its input would fail. Refused lines are checked by comparing the
 * state before and after the whole batch.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/console/console.hpp"
#include "engine/journal/state_hash.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "scene_fixture.hpp"

namespace engine::test {
namespace {

// The raw string needs its x delimiter because the text itself contains a closing bracket followed
// by a quote, in Levels(9), which would end a plain raw string there. The tests lean on the
// details: Main Camera has a space in its path and no component, Lens is an inactive child, and
// onPoke is wired to Levels with 9.
const char* kScene = R"x(
[[node]]
path = "Target"
component = [{ type = "Image" }]

[[node]]
path = "Main Camera"

[[node]]
path = "Main Camera/Lens"
active = false
component = [{ type = "Image" }]

[[node]]
path = "P"

[[node.component]]
type = "Probe"
count = 3
onPoke = ["@P#Probe.Levels(9)"]
)x";

class ConsoleTest : public SceneFileTest {
  protected:
    // The default member initializers run before this body, so the console is built while the
    // engine has no PrefsStore yet; the service must be added before a test runs a key command.
    ConsoleTest() {
        nodes = loadSceneText(*scene, kScene, "console.toml");
        probe = &nodes.component<Probe>("P");
        engine.addService<PrefsStore>(PrefsStore::open(root / "data"));
    }

    std::string run(const std::string& line) { return console.run(line); }

    // Names the two keys the console knows and a step of 1/60 second for each frame it runs. A
    // name outside this list is refused, while a listed one that was never saved reads as 0.
    Console console{engine, {{"coins", "level"}, 1.0f / 60.0f}};
    LoadedNodes nodes;
    // Points into the loaded scene and owns nothing; valid as long as P and its Probe stay alive.
    Probe* probe = nullptr;
};

// What `set` takes is what the component then holds, and `get` reads it back in the file form.
TEST_F(ConsoleTest, SetFieldsAreWhatTheComponentHolds) {
    struct Case {
        // Field name, a space, then the value; the test puts "set @P#Probe." in front.
        const char* set;
        // Expected both at the end of the answer to set and as the whole answer to get.
        const char* get;
        std::function<bool(const Probe&)> holds;
    };
    // The file form can differ from what was typed: whole numbers in a vector come back as 3.0,
    // bare text comes back quoted, and inner quotes come back escaped. Bare text may hold spaces,
    // so the value runs to the end of the line.
    const Case cases[] = {
        {"count 7", "7", [](const Probe& p) { return p.count == 7; }},
        {"speed 2.5", "2.5", [](const Probe& p) { return p.speed == 2.5f; }},
        {"on true", "true", [](const Probe& p) { return p.on; }},
        {"label two words", "\"two words\"", [](const Probe& p) { return p.label == "two words"; }},
        {"label \"quoted \\\"x\\\"\"", "\"quoted \\\"x\\\"\"",
         [](const Probe& p) { return p.label == "quoted \"x\""; }},
        {"size [3, 4]", "[3.0, 4.0]", [](const Probe& p) { return p.size == Vec2(3, 4); }},
        {"tint [1, 0, 0]", "[1.0, 0.0, 0.0, 1.0]",
         [](const Probe& p) {
             // Three numbers were given; the fourth is filled in as 1.
             return p.tint == Color{1, 0, 0, 1};
         }},
        {"mood Angry", "\"Angry\"", [](const Probe& p) { return p.mood == Mood::Angry; }},
        {"target @Main Camera/Lens", "\"@Main Camera/Lens\"",
         [](const Probe& p) { return p.target && p.target->name() == "Lens"; }},
        {"picture \"@Target#Image\"", "\"@Target#Image\"",
         [](const Probe& p) { return p.picture && p.picture->gameObject().name() == "Target"; }},
        {"steps [1, 2, 3]", "[1, 2, 3]",
         [](const Probe& p) {
             return p.steps == std::vector<int>{1, 2, 3};
         }},
        {"clip roar", "\"roar\"", [](const Probe& p) { return p.clip && p.clip->name == "roar"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // The field is the text before the first space: "count 7" gives "count", and the expected
        // answer is then "ok: @P#Probe.count = 7".
        const std::string field = std::string(c.set).substr(0, std::string(c.set).find(' '));
        const std::string answer = run(std::string("set @P#Probe.") + c.set);
        EXPECT_EQ(answer, "ok: @P#Probe." + field + " = " + c.get);
        EXPECT_TRUE(c.holds(*probe));
        // Without '#Type' the first component with the field answers.
        EXPECT_EQ(run("get @P." + field), c.get);
    }
}

// Every refusal answers one "error: ..." line and leaves the scene, the keys and the time scale
// as they were.
TEST_F(ConsoleTest, RefusedCommandsChangeNothing) {
    struct Case {
        const char* command;
        // Only a part of the message, so the rest of the wording may change without breaking the
        // test.
        const char* says;
    };
    // The rows share one fixture and run in order, so none may depend on an earlier row having
    // worked. 99999999999 does not fit a 32-bit int and is refused in the same words as text or a
    // missing value.
    const Case cases[] = {
        {"get @Nobody#Probe.count", "no object 'Nobody'"},
        {"get @P#Nothing.count", "unknown component type 'Nothing'"},
        {"get @P#Image.count", "Image has no field 'count'"},
        {"get @Target#Probe.count", "'Target' has no Probe component with a field"},
        {"get @P#Probe.nothing", "Probe has no field 'nothing'"},
        {"get @P.nothing", "component with a field 'nothing'"},
        {"get P#Probe", "names no field"},
        {"get", "get needs"},
        {"set @P#Probe.count", "count needs a value"},
        {"set @P#Probe", "set needs"},
        {"set @P#Probe.count seven", "cannot read 'seven'"},
        {"set @P#Probe.count 1.5", "expected an integer"},
        {"set @P#Probe.count 1 2", "cannot read"},
        {"set @P#Probe.speed 1e12", "speed must be between"},
        {"set @P#Probe.on yes", "cannot read 'yes'"},
        {"set @P#Probe.mood Sleepy", "'Sleepy' is not one of Calm, Angry"},
        {"set @P#Probe.target @Nobody", "no object 'Nobody'"},
        {"set @P#Probe.picture @Main Camera", "has no component that fits picture"},
        {"set @P#Probe.clip growl", "AudioClip named 'growl'"},
        {"set @P#Probe.onPoke [\"@P#Probe.Fly()\"]", "method 'Fly'"},
        {"set @P#Probe.onPoke [\"@P#Probe.Poke()\", \"@Nobody.Poke()\"]", "no object 'Nobody'"},
        {"set @P#Probe.onPoke 3", "expected a list of calls"},
        {"set @P#Probe.steps 4", "expected a list"},
        {"call @P#Probe.Fly()", "Probe has no method 'Fly'"},
        {"call @P.Fly()", "with a method 'Fly'"},
        {"call @P#Probe.Levels(x)", "takes an int, not 'x'"},
        {"call @P#Probe.Poke(3)", "takes no argument"},
        {"call @P#Probe.Levels", "does not end with ')'"},
        {"call", "call needs"},
        {"key get gems", "no saved key 'gems'"},
        {"key set coins many", "needs a whole number"},
        {"key set coins 99999999999", "needs a whole number"},
        {"key set coins", "needs a whole number"},
        {"key drop coins", "key get NAME"},
        {"key get", "needs a key name"},
        {"timescale -1", "timescale needs a number from 0 to 100"},
        {"timescale fast", "timescale needs"},
        {"timescale nan", "timescale needs"},
        {"scene 99", "no scene '99'"},
        {"scene Nowhere", "no scene 'Nowhere'"},
        {"frames 0", "frames needs a whole number"},
        {"frames ten", "frames needs"},
        {"tree Nobody", "no object 'Nobody'"},
        {"hash now", "hash takes nothing"},
        {"quit now", "quit takes nothing"},
        {"dance", "unknown command 'dance'"},
    };
    // A value other than the default 0, so a refused key command that wrote or removed coins would
    // show.
    PrefsStore& store = engine.require<PrefsStore>();
    store.setInt("coins", 5);
    const std::string before = writeScene(*scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string answer = run(c.command);
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(answer.rfind("error: ", 0), 0u) << answer;
        EXPECT_NE(answer.find(c.says), std::string::npos) << answer;
        EXPECT_EQ(answer.find('\n'), std::string::npos) << answer;
    }
    // These checks come after the loop, so a failure here means some row changed the state but
    // does not tell which one.
    EXPECT_EQ(writeScene(*scene), before);
    EXPECT_EQ(store.getInt("coins"), 5);
    EXPECT_EQ(engine.timeScale(), 1.0f);
    EXPECT_EQ(&engine.activeScene(), scene);
    EXPECT_EQ(engine.frameCount(), 0u);
    EXPECT_FALSE(console.quitAsked());
    // An empty line and a note line are not errors: both give an empty answer.
    EXPECT_EQ(run(""), "");
    EXPECT_EQ(run("# a note"), "");
}

// A method called by name does what the event wired to it in the file does.
TEST_F(ConsoleTest, CallsRunTheMethodAsAnEventDoes) {
    EXPECT_EQ(run("call @P#Probe.Poke()"), "ok: called @P#Probe.Poke");
    EXPECT_EQ(probe->pokes, 1);
    // The file wires onPoke to Levels with 9, so invoking it sets level, not pokes.
    probe->onPoke.invoke();
    EXPECT_EQ(probe->level, 9);
    // Cleared so that the 9 below can come only from the console's call.
    probe->level = 0;
    // No type is given here, yet the answer names the Probe that was found to have the method.
    EXPECT_EQ(run("call @P.Levels(9)"), "ok: called @P#Probe.Levels");
    EXPECT_EQ(probe->level, 9);
    EXPECT_EQ(run("call @P#Probe.Scale(0.5)"), "ok: called @P#Probe.Scale");
    EXPECT_EQ(probe->scale, 0.5f);
    EXPECT_EQ(run("call @P#Probe.Say(\"hi there\")"), "ok: called @P#Probe.Say");
    EXPECT_EQ(probe->said, "hi there");
}

// An event's calls set from the console replace the file's; a listener added in code stays.
TEST_F(ConsoleTest, AnEventsCallsAreReplacedAndItsCodeListenersKept) {
    int heard = 0;
    probe->onPoke.addListener([&] { ++heard; });
    EXPECT_EQ(run("set @P#Probe.onPoke [\"@P#Probe.Levels(3)\", \"@P#Probe.Poke()\"]"),
              "ok: @P#Probe.onPoke = [\"@P#Probe.Levels(3)\", \"@P#Probe.Poke()\"]  # 1 "
              "listener(s) wired in code");
    probe->onPoke.invoke();
    // 3 and not 9: the call from the file is gone, and both new calls ran.
    EXPECT_EQ(probe->level, 3);
    EXPECT_EQ(probe->pokes, 1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(run("set @P#Probe.onPoke []"),
              "ok: @P#Probe.onPoke = []  # 1 listener(s) wired in code");
    probe->onPoke.invoke();
    // Still 1 after a second invoke, since the empty list removed Poke, while the code listener
    // was heard again.
    EXPECT_EQ(probe->pokes, 1);
    EXPECT_EQ(heard, 2);
}

// A key set is in the store at once and still there when the folder is opened again; a reset
// key reads as absent.
TEST_F(ConsoleTest, KeysGoThroughTheStoreAndSurvive) {
    EXPECT_EQ(run("key get coins"), "coins = 0 (not saved)");
    EXPECT_EQ(run("key set coins 250"), "ok: coins = 250");
    EXPECT_EQ(run("key set level -3"), "ok: level = -3");
    EXPECT_EQ(run("key get coins"), "coins = 250");
    EXPECT_EQ(run("key reset level"), "ok: level removed (reads 0)");
    EXPECT_EQ(run("key get level"), "level = 0 (not saved)");
    // The service goes first, so the store opened next has to read its values from the folder and
    // not from the one the console wrote to.
    engine.removeService<PrefsStore>();
    PrefsStore reopened = PrefsStore::open(root / "data");
    EXPECT_EQ(reopened.getInt("coins"), 250);
    EXPECT_FALSE(reopened.hasKey("level"));
}

// A line gives the parent, a colon, then its children: "+1" counts an object's own children,
// "(off)" marks an inactive one and "#" precedes a component type. The object asked for is shown
// by its path, its children by name alone, and the leading @ may be left out.
TEST_F(ConsoleTest, TreeListsChildrenWithFlagsAndTypes) {
    EXPECT_EQ(run("tree"), "Test: Target #Image; Main Camera +1; P #Probe");
    EXPECT_EQ(run("tree Main Camera"), "Main Camera +1: Lens (off) #Image");
    EXPECT_EQ(run("tree @Main Camera/Lens"), "Main Camera/Lens (off) #Image: nothing");
}

TEST_F(ConsoleTest, TimeScaleFramesSceneHashAndQuit) {
    EXPECT_EQ(run("timescale 0.5"), "ok: time scale 0.5");
    EXPECT_EQ(engine.timeScale(), 0.5f);
    EXPECT_EQ(run("frames 30"), "ok: frame 30, scene Test, time scale 0.5");
    // 30 frames of 1/60 second are 0.5 seconds, halved by the time scale to 0.25.
    EXPECT_NEAR(engine.time(), 0.25, 1e-4);

    // Scenes can be picked by number or by name, and "other" finds "Other" whatever the case.
    // Broken throws while it is being built, which must come back as an error answer and leave
    // Other active.
    engine.sceneList().add(7, "Other", [](Scene& s) { s.createObject("Marker"); });
    engine.sceneList().add(8, "Broken", [](Scene&) { throw std::runtime_error("no ground"); });
    EXPECT_EQ(run("scene other"), "ok: scene 7 Other");
    EXPECT_EQ(engine.activeScene().name(), "Other");
    EXPECT_EQ(run("tree"), "Other: Marker");
    EXPECT_NE(run("scene 8").find("error: the scene 'Broken' failed to build"), std::string::npos);
    EXPECT_EQ(engine.activeScene().name(), "Other");

    // The hash a recorded run ends with; it moves with what the console changes.
    const std::string hash = run("hash");
    EXPECT_EQ(hash, stateHashLine(stateHash(engine)));
    engine.activeScene().rootObjects().front()->setActive(false);
    EXPECT_NE(run("hash"), hash);

    // A host that runs its own frames.
    Console window(engine, {{}, std::nullopt});
    // Without a frame step this console cannot advance the engine, so it refuses even a valid
    // count.
    EXPECT_NE(window.run("frames 1").find("error: frames"), std::string::npos);
    EXPECT_EQ(window.run("quit"), "bye");
    EXPECT_TRUE(window.quitAsked());
}

}  // namespace
}  // namespace engine::test
