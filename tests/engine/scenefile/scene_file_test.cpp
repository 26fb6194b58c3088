/*
 * Feeds scene and prefab text to the loader and checks the objects that come out, or the error
 * when the text is bad. Good input is in several tests also written back, loaded into a second
 * scene and compared with the first, so the reader and the writer check each other. Text given
 * directly goes with a made-up file name that errors quote, while tests of real files write them
 * first, because those loaders read by path. Failed loads are turned into values by `errorOf`, so
 * that file, line and message can be checked apart. A load that fails must leave the scene's
 * object count unchanged.
 */
#include <unistd.h>

#include "scene_compare.hpp"
#include "scene_fixture.hpp"

namespace engine::test {
namespace {

// Target has only an Image, while its child has an Image and a Probe. References can therefore be
// tested by node, by named component and by whichever component fits.
const char* kTarget = R"x(
[[node]]
path = "Target"
component = [{ type = "Image" }]

[[node]]
path = "Target/Child"
component = [{ type = "Image" }, { type = "Probe" }]
)x";

// Appends a root node P whose Probe takes the given lines as its fields. They come last, under
// their own `[[node.component]]` header, so a caller can pass several fields separated by
// newlines.
std::string withProbe(const std::string& fields) {
    return std::string(kTarget) +
           "\n[[node]]\npath = \"P\"\n\n[[node.component]]\ntype = \"Probe\"\n" + fields + "\n";
}

// Works on the result of any load whose text came from `withProbe`, including the same scene after
// it was written and read again.
Probe& probeOf(const LoadedNodes& nodes) {
    return nodes.component<Probe>("P");
}

// The error a load throws; a failure (and an empty error) when it loads.
template <class Load>
SceneFileError errorOf(Load&& load) {
    // Only `SceneFileError` is caught here. An exception of another type leaves the helper and
    // gtest reports it as a failure of the test.
    try {
        load();
    } catch (const SceneFileError& e) {
        // Returns a copy, since the caught object does not outlive the handler.
        return e;
    }
    // Not fatal, so a caller in a loop goes on with its next case. The return below gives it an
    // error whose checks can still run.
    ADD_FAILURE() << "loaded";
    return SceneFileError("", 0, "");
}

// Each field kind: read from the file, then written back and read again to the same objects.
TEST_F(SceneFileTest, EveryFieldKindIsReadAndWrittenBack) {
    // `fields` goes into P's Probe, and `check` runs once after each of the two loads. It gets
    // that load's own nodes, because a reference read into the second scene must point at an
    // object of the second scene, not the first.
    struct Case {
        const char* fields;
        std::function<bool(const Probe&, const LoadedNodes&)> check;
    };
    const Case cases[] = {
        {"count = 7", [](const Probe& p, auto&) { return p.count == 7; }},
        {"speed = 2.5", [](const Probe& p, auto&) { return p.speed == 2.5f; }},
        {"speed = 3", [](const Probe& p, auto&) { return p.speed == 3.0f; }},
        {"on = true", [](const Probe& p, auto&) { return p.on; }},
        {"label = \"say \\\"hi\\\"\\n\"",
         [](const Probe& p, auto&) { return p.label == "say \"hi\"\n"; }},
        {"label = 'termin\u00e9 \u03e9'  # caf\u00e9 \u03e9\nwords = [\"\"\"\u03e9\"\"\"]",
         [](const Probe& p, auto&) { return p.label == "termin\u00e9 \u03e9"; }},
        {"size = [3, 4.5]", [](const Probe& p, auto&) { return p.size == Vec2(3, 4.5f); }},
        {"offset = [1, 2, 3]", [](const Probe& p, auto&) { return p.offset == Vec3(1, 2, 3); }},
        {"tint = [0.5, 0.25, 1]",
         [](const Probe& p, auto&) {
             // Three numbers are enough for a color; alpha is then 1. The next case gives four,
             // with an alpha of 0.5 that has to survive the round trip.
             return p.tint == Color{0.5f, 0.25f, 1, 1};
         }},
        {"tint = [0, 0, 0, 0.5]",
         [](const Probe& p, auto&) {
             return p.tint == Color{0, 0, 0, 0.5f};
         }},
        {"mood = \"Angry\"", [](const Probe& p, auto&) { return p.mood == Mood::Angry; }},
        {"target = \"@Target/Child\"",
         [](const Probe& p, const LoadedNodes& n) {
             return p.target.get() == &n.at("Target/Child");
         }},
        {"target = \"\"", [](const Probe& p, auto&) { return !p.target; }},
        {"picture = \"@Target#Image\"",
         [](const Probe& p, const LoadedNodes& n) {
             // The part after '#' names the component type, so the field holds the Image itself
             // and not its node.
             return p.picture.get() == n.at("Target").getComponent<Image>();
         }},
        {"picture = \"@Target/Child\"",
         [](const Probe& p, const LoadedNodes& n) {
             // Without a '#' part, the component is chosen by the type of the field. Child has an
             // Image and a Probe, and only the Image fits.
             return p.picture.get() == n.at("Target/Child").getComponent<Image>();
         }},
        {"spawn = \"Crate\"", [](const Probe& p, auto&) { return p.spawn.name == "Crate"; }},
        {"clip = \"roar\"", [](const Probe& p, auto&) { return p.clip && p.clip->name == "roar"; }},
        {"steps = [1, 2, 3]",
         [](const Probe& p, auto&) {
             // Lists are compared whole, so both order and length must survive being written.
             return p.steps == std::vector<int>{1, 2, 3};
         }},
        {"weights = [0.5, 2]",
         [](const Probe& p, auto&) {
             return p.weights == std::vector<float>{0.5f, 2};
         }},
        {"words = [\"a\", \"b c\"]",
         [](const Probe& p, auto&) {
             return p.words == std::vector<std::string>{"a", "b c"};
         }},
        {"targets = [\"@Target\", \"@Target/Child\"]",
         [](const Probe& p, const LoadedNodes& n) {
             // The size is tested first; otherwise a short list would be indexed past its end.
             return p.targets.size() == 2 && p.targets[0].get() == &n.at("Target") &&
                    p.targets[1].get() == &n.at("Target/Child");
         }},
        {"pictures = [\"@Target#Image\"]",
         [](const Probe& p, const LoadedNodes& n) {
             return p.pictures.size() == 1 &&
                    p.pictures[0].get() == n.at("Target").getComponent<Image>();
         }},
        {"moods = [\"Angry\", \"Calm\"]",
         [](const Probe& p, auto&) {
             return p.moods == std::vector<Mood>{Mood::Angry, Mood::Calm};
         }},
        {"enabled = false", [](const Probe& p, auto&) { return !p.enabled(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Two new scenes for each case, because every case creates the same root names, Target and
        // P, and siblings may not share a name.
        Scene& first = engine.createEmptyScene("First");
        const LoadedNodes nodes = loadSceneText(first, withProbe(c.fields), "probe.toml");
        EXPECT_TRUE(c.check(probeOf(nodes), nodes));
        const std::string written = writeScene(first);
        Scene& second = engine.createEmptyScene("Second");
        const LoadedNodes again = loadSceneText(second, written, "written.toml");
        EXPECT_TRUE(c.check(probeOf(again), again)) << written;
        EXPECT_EQ(sceneDifferences(first, second), "") << written;
        // Writing what was read from written text must give the same text again. This catches
        // output that drifts at each pass, such as a changed order or number format, even where
        // the objects compare equal.
        EXPECT_EQ(writeScene(second), written);
    }
}

TEST_F(SceneFileTest, NodesKeepPathsFlagsPosesAndRects) {
    // The three nodes form one chain, Canvas, Panel, Fill, each listed after its parent. Between
    // them they use the flags, the pose keys and both short forms of a rect.
    const LoadedNodes nodes = loadSceneText(*scene, R"x(
[[node]]
path = "Canvas"
tag = "UI"
layer = 5
component = [{ type = "Canvas" }]

[[node]]
path = "Canvas/Panel"
active = false
position = [10, -20]
scale = [2, 2]
rect = { anchor = [1, 0], size = [300, 100] }

[[node]]
path = "Canvas/Panel/Fill"
rotation = [0, 90, 0]
rect = { stretch = 4 }
)x",
                                            "ui.toml");
    GameObject& panel = nodes.at("Canvas/Panel");
    EXPECT_EQ(nodes.at("Canvas").tag(), "UI");
    EXPECT_EQ(nodes.at("Canvas").layer(), 5);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(panel.transform().parent(), &nodes.at("Canvas").transform());
    // Two numbers leave z at its neutral value, which is 0 for a position and 1 for a scale.
    EXPECT_EQ(panel.transform().localPosition(), Vec3(10, -20, 0));
    EXPECT_EQ(panel.transform().localScale(), Vec3(2, 2, 1));
    const auto* rt = panel.getComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    // A single `anchor` sets the pivot as well as the anchors, so the panel sits with its own
    // lower right corner on that corner of its parent.
    EXPECT_EQ(rt->anchorMin, Vec2(1, 0));
    EXPECT_EQ(rt->pivot, Vec2(1, 0));
    EXPECT_EQ(rt->sizeDelta, Vec2(300, 100));
    const auto* fill = nodes.at("Canvas/Panel/Fill").getComponent<RectTransform>();
    EXPECT_EQ(fill->anchorMax, Vec2(1, 1));
    // `stretch = 4` spans the parent and keeps 4 units free on every side. The size is relative to
    // the parent, so each axis gets -(4 + 4) = -8.
    EXPECT_EQ(fill->sizeDelta, Vec2(-8, -8));
    // The angle is compared with a small tolerance, since rotations are not sure to come back as
    // the exact number.
    EXPECT_NEAR(nodes.at("Canvas/Panel/Fill").transform().localEulerAngles().y, 90.0f, 1e-3f);

    // Written and read again: the same nodes with the same flags, tags, layers and poses.
    const std::string written = writeScene(*scene);
    Scene& copy = engine.createEmptyScene("Copy");
    const LoadedNodes again = loadSceneText(copy, written, "written.toml");
    // The direct checks after this one would hold even if `sceneDifferences` overlooked tags,
    // layers or the active flag.
    EXPECT_EQ(sceneDifferences(*scene, copy), "") << written;
    EXPECT_EQ(again.at("Canvas").tag(), "UI");
    EXPECT_EQ(again.at("Canvas").layer(), 5);
    EXPECT_FALSE(again.at("Canvas/Panel").activeSelf());
    EXPECT_EQ(writeScene(copy), written);
}

TEST_F(SceneFileTest, EventsCallMethodsByNameWithTheirArguments) {
    // The calls cover the accepted spellings: with and without '@', and with and without the
    // component type. The argument of `Say` holds parentheses and a dot inside its quotes, so the
    // call cannot be split at the first '(' or at the last '.'.
    const LoadedNodes nodes = loadSceneText(*scene, withProbe(R"x(onPoke = [
    "@Target/Child#Probe.Poke()",
    "Target/Child.Levels(4)",
    "@Target/Child#Probe.Scale(2.5)",
    "@Target/Child#Probe.Scale(3)",
    "@Target/Child.Say(\"a (b). c\")",
])x"),
                                            "events.toml");
    Probe& p = probeOf(nodes);
    Probe& child = *nodes.at("Target/Child").getComponent<Probe>();
    // All five listeners run in this one call. `Scale` is called with 2.5 and then with 3, so a
    // final 3 shows that they run in the order of the file, and that an integer is accepted where
    // a float is taken.
    p.onPoke.invoke();
    EXPECT_EQ(child.pokes, 1);
    EXPECT_EQ(child.level, 4);
    EXPECT_EQ(child.scale, 3.0f);
    EXPECT_EQ(child.said, "a (b). c");

    const std::string written = writeScene(*scene);
    // Checked before a listener is added in code. At this point every listener came from the file,
    // so the writer has no reason to leave a note.
    EXPECT_EQ(written.find("wired in code"), std::string::npos) << written;
    Scene& copy = engine.createEmptyScene("Copy");
    const LoadedNodes again = loadSceneText(copy, written, "written.toml");
    EXPECT_EQ(sceneDifferences(*scene, copy), "") << written;
    // A listener wired in code cannot be written: the text says so, and the tree differs.
    p.onPoke.addListener([] {});
    const std::string withCode = writeScene(*scene);
    EXPECT_NE(withCode.find("# onPoke: 1 listener(s) wired in code"), std::string::npos)
        << withCode;
    // The copy was loaded before the extra listener was added, so the two trees now differ by
    // exactly that one.
    EXPECT_NE(sceneDifferences(*scene, copy), "");
    // The nodes come from `again`, so the calls start at the copy's Probe and must land on the
    // copy's child. The scene they were written from is not involved.
    again.component<Probe>("P").onPoke.invoke();
    EXPECT_EQ(again.at("Target/Child").getComponent<Probe>()->said, "a (b). c");
    EXPECT_EQ(again.at("Target/Child").getComponent<Probe>()->level, 4);
}

TEST_F(SceneFileTest, ButtonsWiredInAFileCallWhenClicked) {
    // The card calls a method on its parent, so the name has to be resolved outside the node that
    // holds the event.
    const LoadedNodes nodes = loadSceneText(*scene, R"x(
[[node]]
path = "Menu"
component = [{ type = "Probe" }]

[[node]]
path = "Menu/Card"
component = [{ type = "Button", onClick = ["@Menu#Probe.Levels(4)"] }]
)x",
                                            "menu.toml");
    // The listener has run by the time `click` returns; no frame is stepped before the level is
    // read.
    EXPECT_TRUE(nodes.component<Button>("Menu/Card").click());
    EXPECT_EQ(nodes.component<Probe>("Menu").level, 4);
}

TEST_F(SceneFileTest, AButtonWiredToClickItselfIsCutNotACrash) {
    // The only listener of the button clicks the same button, so each click would start another
    // without end.
    const LoadedNodes nodes = loadSceneText(
        *scene,
        "[[node]]\npath = \"A\"\ncomponent = [{ type = \"Button\", onClick = [\"@A.click()\"] }]\n",
        "loop.toml");
    // Capturing starts before the click, because the message is logged during it. One click has to
    // give one message, not one for each level of the loop.
    LogCapture log;
    nodes.component<Button>("A").click();
    EXPECT_EQ(log.count("call loop"), 1);
}

TEST_F(SceneFileTest, FieldsAreSetBeforeAwakeInARunningScene) {
    // One plain value and one reference. The reference is the harder half: Target's object has to
    // exist and be linked before the Probe wakes.
    const LoadedNodes nodes =
        loadSceneText(*scene, withProbe("count = 3\ntarget = \"@Target\""), "awake.toml");
    // No frame is stepped after the load, so the load itself must have woken the component.
    EXPECT_TRUE(probeOf(nodes).isAwake());
    EXPECT_TRUE(probeOf(nodes).fieldsSeenAtAwake);
}

TEST_F(SceneFileTest, ReferencesFindObjectsAlreadyInTheScene) {
    // Holder is made in code and has no entry in the text below. The loader has to find it in the
    // scene in three roles: as a parent, as a field's target and as the receiver of a call.
    GameObject& holder = scene->createObject("Holder");
    holder.addComponent<Probe>();
    const LoadedNodes nodes = loadSceneText(*scene, R"x(
[[node]]
path = "Holder/Added"
component = [{ type = "Probe", target = "@Holder", onPoke = ["@Holder.Poke()"] }]
)x",
                                            "added.toml");
    Probe& p = nodes.component<Probe>("Holder/Added");
    EXPECT_EQ(p.target.get(), &holder);
    EXPECT_EQ(nodes.at("Holder/Added").transform().parent(), &holder.transform());
    p.onPoke.invoke();
    EXPECT_EQ(holder.getComponent<Probe>()->pokes, 1);
}

TEST_F(SceneFileTest, APrefabFileIsInstantiatedLikeACodeBuiltOne) {
    // The root points at its own child, which is the part that goes wrong if instances share
    // references.
    writeFile("prefabs/crate.toml", R"x(
[[node]]
path = "Crate"
position = [0, 1, 0]
component = [{ type = "Probe", count = 2, target = "@Crate/Lid" }]

[[node]]
path = "Crate/Lid"
)x");
    const Prefab prefab = loadPrefabFile(engine, "prefabs/crate.toml");
    // One instance is given a place and the other is not, so that both forms of `instantiate` are
    // covered.
    GameObject& a = engine.instantiate(prefab, Vec3(5, 0, 0), Quat(1, 0, 0, 0));
    GameObject& b = engine.instantiate(prefab);
    for (GameObject* o : {&a, &b}) {
        Probe* p = o->getComponent<Probe>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->count, 2);
        // Lid is the only child, so index 0 is this instance's own lid. With two instances made
        // from one prefab, a reference that was not redirected would be wrong on at least one of
        // them.
        EXPECT_EQ(p->target.get(), &o->transform().getChild(0)->gameObject()) << "its own lid";
        EXPECT_TRUE(p->isAwake());
    }
    // The given place replaces the root's position and is not added to it: the result is (5, 0,
    // 0), not (5, 1, 0). The instance made without a place keeps the file's (0, 1, 0).
    EXPECT_EQ(a.transform().position(), Vec3(5, 0, 0));
    EXPECT_EQ(b.transform().position(), Vec3(0, 1, 0));

    // A prefab field can name a prefab file.
    const LoadedNodes nodes =
        loadSceneText(*scene, withProbe("spawn = \"prefabs/crate.toml\""), "spawner.toml");
    // The field holds a prefab that is ready to use, although the text gave only a path. The
    // instance is named after the root in that file.
    GameObject& c = engine.instantiate(probeOf(nodes).spawn);
    EXPECT_EQ(c.name(), "Crate");
}

TEST_F(SceneFileTest, TheWriterDumpsASubtreeAsAPrefab) {
    const LoadedNodes nodes =
        loadSceneText(*scene, withProbe("target = \"@Target/Child\""), "t.toml");
    // P points into this subtree but is not part of it, so it must not appear in the text. The
    // text has a single root, as a prefab requires.
    const std::string text = writeSubtree(nodes.at("Target"));
    const Prefab prefab = loadPrefabText(engine, text, "target.toml");
    GameObject& copy = engine.instantiate(prefab);
    EXPECT_EQ(copy.name(), "Target");
    EXPECT_NE(copy.transform().find("Child"), nullptr);
    // Compares the instance with the live tree it was written from, which covers the writer, the
    // prefab reader and `instantiate` in one step.
    EXPECT_EQ(treeDifferences(nodes.at("Target"), copy), "") << text;
}

// Every bad file names the file and the line, and the scene keeps what it had.
TEST_F(SceneFileTest, BadFilesFailWithTheFileAndLine) {
    // `line` counts from 1 in the text as given, and `message` is a part of the error without its
    // file and line. A mistake in a key is placed at that key, a second node of the same name at
    // its `path`, and a missing path at the header of its node.
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Buton\" }]", 3,
         "unknown component type 'Buton'"},
        {"[[node]]\npath = \"A\"\n\n[[node.component]]\ntype = \"Probe\"\ncont = 1", 6,
         "Probe has no field 'cont'"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", count = \"x\" }]", 3,
         "count: expected an integer"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", count = 1.5 }]", 3,
         "count: expected an integer"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", size = [1] }]", 3,
         "size: expected 2 numbers"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", mood = \"Sad\" }]", 3,
         "'Sad' is not one of Calm, Angry"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", target = \"@B\" }]", 3,
         "no node 'B'"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", target = \"B\" }]", 3,
         "starts with '@'"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", picture = \"@A\" }]", 3,
         "has no component that fits picture"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", picture = \"@A#Button\" }]", 3,
         "has no Button component that fits picture"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", onPoke = [\"@A.Pook()\"] }]", 3,
         "has no component with a method 'Pook'"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", onPoke = [\"@A.Levels()\"] }]",
         3, "Probe.Levels takes an int"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", onPoke = [\"@A.Levels(x)\"] }]",
         3, "takes an int, not 'x'"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", onPoke = [\"@A.Poke(1)\"] }]", 3,
         "takes no argument"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", onPoke = [\"@A.Poke\"] }]", 3,
         "does not end with ')'"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", clip = \"meow\" }]", 3,
         "no engine::AudioClip named 'meow'"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", spawn = \"Barrel\" }]", 3,
         "no prefab named 'Barrel'"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", spawn = \"prefabs/none.toml\" "
         "}]",
         3, "missing file 'prefabs/none.toml'"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ type = \"Probe\", spawn = \"../x.toml\" }]", 3,
         "is not a path inside the content folder"},
        {"[[node]]\npath = \"A\"\n\n[[node]]\npath = \"A\"", 5,
         "duplicate name 'A' among siblings"},
        {"[[node]]\npath = \"A/B\"", 2, "node 'A/B' has no parent"},
        {"[[node]]\npath = \"A//B\"", 2, "has an empty name"},
        {"[[node]]\npath = \"A#1\"", 2, "may not hold '#' or '@'"},
        {"[[node]]\npath = \"A\"\nlayer = 40", 3, "layer must be 0 to 31"},
        {"[[node]]\npath = \"A\"\nactive = 1", 3, "active must be true or false"},
        {"[[node]]\npath = \"A\"\ncolour = 1", 3, "a node has no key 'colour'"},
        {"[[node]]\npath = \"A\"\nrect = { anchors = [0, 0] }", 3, "rect has no key 'anchors'"},
        {"[[node]]\npath = \"A\"\ncomponent = [{ count = 1 }]", 3, "a component needs a type"},
        {"[[node]]\nactive = true", 1, "a node needs a path"},
        {"[[nodes]]\npath = \"A\"", 1, "unknown key 'nodes'"},
        {"[[node]]\npath = \"A\"\nposition = [1, 2", 3, ""},
        {"\n\n[[node]]\npath = 'A'\npath = 'B'", 5, ""},
        {"[[node]]\npath = \"A\"\n\xcf\xa9 = 1", 3, ""},
        {"[[node]]\npath = 1\">\xce\xa2", 2, ""},
    };
    // An object the files do not mention, to show that failed loads neither remove nor replace
    // what was there before.
    GameObject& keep = scene->createObject("Keep");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::size_t before = scene->objects().size();
        const SceneFileError e = errorOf([&] { loadSceneText(*scene, c.text, "bad.toml"); });
        // File, line and message are checked apart first. The full text is then required to be
        // built from them.
        EXPECT_EQ(e.file(), "bad.toml");
        EXPECT_EQ(e.line(), c.line) << e.what();
        EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
        // `rfind` with start position 0 can only match at the very beginning, so this asks whether
        // the text starts with, for example, "bad.toml:3: ".
        EXPECT_EQ(std::string(e.what()).rfind("bad.toml:" + std::to_string(c.line) + ": ", 0), 0u);
        EXPECT_EQ(scene->objects().size(), before) << "nothing is made from a bad file";
    }
    // Compares the address, so an object of the same name made by one of the loads would not pass.
    EXPECT_EQ(scene->find("Keep"), &keep);
}

// Numbers outside a field's limits (sizes from 0 up to a bound, finite numbers everywhere) are
// refused with the range, rather than loading a part that vanishes.
TEST_F(SceneFileTest, NumbersOutsideAFieldsLimitsAreRefused) {
    // `node` is the single line that follows the path, and `message` names the field together with
    // the range it allows.
    struct Case {
        std::string node;
        const char* message;
    };
    // The limits of a size depend on each axis. Where the anchors coincide it is a real size from
    // 0 to 100000; where they are apart it is a difference to the parent and may be negative. With
    // anchors from [0, 0] to [1, 0] and size [-20, -1], x is stretched and passes, y is not and is
    // refused with this message.
    const char* rectSize = "rect.size must be between 0 and 100000";
    // Starts with a space because the field's name stands before it. These bounds apply to fields
    // that set none of their own. They also stop 1e308, which is finite as a double but far beyond
    // what a float can hold.
    const char* anyFloat = " must be between -1000000000 and 1000000000";
    const Case cases[] = {
        {"rect = { anchor = [0, 0], size = [1e308, 320] }", rectSize},
        {"rect = { anchor = [0, 0], size = [inf, 320] }", rectSize},
        {"rect = { anchor = [0, 0], size = [320, nan] }", rectSize},
        {"rect = { anchor = [0, 0], size = [-320, 320] }", rectSize},
        {"rect = { anchor = [0, 0], size = [100001, 320] }", rectSize},
        {"rect = { anchorMin = [0, 0], anchorMax = [1, 1], size = [-1e6, 0] }",
         "rect.size must be between -100000 and 100000 along a stretched side"},
        {"rect = { anchorMin = [0, 0], anchorMax = [1, 0], size = [-20, -1] }", rectSize},
        {"rect = { stretch = -inf }", "rect.stretch must be between -100000 and 100000"},
        {"rect = { anchor = [nan, 0] }", "rect.anchor must be between"},
        {"component = [{ type = \"Text\", fontSize = 1e9 }]",
         "fontSize must be between 0 and 1000"},
        {"component = [{ type = \"Text\", fontSize = -1 }]", "fontSize must be between 0 and 1000"},
        {"component = [{ type = \"Image\", fillAmount = 2 }]",
         "fillAmount must be between 0 and 1"},
        {"component = [{ type = \"Image\", color = [1, 1, nan] }]",
         "color must be between 0 and 1"},
        {"component = [{ type = \"Probe\", speed = inf }]", anyFloat},
        {"component = [{ type = \"Probe\", speed = 1e308 }]", anyFloat},
        {"component = [{ type = \"Probe\", offset = [0, nan, 0] }]", anyFloat},
        {"component = [{ type = \"Probe\", weights = [1, -inf] }]", anyFloat},
        {"position = [0, 1e308]", "position must be between"},
        {"rotation = [0, nan, 0]", "rotation must be between"},
        {"scale = [inf, 1, 1]", "scale must be between"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        const std::string text = "[[node]]\npath = \"A\"\n" + c.node;
        const SceneFileError e = errorOf([&] { loadSceneText(*scene, text, "bad.toml"); });
        // A match at position 0 means the error starts with this file and line.
        EXPECT_EQ(std::string(e.what()).rfind("bad.toml:3: ", 0), 0u) << e.what();
        EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
    }
    // The ends themselves are inside, and a stretched axis may be smaller than its parent.
    EXPECT_NO_THROW(loadSceneText(*scene,
                                  "[[node]]\npath = \"Edge\"\nrect = { anchor = [0, 0], size = "
                                  "[0, 100000] }\ncomponent = [{ type = \"Text\", fontSize = "
                                  "1000 }]\n[[node]]\npath = \"Wide\"\nrect = { anchorMin = "
                                  "[0, 0], anchorMax = [1, 0], size = [-20, 30] }",
                                  "edge.toml"));
}

TEST_F(SceneFileTest, FileProblemsNameTheFile) {
    // A file that cannot be found has no line to point at, so only the wording and the name are
    // checked.
    const SceneFileError missing = errorOf([&] { loadSceneFile(*scene, "scenes/none.toml"); });
    EXPECT_NE(std::string(missing.what()).find("missing file 'scenes/none.toml'"),
              std::string::npos);
    // The prefab names itself through a field of a component, not by placing itself as a node.
    // Loading that field would load the same file again, so the cycle has to be noticed here too.
    writeFile(
        "prefabs/loop.toml",
        "[[node]]\npath = \"L\"\ncomponent = [{ type = \"Probe\", spawn = \"prefabs/loop.toml\" "
        "}]\n");
    const SceneFileError loop = errorOf([&] { loadPrefabFile(engine, "prefabs/loop.toml"); });
    EXPECT_EQ(loop.line(), 3);
    EXPECT_NE(loop.message().find("contains itself"), std::string::npos) << loop.what();
    writeFile("prefabs/two.toml", "[[node]]\npath = \"A\"\n\n[[node]]\npath = \"B\"\n");
    const SceneFileError two = errorOf([&] { loadPrefabFile(engine, "prefabs/two.toml"); });
    EXPECT_EQ(two.line(), 5);
    EXPECT_NE(two.message().find("a prefab has one root"), std::string::npos) << two.what();
    // An absolute path. Only the type of the error is checked here, not its wording.
    EXPECT_THROW(loadSceneFile(*scene, "/etc/hostname"), SceneFileError);
}

TEST_F(SceneFileTest, CallsByNameCheckTheirArgument) {
    // The Probe is built in code, so this tests the lookup by name on its own, without a file or a
    // loader.
    Probe& p = scene->createObject("P").addComponent<Probe>();
    LogCapture log;
    EXPECT_TRUE(p.callByName("Levels", 3));
    EXPECT_EQ(p.level, 3);
    EXPECT_TRUE(p.callByName("Scale", 2)) << "an int goes where a float is taken";
    EXPECT_EQ(p.scale, 2.0f);
    // A call that does not fit returns false and logs the reason; it does not throw as the loader
    // does. One call lacks its argument, the next passes a float where text is expected.
    EXPECT_FALSE(p.callByName("Levels"));
    EXPECT_FALSE(p.callByName("Say", 1.5f));
    EXPECT_TRUE(log.contains("takes an int, not nothing"));
    // A delayed call cannot carry an argument: refused at once.
    p.invoke("Levels", 1.0f);
    EXPECT_FALSE(p.isInvoking("Levels"));
    // `Poke` takes no argument, so it may be delayed. Even with a delay of 0 it is still waiting
    // right after this line and does not run at once.
    p.invoke("Poke", 0.0f);
    EXPECT_TRUE(p.isInvoking("Poke"));
}

}  // namespace
}  // namespace engine::test
