// The creature eats what it touches: the eating step's order, its counters and markers, the
// mission rules of the first levels and the faults mended in it.
#include <set>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/physics/collision.hpp"
#include "inhabitants_fixture.hpp"

namespace game::test {
namespace {

// Counts the creature's contact enters with the object named `name` by which of its colliders
// touched.
class EnterCounter : public engine::Behaviour {
  public:
    explicit EnterCounter(std::string name = "Cow") : name(std::move(name)) {}
    void onCollisionEnter(const engine::Collision& c) override {
        if (c.gameObject && c.gameObject->name() == name) parts.insert(c.thisCollider);
    }
    std::string name;
    std::set<engine::Collider*> parts;
};

// The level is built here, but the eating component joins it when a test calls eating(). A test
// can therefore set the shared counters beforehand and see what the component does to them.
class Eating : public InhabitantsTest {
  protected:
    void SetUp() override { level(); }
    // A victim overlapping the creature's front: the contact begins at the next step.
    GameObject& meal(const std::string& name, const char* tag = "Male", bool kinematic = true) {
        // The default victim is 0.6 m deep, so at z = 0.9 it reaches from 0.6 to 1.2. It stands on
        // y = 0 because its box is raised by half its height.
        return victim(name, tag, {0, 0, 0.9f}, kinematic);
    }
    // Eats and takes the victim away again, so the next one is a new contact.
    void eat(const std::string& name, const char* tag = "Male") {
        GameObject& v = meal(name, tag);
        // The first step begins the contact and lets the meal happen. The step after the destroy
        // lets the victim go before another is put in the same place.
        steps(1);
        engine.destroy(v);
        steps(1);
    }
};

TEST_F(Eating, AVictimMatchingNoMarkerScoresCriesAndDiesButCountsNothing) {
    eating();
    NavMeshMovement& man = pedestrian({0, 0, 0.9f}, {{0, 0, 0.9f}, {10, 0, 10}});
    man.gameObject().setName("Nobody");
    GameObject& dog = meal("Stray", "Female");
    steps(1);
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 10.0f);
    EXPECT_TRUE(helpPlaying());
    EXPECT_LT(glm::distance(audio->HelpSource->transform().position(), dog.transform().position()),
              1e-3f)
        << "the cry comes from where it is eaten";
    EXPECT_TRUE(animator().getBool("Attack") || animator().isName("attack"));
    EXPECT_EQ(levelOf(engine).animalsEaten, 0);
    EXPECT_EQ(levelOf(engine).pedestriansEaten, 0);
    EXPECT_TRUE(man.isDying());
    steps(1);  // the walker goes on the next frame
    EXPECT_FALSE(man.gameObject().activeSelf());
    EXPECT_FALSE(man.IsLive);
    EXPECT_TRUE(dog.activeSelf()) << "a victim without a walker stays";
    EXPECT_EQ(eater->checkName, "Stray");
}

// Each body touches the creature; only pedestrians and animals ("Male", "Female") are eaten.
TEST_F(Eating, UntaggedBodiesAreNotEaten) {
    eating();
    auto& touched = creature->addComponent<EnterCounter>("Body");
    const struct {
        const char* tag;
        bool eaten;
    } cases[] = {
        {"Untagged", false}, {"Enemy", false}, {"Ground", false}, {"Male", true}, {"Female", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        setLevelScore(engine, 0);
        touched.parts.clear();
        GameObject& body = meal("Body", c.tag);
        steps(3);
        EXPECT_FALSE(touched.parts.empty()) << "the body never touched the creature";
        EXPECT_EQ(levelOf(engine).score(), c.eaten ? 5.0f : 0.0f);
        EXPECT_EQ(helpPlaying(), c.eaten);
        if (helpPlaying()) audio->HelpSource->stop();
        engine.destroy(body);
        steps(1);
    }
}

TEST_F(Eating, EachMatchingMarkerCountsAndShowsForTwoSeconds) {
    VictimEater& e = eating();
    GameObject& cowA = marker("Cow", e.animals);
    marker("Sheep", e.animals);
    GameObject& cowD = marker("Cow", e.Dinos);
    GameObject& man = marker("Man", e.Pedestrians);
    meal("Cow");
    steps(1);
    EXPECT_EQ(levelOf(engine).score(), 5.0f);
    EXPECT_EQ(levelOf(engine).animalsEaten, 2) << "two markers named like it: counted twice";
    EXPECT_EQ(screen->animalsText.get(), nullptr);
    EXPECT_TRUE(cowA.activeSelf());
    EXPECT_TRUE(cowD.activeSelf());
    EXPECT_FALSE(man.activeSelf());
    EXPECT_EQ(engine.delayedCalls().pending(), 2u) << "one clean-up per match";
    steps(99);
    EXPECT_TRUE(cowA.activeSelf());
    steps(2);
    EXPECT_FALSE(cowA.activeSelf());
    EXPECT_FALSE(cowD.activeSelf());
}

// A city numbers the victims of a kind after the first ("Cow", "Cow1"...): each still counts
// for the marker of its kind, and only for it.
TEST_F(Eating, NumberedVictimsCountForTheMarkerOfTheirKind) {
    VictimEater& e = eating();
    GameObject& cow = marker("Cow", e.animals);
    const struct {
        const char* victim;
        bool counted;
    } cases[] = {{"Cow", true}, {"Cow1", true},         {"Cow12", true},  {"Cowbell", false},
                 {"Co", false}, {"Cow1Ragdoll", false}, {"Sheep1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.victim);
        levelOf(engine).animalsEaten = 0;
        eat(c.victim);
        EXPECT_EQ(levelOf(engine).animalsEaten, c.counted ? 1 : 0);
        EXPECT_EQ(cow.activeSelf(), c.counted);
        cow.setActive(false);
    }
}

TEST_F(Eating, TheCountersAreWrittenToTheScreensLabels) {
    VictimEater& e = eating();
    marker("Man", e.Pedestrians);
    marker("Raptor", e.Dinos);
    auto& peds = scene().createObject("peds").addComponent<engine::Text>();
    auto& anims = scene().createObject("anims").addComponent<engine::Text>();
    screen->pedestriansText = peds;
    screen->animalsText = anims;
    setLevel(5);
    eat("Man");
    eat("Raptor");
    eat("Raptor");
    EXPECT_EQ(peds.text, "1");
    EXPECT_EQ(anims.text, "2");
}

TEST_F(Eating, CountersStartAtZeroWithTheCreature) {
    levelOf(engine).pedestriansEaten = 4;
    levelOf(engine).animalsEaten = 3;
    levelOf(engine).busesDestroyed = 2;
    levelOf(engine).buildingsDestroyed = 1;
    eating();
    steps(1);
    EXPECT_EQ(levelOf(engine).pedestriansEaten + levelOf(engine).animalsEaten +
                  levelOf(engine).busesDestroyed + levelOf(engine).buildingsDestroyed,
              0);
}

TEST_F(Eating, LevelOneEndsAtTheSecondAnimalAndAThirdIsClampedBackToTwo) {
    VictimEater& e = eating();
    marker("Cow", e.animals);
    levelOf(engine).animalsOrBusesTarget = 2;
    setLevel(1);
    const Vec3 size = creature->transform().localScale();
    eat("Cow");
    EXPECT_FALSE(levelOf(engine).checkTarget);
    EXPECT_NEAR(energy->fillAmount(), 0.7f, 1e-5f);
    EXPECT_NEAR(creature->transform().localScale().x, size.x + 0.001f, 1e-6f);
    eat("Cow");
    EXPECT_TRUE(levelOf(engine).checkTarget);
    EXPECT_EQ(levelOf(engine).animalsEaten, 2);
    // The score check acts on it and clears it; a third meal must not end the level again.
    levelOf(engine).checkTarget = false;
    eat("Cow");
    EXPECT_EQ(levelOf(engine).animalsEaten, 2);
    EXPECT_FALSE(levelOf(engine).checkTarget) << "the level's ending is raised once";
}

TEST_F(Eating, LevelTwoCountsPedestrians) {
    VictimEater& e = eating();
    marker("Man", e.Pedestrians);
    marker("Cow", e.animals);
    levelOf(engine).pedestriansOrBuildingsTarget = 1;
    setLevel(2);
    eat("Cow");
    EXPECT_FALSE(levelOf(engine).checkTarget);
    eat("Man");
    EXPECT_TRUE(levelOf(engine).checkTarget);
    EXPECT_EQ(levelOf(engine).pedestriansEaten, 1);
}

TEST_F(Eating, LevelThreeNeedsBothCounters) {
    VictimEater& e = eating();
    marker("Man", e.Pedestrians);
    marker("Cow", e.animals);
    levelOf(engine).animalsOrBusesTarget = 2;
    levelOf(engine).pedestriansOrBuildingsTarget = 1;
    setLevel(3);
    eat("Man");
    eat("Man");
    EXPECT_FALSE(levelOf(engine).checkTarget) << "pedestrians alone are not enough";
    EXPECT_EQ(levelOf(engine).pedestriansEaten, 2);
    EXPECT_NEAR(energy->fillAmount(), 0.7f, 1e-5f);  // 0.1 a meal
    eat("Cow");
    EXPECT_FALSE(levelOf(engine).checkTarget);
    eat("Cow");
    EXPECT_TRUE(levelOf(engine).checkTarget);
    EXPECT_EQ(levelOf(engine).animalsEaten, 2);
    EXPECT_EQ(levelOf(engine).pedestriansEaten, 1) << "both clamped to their targets";
}

TEST_F(Eating, FromLevelFourMealsRefillEnergyWithoutGrowthOrTarget) {
    VictimEater& e = eating();
    marker("Cow", e.animals);
    setLevel(4);
    const Vec3 size = creature->transform().localScale();
    eat("Cow");
    eat("Cow");
    EXPECT_NEAR(energy->fillAmount(), 0.9f, 1e-5f);
    eat("Cow");
    EXPECT_EQ(energy->fillAmount(), 1.0f) << "a full bar stays full";
    EXPECT_EQ(creature->transform().localScale(), size);
    EXPECT_FALSE(levelOf(engine).checkTarget);
    EXPECT_EQ(levelOf(engine).animalsEaten, 3);
}

TEST_F(Eating, OneVictimTouchedByBodyHeadAndTailInOneStepIsOneMeal) {
    VictimEater& e = eating();
    marker("Cow", e.animals);
    // Long and tall enough to touch the body, the head in front and the tail behind at once.
    const Vec3 head = engine.find("Head")->transform().position();
    const Vec3 tail = engine.find("Tail")->transform().position();
    const float length = head.z - tail.z;
    victim("Cow", "Female", {0, 0, (head.z + tail.z) * 0.5f}, true, {0.4f, head.y + 0.3f, length});
    auto& touched = creature->addComponent<EnterCounter>();
    steps(1);
    EXPECT_EQ(touched.parts.size(), 3u) << "the fixture must touch all three parts";
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 5.0f);
    EXPECT_EQ(levelOf(engine).animalsEaten, 1);
}

TEST_F(Eating, APedestrianIsEatenOncePerLifeAndAgainAfterItCameBack) {
    VictimEater& e = eating();
    marker("Man", e.Pedestrians);
    NavMeshMovement& man = pedestrian({0, 0, 0.9f}, {{0, 0, 0.9f}, {0, 0, 30}});
    steps(1);
    EXPECT_EQ(levelOf(engine).pedestriansEaten, 1);
    // The head meets it in the step after the body did, before it vanishes: no second meal.
    e.onCollisionEnter(engine::Collision{.gameObject = &man.gameObject()});
    EXPECT_EQ(levelOf(engine).pedestriansEaten, 1);
    steps(1);
    EXPECT_FALSE(man.gameObject().activeSelf());
    steps(500);  // 10 s: back at its first waypoint, in front of the creature
    ASSERT_TRUE(man.gameObject().activeSelf());
    e.onCollisionEnter(engine::Collision{.gameObject = &man.gameObject()});
    EXPECT_EQ(levelOf(engine).pedestriansEaten, 2);
}

TEST_F(Eating, TheMarkerCleanUpWalksEachArrayOverItsOwnLength) {
    VictimEater& e = eating();
    std::vector<GameObject*> all;
    for (const char* n : {"A", "B", "C"}) all.push_back(&marker(n, e.animals));
    all.push_back(&marker("P", e.Pedestrians));  // shorter than animals
    // Dinos empty: no fifth element to touch.
    for (GameObject* m : all) m->setActive(true);
    e.animalsDisable();
    for (GameObject* m : all) EXPECT_FALSE(m->activeSelf()) << m->name();

    // Longer arrays than animals are cleaned in full too, and gone markers are skipped.
    VictimEater& f = *eater;
    f.animals.clear();
    GameObject& d5 = marker("D5", f.Dinos);
    for (int i = 0; i < 5; ++i) marker("D" + std::to_string(i), f.Dinos);
    engine.destroy(d5);
    steps(1);
    for (auto& h : f.Dinos)
        if (h) h->setActive(true);
    ASSERT_TRUE(f.callTable().contains("animalsDisable"));
    f.invoke("animalsDisable", 0.0f);
    steps(1);
    for (auto& h : f.Dinos) EXPECT_TRUE(!h || !h->activeSelf());
}

TEST_F(Eating, WithoutTheScreenTheCountersStillClampAndTheTargetIsRaised) {
    VictimEater& e = eating();
    marker("Cow", e.animals);
    levelOf(engine).animalsOrBusesTarget = 1;
    setLevel(1);
    engine.destroy(screen->gameObject());
    steps(1);
    ASSERT_FALSE(LevelScreen::instance);
    eat("Cow");
    eat("Cow");
    EXPECT_EQ(levelOf(engine).animalsEaten, 1);
    EXPECT_TRUE(levelOf(engine).checkTarget);
}

TEST_F(Eating, ThePushFollowsTheForceDirection) {
    struct Case {
        VictimEater::ForceDirection dir;
        bool forward, up;
    };
    const Case cases[] = {{VictimEater::ForceDirection::Forward, true, false},
                          {VictimEater::ForceDirection::Up_Farward, true, true},
                          {VictimEater::ForceDirection::Up, false, true}};
    VictimEater& e = eating(20000.0f);
    creature->getComponent<engine::Rigidbody>()->setIsKinematic(true);  // holds still
    for (const Case& c : cases) {
        e.forcedirection = c.dir;
        // Just touching the front of the (level-scaled) body.
        const float front = creature->transform().localScale().z * 0.7f;
        GameObject& v = victim("Goat", "Male", {0, 0.05f, front + 0.28f}, false);
        steps(2);  // eaten in the first step, pushed in the next
        const Vec3 vel = v.getComponent<engine::Rigidbody>()->velocity();
        if (c.up)
            EXPECT_GT(vel.y, 1.0f) << static_cast<int>(c.dir);
        else
            EXPECT_LT(vel.y, 1.0f) << static_cast<int>(c.dir);
        if (c.forward)
            EXPECT_GT(vel.z, 1.0f) << static_cast<int>(c.dir);
        else
            EXPECT_LT(vel.z, 1.0f) << static_cast<int>(c.dir);
        engine.destroy(v);
        steps(1);
    }
    engine::LogCapture log;
    e.forcedirection = static_cast<VictimEater::ForceDirection>(7);
    meal("Goat", "Male", false);
    steps(1);
    EXPECT_TRUE(log.contains("Direction :7"));
}

}  // namespace
}  // namespace game::test
