/*
 * Drives scene loading through whole engine frames and reads the results from a journal, the log
 * and look-ups by name. The fixture registers the scenes, a test makes "Menu" current with
 * loadSceneNow, and later requests made with loadScene, loadSceneAsync or unloadScene are checked
 * after at least one more frame. Recorders built into the scenes show which hooks ran and in which
 * order. The last two tests use no scene list and check how a prefab's builder, its hooks and its
 * pose fit together.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "recorder.hpp"

namespace engine::test {
namespace {

int survivingStatic = 0;

// A small build list: "Menu" (0), "City" (1, built in four slices), "Ad" (2, for additive use).
struct Fixture {
    Journal j;  // outlives the engine, whose objects write to it
    // Declared after the journal because members are destroyed in reverse order: the engine goes
    // first, and its recorders can still write their destroy lines.
    Engine e;
    Fixture() {
        e.sceneList().add(0, "Menu", [this](Scene& s) { addRecorder(s, j, "menu"); });
        e.sceneList().addSliced(1, "City", [this](Scene& s) { return buildCity(s, j); });
        e.sceneList().add(2, "Ad", [this](Scene& s) { addRecorder(s, j, "ad"); });
    }
    // A coroutine that builds one block per slice and yields the share built so far: 0.25, 0.5,
    // 0.75 and 1. It keeps references to the scene and the journal between slices, so both must
    // live until the build ends.
    static BuildTask buildCity(Scene& s, Journal& j) {
        for (int i = 0; i < 4; ++i) {
            addRecorder(s, j, "block" + std::to_string(i));
            co_yield (i + 1) / 4.0f;
        }
    }
};

// Asks for a scene switch from inside update, in the middle of a frame. Clearing the name makes it
// ask once, and the static counter is raised in each update so a test can see whether the switch
// disturbed it.
struct Switcher : Behaviour {
    std::string to;
    void update() override {
        if (!to.empty()) engine().loadScene(to);
        to.clear();
        ++survivingStatic;
    }
};

TEST(Scenes, SwitchHappensAfterTheFrameAndKeepsStaticsAndTimeScale) {
    Fixture f;
    f.e.loadSceneNow("Menu");
    auto& sw = f.e.activeScene().createObject("switcher").addComponent<Switcher>();
    sw.to = "City";
    // Zeroed after the menu is loaded, so the single frame below must leave exactly 1: one update,
    // and no reset by the switch.
    survivingStatic = 0;
    f.e.setTimeScale(0.5f);
    f.e.frame(kFrame);
    // The old scene finished its frame before it went.
    EXPECT_TRUE(f.j.has("menu.late"));
    // at() gives -1 for a missing line, which would pass this comparison, so the check for
    // "menu.late" has to come first.
    EXPECT_LT(f.j.at("menu.late"), f.j.at("menu.destroy"));
    EXPECT_LT(f.j.at("menu.destroy"), f.j.at("block0.awake"));
    EXPECT_EQ(f.e.activeScene().name(), "City");
    EXPECT_EQ(f.e.activeScene().buildIndex(), 1);
    EXPECT_EQ(survivingStatic, 1);
    EXPECT_EQ(f.e.timeScale(), 0.5f);
    EXPECT_EQ(f.e.find("switcher"), nullptr);
}

// A bad name or number is refused by the call itself, with false or a null load and a log line.
// The frame that follows shows that nothing was queued, and the valid number at the end is still
// accepted.
TEST(Scenes, UnknownSceneLogsAndSwitchesNothing) {
    Fixture f;
    LogCapture log;
    f.e.loadSceneNow("Menu");
    EXPECT_FALSE(f.e.loadScene("Nowhere"));
    EXPECT_FALSE(f.e.loadScene(42));
    EXPECT_EQ(f.e.loadSceneAsync("Nowhere"), nullptr);
    f.e.frame(kFrame);
    EXPECT_EQ(f.e.activeScene().name(), "Menu");
    EXPECT_TRUE(log.contains("no scene named 'Nowhere'"));
    EXPECT_TRUE(log.contains("no scene number 42"));
    EXPECT_TRUE(f.e.loadScene(1));
}

TEST(Scenes, BackgroundLoadIsSlicedAndHeldAtNinetyPercent) {
    Fixture f;
    f.e.loadSceneNow("Menu");
    auto load = f.e.loadSceneAsync("City");
    ASSERT_TRUE(load);
    load->allowSceneActivation = false;
    std::vector<float> progress;
    // Eight frames: four to build the slices, then four in which the finished scene waits for
    // permission to activate.
    for (int i = 0; i < 8; ++i) {
        f.e.frame(kFrame);
        progress.push_back(load->progress());
    }
    // Progress is the built share times 0.9, so the first slice shows 0.25 * 0.9 = 0.225 and the
    // fourth 0.9. The last tenth is added when the scene is activated.
    const float expected[] = {0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6f) << "frame " << i;
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(f.e.activeScene().name(), "Menu");
    EXPECT_GE(f.j.count("menu.update"), 8) << "the old scene keeps running";
    EXPECT_FALSE(f.j.has("block0.awake")) << "nothing of the new scene runs yet";

    // All slices are built by now, so a single frame is enough to activate the new scene and
    // destroy the old one.
    load->allowSceneActivation = true;
    f.e.frame(kFrame);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(f.e.activeScene().name(), "City");
    EXPECT_TRUE(f.j.has("menu.destroy"));
    EXPECT_TRUE(f.j.has("block3.enable"));
}

TEST(Scenes, AdditiveLoadAndUnload) {
    Fixture f;
    f.e.loadSceneNow("Menu");
    f.e.loadScene("Ad", LoadMode::Additive);
    f.e.frame(kFrame);
    EXPECT_EQ(f.e.activeScene().name(), "Menu");
    EXPECT_NE(f.e.find("ad"), nullptr);
    EXPECT_NE(f.e.find("menu"), nullptr);
    // The added scene came in with the previous frame's switch; this frame is there to give its
    // objects an update.
    f.e.frame(kFrame);
    EXPECT_TRUE(f.j.has("ad.update"));
    EXPECT_TRUE(f.e.unloadScene("Ad"));
    f.e.frame(kFrame);
    EXPECT_EQ(f.e.find("ad"), nullptr);
    EXPECT_NE(f.e.find("menu"), nullptr);
}

TEST(Scenes, DontDestroyOnLoadSurvivesSwitches) {
    Fixture f;
    f.e.loadSceneNow("Menu");
    Recorder& keeper = addRecorder(f.e.activeScene(), f.j, "keeper");
    Recorder& child = addRecorder(f.e.activeScene(), f.j, "child", &keeper.gameObject());
    // The call is due after 0.1 s, and the ten frames below last about 0.167 s. It therefore comes
    // due after the switch and shows that a kept object's children and their delayed calls are
    // kept too.
    child.invoke("ping", 0.1f);
    f.e.dontDestroyOnLoad(keeper.gameObject());
    f.e.loadScene("City");
    runFrames(f.e, 10);
    EXPECT_EQ(f.e.activeScene().name(), "City");
    EXPECT_NE(f.e.find("keeper"), nullptr);
    EXPECT_NE(f.e.find("child"), nullptr);
    EXPECT_FALSE(f.j.has("keeper.destroy"));
    EXPECT_TRUE(f.j.has("child.ping"));
}

TEST(Scenes, SwitchDestroysDelayedCallsAndSequencesOfTheOldScene) {
    Fixture f;
    f.e.loadSceneNow("Menu");
    Recorder& r = *f.e.find("menu")->getComponent<Recorder>();
    r.invoke("ping", 0.5f);
    f.e.loadScene("City");
    // Sixty frames make one second, twice the delay, so a call that outlived its scene would have
    // been heard.
    runFrames(f.e, 60);
    EXPECT_FALSE(f.j.has("menu.ping"));
    EXPECT_EQ(f.e.delayedCalls().pending(), 0u);
}

TEST(Scenes, FailingBuilderKeepsTheOldScene) {
    Fixture f;
    LogCapture log;
    // Throws after an object has been made, so the test can tell that the half-built scene is
    // dropped as a whole and that the exception's text reaches the log.
    f.e.sceneList().add(3, "Broken", [](Scene& s) {
        s.createObject("half");
        throw std::runtime_error("missing model");
    });
    f.e.loadSceneNow("Menu");
    f.e.loadScene("Broken");
    f.e.frame(kFrame);
    EXPECT_EQ(f.e.activeScene().name(), "Menu");
    EXPECT_TRUE(log.contains("missing model"));
    EXPECT_EQ(f.e.find("half"), nullptr);
}

// The builder sets speed only after addComponent has returned, yet awake must already see 7 and 3.
// Hooks therefore have to wait until the builder is done; a value of -1 would mean that awake
// never ran, and 0 that it ran too early.
TEST(Scenes, InstantiateRunsHooksAfterThePrefabIsBuilt) {
    struct Speedy : Behaviour {
        float speed = 0;
        float speedAtAwake = -1;
        void awake() override { speedAtAwake = speed; }
    };
    Engine e;
    Prefab prefab{"car", [](Scene& s) -> GameObject& {
                      GameObject& o = s.createObject("car");
                      o.addComponent<Speedy>().speed = 7;
                      s.createObject("wheel", &o).addComponent<Speedy>().speed = 3;
                      return o;
                  }};
    GameObject& car = e.instantiate(prefab, {1, 2, 3}, quatFromEuler({0, 90, 0}));
    EXPECT_EQ(car.getComponent<Speedy>()->speedAtAwake, 7);
    // The search begins with the object itself, so it finds the car's 7 and not the wheel's 3.
    EXPECT_EQ(car.getComponentInChildren<Speedy>()->speedAtAwake, 7);
    EXPECT_EQ(car.transform().getChild(0)->gameObject().getComponent<Speedy>()->speedAtAwake, 3);
    EXPECT_NEAR(glm::distance(car.transform().position(), Vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(car.transform().eulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Without a position and rotation in the call, the pose set by the builder must stay and not be
// replaced by a default one.
TEST(Scenes, InstantiateWithoutAPoseKeepsThePrefabsOwn) {
    Engine e;
    Prefab tilted{"tilted", [](Scene& s) -> GameObject& {
                      GameObject& o = s.createObject("tilted");
                      o.transform().setEulerAngles({0, 0, 45});
                      o.transform().setPosition({0, 3, 0});
                      return o;
                  }};
    GameObject& o = e.instantiate(tilted);
    EXPECT_NEAR(o.transform().eulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(o.transform().position().y, 3.0f, 1e-5f);
}

}  // namespace
}  // namespace engine::test
