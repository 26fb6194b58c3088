// A node that instances a prefab file: the prefab's tree under the node's own name and place,
// with what the file sets over it, references kept inside each instance, and mistakes named
// with the file and line they are in.
#include "scene_compare.hpp"
#include "scene_fixture.hpp"

namespace engine::test {
namespace {

// A button: a box with a base line and a label; its probe points at its own label.
constexpr const char* kButton = R"toml([[node]]
path = "Button"
rect = { anchor = [0.5, 0.5], size = [300, 90] }
component = [{ type = "Image", color = [0.2, 0.4, 0.8, 1] }, { type = "Probe", count = 3, label = "kept", target = "@Button/Label", onPoke = ["@Button#Probe.Poke()"] }]

[[node]]
path = "Button/Base"
rect = { anchor = [0.5, 0], size = [300, 8] }
component = [{ type = "Image", color = [0, 0, 0, 0.25] }]

[[node]]
path = "Button/Label"
component = [{ type = "Text", text = "BUTTON", fontSize = 40 }]
)toml";

// Prefab tests share this fixture. A test body only has to write the files that place or wrap the
// button, then load through the `scene` and `engine` it gets from the base class.
class PrefabNodes : public SceneFileTest {
  protected:
    // gtest builds a new fixture object for each test, so the button file is written before every
    // test body here. The base class is already constructed at this point, which is why its
    // `writeFile` can be called from the constructor.
    PrefabNodes() { writeFile("prefabs/button.toml", kButton); }

    GameObject& at(const LoadedNodes& nodes, const std::string& path) { return nodes.at(path); }
};

// Places the button twice under one canvas, changed as Play and nearly untouched as Exit. Every
// value checked on Play has a counterpart on Exit, so a setting that leaked from one instance into
// the other, or into the prefab, would show.
TEST_F(PrefabNodes, AnInstanceIsThePrefabsTreeWithWhatTheFileSetsOverIt) {
    // Play's component list mixes three cases: Image is in the prefab and gets a new color, Button
    // is not in it, and Probe is in it but only `onPoke` is given. The later `Canvas/Play/Label`
    // node has no `prefab` key; it reaches into the instance by path.
    writeFile("scenes/menu.toml", R"toml([[node]]
path = "Canvas"
component = [{ type = "Canvas" }]

[[node]]
path = "Canvas/Play"
prefab = "prefabs/button.toml"
position = [0, 120]
rect = { size = [520, 120] }
component = [{ type = "Image", color = [1, 0.5, 0.1, 1] }, { type = "Button", onClick = ["@Canvas/Play#Probe.Poke()"] }, { type = "Probe", onPoke = ["@Canvas/Play#Probe.Say(\"over\")"] }]

[[node]]
path = "Canvas/Play/Label"
component = [{ type = "Text", text = "PLAY" }]

[[node]]
path = "Canvas/Exit"
prefab = "prefabs/button.toml"
active = false
)toml");
    const LoadedNodes nodes = loadSceneFile(*scene, "scenes/menu.toml");
    GameObject& play = nodes.at("Canvas/Play");
    EXPECT_EQ(play.name(), "Play");
    EXPECT_EQ(play.transform().parent(), &nodes.at("Canvas").transform());
    // The file gives two numbers for the position, and the third becomes 0.
    EXPECT_EQ(play.transform().localPosition(), Vec3(0, 120, 0));
    // The file's rect holds only `size`, so rects must merge key by key. Replacing the whole rect
    // would lose the prefab's anchor of 0.5, 0.5.
    const auto* rect = play.getComponent<RectTransform>();
    EXPECT_EQ(rect->sizeDelta, Vec2(520, 120)) << "the size set over the prefab's";
    EXPECT_EQ(rect->anchorMin, Vec2(0.5f, 0.5f)) << "the anchors kept from the prefab";
    EXPECT_EQ(play.getComponent<Image>()->color, Color(1, 0.5f, 0.1f, 1));
    ASSERT_NE(play.getComponent<Button>(), nullptr) << "a component the prefab lacks is added";
    const auto* probe = play.getComponent<Probe>();
    // The scene's Probe entry sets `onPoke` alone. Count 3 and the label therefore have to come
    // through from the prefab, which shows that naming a component again does not reset its other
    // fields.
    EXPECT_EQ(probe->count, 3);
    EXPECT_EQ(probe->label, "kept");
    // The prefab wrote this as `@Button/Label`. Its root is called Play here, so the path has to
    // be read relative to the instance and not looked up as written.
    EXPECT_EQ(probe->target.get(), &nodes.at("Canvas/Play/Label"))
        << "a reference inside the prefab stays inside its instance";
    EXPECT_EQ(nodes.at("Canvas/Play/Label").getComponent<Text>()->text, "PLAY");
    EXPECT_EQ(nodes.at("Canvas/Play/Label").getComponent<Text>()->fontSize, 40)
        << "a child's other fields are the prefab's";
    // The scene file never mentions Base, so it can only come from the prefab.
    ASSERT_NE(nodes.find("Canvas/Play/Base"), nullptr);

    GameObject& exit = nodes.at("Canvas/Exit");
    EXPECT_FALSE(exit.activeSelf());
    // Play's orange was set over the same prefab in the same load. Exit still has the blue of the
    // button file.
    EXPECT_EQ(exit.getComponent<Image>()->color, Color(0.2f, 0.4f, 0.8f, 1)) << "its own copy";
    EXPECT_EQ(exit.getComponent<Probe>()->target.get(), &nodes.at("Canvas/Exit/Label"));
    EXPECT_EQ(nodes.at("Canvas/Exit/Label").getComponent<Text>()->text, "BUTTON");

    // The click runs the listener set in the scene file, `Probe.Poke()`, which takes the count
    // from 0 to 1. Invoking `onPoke` next must run only `Say`: had the prefab's own `Poke()`
    // stayed in the list, the count would be 2.
    play.getComponent<Button>()->onClick.invoke();
    EXPECT_EQ(probe->pokes, 1);
    probe->onPoke.invoke();
    EXPECT_EQ(probe->said, "over");
    EXPECT_EQ(probe->pokes, 1) << "an event set over the prefab's replaces it";
    auto* exitProbe = exit.getComponent<Probe>();
    // Exit is inactive, yet invoking its event directly still runs the call. In the prefab the
    // call names `@Button#Probe`, which here has to mean Exit's Probe.
    exitProbe->onPoke.invoke();
    EXPECT_EQ(exitProbe->pokes, 1) << "the prefab's call reaches its own instance";

    // Written out, the instances are plain nodes that read back to the same tree.
    const std::string written = writeScene(*scene);
    // The second scene is empty and gets nothing but the text, so anything the writer leaves out
    // appears as a difference. The name passed to `loadSceneText` has no file behind it.
    Scene& again = engine.createEmptyScene("Again");
    loadSceneText(again, written, "written.toml");
    EXPECT_EQ(sceneDifferences(*scene, again), "") << written;
}

// Two levels of placing: the button's Label becomes `Row/Left/Label` in the row and
// `Top/Left/Label` in the scene. Both the row's change to the text and the button's own reference
// have to follow these changes of path.
TEST_F(PrefabNodes, PrefabsInstancedInsidePrefabsLandInTheirPlace) {
    // The row changes a node of the button it places, with the same syntax a scene uses.
    writeFile("prefabs/row.toml", R"toml([[node]]
path = "Row"

[[node]]
path = "Row/Left"
prefab = "prefabs/button.toml"

[[node]]
path = "Row/Left/Label"
component = [{ type = "Text", text = "LEFT" }]
)toml");
    writeFile("scenes/menu.toml", R"toml([[node]]
path = "Top"
prefab = "prefabs/row.toml"
)toml");
    const LoadedNodes nodes = loadSceneFile(*scene, "scenes/menu.toml");
    EXPECT_EQ(nodes.at("Top/Left/Label").getComponent<Text>()->text, "LEFT");
    // The reference starts as `@Button/Label` in the innermost file and passes through two new
    // roots before it is resolved.
    EXPECT_EQ(nodes.at("Top/Left").getComponent<Probe>()->target.get(),
              &nodes.at("Top/Left/Label"));
}

// A later node may name a node of an instance anew (a cap's label after its control): the
// nodes below it follow, the prefab's own references still find it, and so do a prefab's
// renamed nodes wherever the prefab is placed.
TEST_F(PrefabNodes, ANodeOfAnInstanceCanBeRenamed) {
    // This rename belongs to the prefab, so it has to hold in each place the row is used, under
    // whatever name the row's nodes have there.
    writeFile("prefabs/row.toml", R"toml([[node]]
path = "Row"

[[node]]
path = "Row/Left"
prefab = "prefabs/button.toml"

[[node]]
path = "Row/Left/Label"
name = "LeftLabel"
)toml");
    // Order matters in this file. Shine is placed under `Play/PlayLabel`, a path that exists only
    // once the node before it has renamed the label, and Holder uses the names left after both
    // renames below Top.
    writeFile("scenes/menu.toml", R"toml([[node]]
path = "Play"
prefab = "prefabs/button.toml"

[[node]]
path = "Play/Label"
name = "PlayLabel"
component = [{ type = "Text", text = "PLAY" }]

[[node]]
path = "Play/PlayLabel/Shine"

[[node]]
path = "Top"
prefab = "prefabs/row.toml"

[[node]]
path = "Top/Left"
name = "First"

[[node]]
path = "Holder"
component = [{ type = "Probe", target = "@Top/First/LeftLabel", picture = "@Play/Base#Image" }]
)toml");
    const LoadedNodes nodes = loadSceneFile(*scene, "scenes/menu.toml");
    GameObject& label = nodes.at("Play/PlayLabel");
    EXPECT_EQ(label.name(), "PlayLabel");
    EXPECT_EQ(label.getComponent<Text>()->text, "PLAY");
    // The rename comes together with a new text, and the font size from the prefab survives both.
    EXPECT_EQ(label.getComponent<Text>()->fontSize, 40);
    // A rename moves the node and leaves no alias, so the old path finds nothing.
    EXPECT_EQ(nodes.find("Play/Label"), nullptr);
    EXPECT_EQ(nodes.at("Play/PlayLabel/Shine").transform().parent(), &label.transform());
    EXPECT_EQ(nodes.at("Play").getComponent<Probe>()->target.get(), &label)
        << "the prefab's reference finds its renamed node";

    // Traced through the files: `Button/Label` is `Row/Left/Label`, the row renames it to
    // `Row/Left/LeftLabel`, the scene places it as `Top/Left/LeftLabel`, and renaming Left makes
    // it `Top/First/LeftLabel`.
    GameObject& inner = nodes.at("Top/First/LeftLabel");
    EXPECT_EQ(nodes.at("Top/First").getComponent<Probe>()->target.get(), &inner)
        << "renamed inside a prefab, and the row renamed again where it is placed";
    // Holder is a node of the scene itself, so its references go by the final names.
    EXPECT_EQ(nodes.component<Probe>("Holder").target.get(), &inner);
    EXPECT_EQ(nodes.component<Probe>("Holder").picture.get(),
              nodes.at("Play/Base").getComponent<Image>());

    const std::string written = writeScene(*scene);
    Scene& again = engine.createEmptyScene("Again");
    loadSceneText(again, written, "written.toml");
    EXPECT_EQ(sceneDifferences(*scene, again), "") << written;
}

// Each case is the body of one node, loaded as the scene file. The expected text carries the file
// name and line, so it also proves which of the nested files gets the blame.
TEST_F(PrefabNodes, MistakesAreNamedWithTheirFileAndLine) {
    writeFile("prefabs/broken.toml", "[[node]]\npath = \"B\"\ncomponent = [{ type = \"Imag\" }]\n");
    writeFile("prefabs/self.toml",
              "[[node]]\npath = \"S\"\n\n[[node]]\npath = \"S/T\"\nprefab = "
              "\"prefabs/self.toml\"\n");
    writeFile("prefabs/ping.toml",
              "[[node]]\npath = \"Ping\"\n\n[[node]]\npath = \"Ping/Pong\"\nprefab = "
              "\"prefabs/pong.toml\"\n");
    writeFile("prefabs/pong.toml",
              "[[node]]\npath = \"Pong\"\n\n\n[[node]]\npath = \"Pong/Ping\"\nprefab = "
              "\"prefabs/ping.toml\"\n");
    // The mistake sits two files below the scene. The error must name the broken file, not this
    // one or the scene.
    writeFile("prefabs/holds_broken.toml",
              "[[node]]\npath = \"H\"\n\n[[node]]\npath = \"H/B\"\nprefab = "
              "\"prefabs/broken.toml\"\n");
    // `what` labels the case in failure output, `node` is the text after the first `[[node]]`
    // line, and `message` must occur somewhere in the error's full text.
    const struct {
        const char* what;
        const char* node;
        const char* message;
    } cases[] = {
        {"no such file", "path = \"X\"\nprefab = \"prefabs/none.toml\"\n",
         "scenes/menu.toml:3: missing file 'prefabs/none.toml'"},
        {"not a name", "path = \"X\"\nprefab = 3\n",
         "scenes/menu.toml:3: prefab must be a file name"},
        {"a mistake in the prefab", "path = \"X\"\nprefab = \"prefabs/broken.toml\"\n",
         "prefabs/broken.toml:3: unknown component type 'Imag'"},
        {"a prefab in itself", "path = \"X\"\nprefab = \"prefabs/self.toml\"\n",
         "prefabs/self.toml:6: prefab file 'prefabs/self.toml' contains itself: "
         "prefabs/self.toml -> prefabs/self.toml"},
        {"two prefabs in each other", "path = \"X\"\nprefab = \"prefabs/ping.toml\"\n",
         "prefabs/pong.toml:7: prefab file 'prefabs/ping.toml' contains itself: "
         "prefabs/ping.toml -> prefabs/pong.toml -> prefabs/ping.toml"},
        {"a mistake in a prefab placed by a prefab",
         "path = \"X\"\nprefab = \"prefabs/holds_broken.toml\"\n",
         "prefabs/broken.toml:3: unknown component type 'Imag'"},
        {"a new name taken by a sibling",
         "path = \"X\"\nprefab = \"prefabs/button.toml\"\n\n[[node]]\npath = \"X/Label\"\nname = "
         "\"Base\"\n",
         "scenes/menu.toml:7: duplicate name 'Base' among siblings (renaming node 'X/Label')"},
        {"a new name the scene has already",
         "path = \"X\"\nprefab = \"prefabs/button.toml\"\n\n[[node]]\npath = \"X\"\nname = "
         "\"Keep\"\n",
         "scenes/menu.toml:7: duplicate name 'Keep' among siblings (renaming node 'X')"},
        {"a new name with a slash",
         "path = \"X\"\nprefab = \"prefabs/button.toml\"\n\n[[node]]\npath = \"X/Label\"\nname = "
         "\"A/B\"\n",
         "scenes/menu.toml:7: name 'A/B' is one name, without '/'"},
        {"a new name that is not a string",
         "path = \"X\"\nprefab = \"prefabs/button.toml\"\n\n[[node]]\npath = \"X/Label\"\nname = "
         "2\n",
         "scenes/menu.toml:7: name must be a string"},
        {"a new name for a node of the file's own", "path = \"X\"\nname = \"Y\"\n",
         "scenes/menu.toml:3: name renames a node of a placed prefab; node 'X' is named by its "
         "path"},
        {"the old name after a rename",
         "path = \"X\"\nprefab = \"prefabs/button.toml\"\n\n[[node]]\npath = \"X/Label\"\nname = "
         "\"L\"\n\n[[node]]\npath = \"Y\"\ncomponent = [{ type = \"Probe\", target = \"@X/Label\" "
         "}]\n",
         "scenes/menu.toml:11: no node 'X/Label'"},
        {"an unknown field set over it",
         "path = \"X\"\nprefab = \"prefabs/button.toml\"\ncomponent = [{ type = \"Probe\", cuont = "
         "1 "
         "}]\n",
         "scenes/menu.toml:4: Probe has no field 'cuont'"},
        {"an instance again over one of its nodes",
         "path = \"X\"\nprefab = \"prefabs/button.toml\"\n\n[[node]]\npath = \"X/Label\"\nprefab = "
         "\"prefabs/button.toml\"\n",
         "scenes/menu.toml:7: node 'X/Label' is part of a prefab already"},
    };
    // An object the scene has already, whose name a root may not take.
    scene->createObject("Keep");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("scenes/menu.toml", std::string("[[node]]\n") + c.node);
        // Counted anew for each case and after Keep was created, so the comparison below sees only
        // what this load did.
        const std::size_t before = scene->objects().size();
        try {
            loadSceneFile(*scene, "scenes/menu.toml");
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const SceneFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Several cases fail only after a whole prefab was read correctly, such as a bad rename.
        // Even then no part of the instance may stay in the scene.
        EXPECT_EQ(scene->objects().size(), before) << "nothing is made";
    }
}

}  // namespace
}  // namespace engine::test
