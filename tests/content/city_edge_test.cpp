// A new player's first minutes in the cities, played through the engine frame with the stick:
// the first animals are within reach of every spawn point, the city's edge holds the creature
// and lets it walk back in, and a pole the creature does not break lets it slide past.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "content/build_list.hpp"
#include "content/city/city_kit.hpp"
#include "content/city/city_scenes.hpp"
#include "content/engine_services.hpp"
#include "content/sandbox/sandbox_scene.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_script.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/state/saved_keys.hpp"
#include "game/world/city/building.hpp"
#include "game/world/creature/creature_controller.hpp"
#include "game/world/inhabitants/enemy_ai.hpp"
#include "game/world/inhabitants/markers.hpp"
#include "game_fixture.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kDt = 1.0f / 60.0f;

Vec2 flat(const Vec3& v) {
    return {v.x, v.z};
}

class Steered : public GameTest {
  protected:
    Steered() {
        content::registerScenes(engine.sceneList());
        content::installEngineServices(engine);
    }

    // The level in challenge mode, as the menus hand it over, its mission panel started.
    void open(const char* scene, Family family = Family::Dino, int levelNumber = 1) {
        for (Family f : kFamilies) store.setInt(keys::forFamily(f).mode, f == family ? 1 : 0);
        store.setInt(keys::forFamily(family).currentLevel, levelNumber);
        store.setInt(keys::forFamily(family).levelLock, levelNumber);
        store.setInt(keys::ChallengeMode, 1);
        store.setInt(keys::FreeMode, 0);
        const bool first = std::string(scene) != content::city::kSecondCityName;
        store.setInt(keys::ENV1, first ? 1 : 0);
        store.setInt(keys::ENV2, first ? 0 : 1);
        engine.loadSceneNow(scene);
        engine::InputScript start;
        start.atFrame(0, engine::InputControl::ofButton("Submit"), 1.0f)
            .atFrame(1, engine::InputControl::ofButton("Submit"), 0.0f)
            .atFrame(2, engine::InputControl::ofButton("Submit"), 1.0f)
            .atFrame(3, engine::InputControl::ofButton("Submit"), 0.0f);
        engine.require<engine::Input>().playScript(start);
        frames(6);
        stick_ = engine.require<engine::Input>().registerStick("Horizontal", "Vertical");
    }

    GameObject& creature() {
        // The creature in play is the one whose controller is active.
        auto* dino = engine.activeScene().findComponent<CreatureController>();
        GameObject* c = dino ? &dino->gameObject() : nullptr;
        EXPECT_NE(c, nullptr);
        return *c;
    }
    Vec3 at() { return creature().transform().position(); }

    // The stick held towards a direction on the ground, read in the camera's view as the
    // player sees it.
    void steer(Vec2 towards) {
        const float len = glm::length(towards);
        if (len < 1e-4f) {
            stick_->setValue(0.0f, 0.0f);
            return;
        }
        towards /= len;
        const engine::Transform& cam = engine::Camera::main(engine)->transform();
        Vec2 f = flat(cam.forward()), r = flat(cam.right());
        f /= std::max(glm::length(f), 1e-4f);
        r /= std::max(glm::length(r), 1e-4f);
        Vec2 s{glm::dot(towards, r), glm::dot(towards, f)};
        s /= std::max(glm::length(s), 1e-4f);
        stick_->setValue(s.x, s.y);
    }

    void removePatrols() {
        for (const auto& o : scene().objects())
            if (o->getComponent<EnemyAI>()) o->setActive(false);
    }

    std::shared_ptr<engine::OnScreenStick> stick_;
};

// ------------------------------------------------------------------ the first animals

std::vector<GameObject*> animalsOf(engine::Scene& s, const std::vector<std::string>& names) {
    std::vector<GameObject*> out;
    for (const auto& o : s.objects())
        if (o->activeInHierarchy() && o->getComponent<engine::Rigidbody>() &&
            std::find(names.begin(), names.end(), kindOf(o->name())) != names.end())
            out.push_back(o);
    return out;
}

struct AnimalCase {
    const char* city;
    std::vector<std::string> animals;
};

class FirstAnimals : public Steered, public ::testing::WithParamInterface<AnimalCase> {};

// Every spawn point of the city (the ten levels share a few crossings), steered straight at
// the animal nearest to it: eaten within half a minute.
TEST_P(FirstAnimals, AreReachedFromEverySpawnPointWithinHalfAMinute) {
    const AnimalCase& c = GetParam();
    const content::city::CityPlan& plan = std::string(c.city) == content::city::kFirstCityName
                                              ? content::city::firstCityPlan()
                                              : content::city::secondCityPlan();
    std::vector<Vec3> spawns;
    std::vector<int> levels;
    for (int level = 1; level <= 10; ++level) {
        const Vec3 p = plan.spawnPoints[static_cast<std::size_t>(level - 1)];
        if (std::none_of(spawns.begin(), spawns.end(),
                         [&](const Vec3& q) { return glm::distance(p, q) < 1.0f; })) {
            spawns.push_back(p);
            levels.push_back(level);
        }
    }
    ASSERT_GE(spawns.size(), 1u);
    for (std::size_t k = 0; k < spawns.size(); ++k) {
        SCOPED_TRACE("spawn point of level " + std::to_string(levels[k]));
        open(c.city, Family::Dino, levels[k]);
        removePatrols();
        ASSERT_LT(glm::distance(flat(at()), flat(spawns[k])), 1.0f);
        std::vector<GameObject*> animals = animalsOf(scene(), c.animals);
        ASSERT_FALSE(animals.empty());
        GameObject* target =
            *std::min_element(animals.begin(), animals.end(), [&](GameObject* a, GameObject* b) {
                return glm::distance(flat(a->transform().position()), flat(at())) <
                       glm::distance(flat(b->transform().position()), flat(at()));
            });
        const float distance = glm::distance(flat(target->transform().position()), flat(at()));
        // A meal counts the moment the creature touches the animal (a standing one is thrown).
        const int eaten = levelOf(engine).animalsEaten;
        int frame = 0;
        for (; frame < 30 * 60 && levelOf(engine).animalsEaten == eaten; ++frame) {
            steer(flat(target->transform().position()) - flat(at()));
            engine.frame(kDt);
        }
        EXPECT_GT(levelOf(engine).animalsEaten, eaten)
            << target->name() << " " << distance << " m away at the start, not eaten in 30 s; "
            << "the creature ended "
            << glm::distance(flat(target->transform().position()), flat(at())) << " m from it";
        std::printf("%s, spawn point of level %d: %s %.1f m away, eaten after %.1f s\n", c.city,
                    levels[k], target->name().c_str(), distance, static_cast<float>(frame) * kDt);
    }
}

// The walk of scripts/input/first_animal.txt, after START: the stick held up and to the right
// from the first level's spawn point, into the pen ahead on the right, without steering.
TEST_F(Steered, AScriptedWalkFromTheFirstSpawnPointReachesTheFirstAnimal) {
    for (const char* city : {content::city::kFirstCityName, content::city::kSecondCityName}) {
        SCOPED_TRACE(city);
        open(city);
        removePatrols();
        stick_.reset();
        engine::InputScript walk;
        walk.atFrame(0, engine::InputControl::ofAxis("Vertical"), 1.0f)
            .atFrame(0, engine::InputControl::ofAxis("Horizontal"), 1.0f);
        engine.require<engine::Input>().playScript(walk);
        const int eaten = levelOf(engine).animalsEaten;
        int frame = 0;
        for (; frame < 30 * 60 && levelOf(engine).animalsEaten == eaten; ++frame) engine.frame(kDt);
        EXPECT_GT(levelOf(engine).animalsEaten, eaten) << "no animal eaten in 30 s";
        std::printf("%s, level 1: the scripted walk eats its first animal after %.1f s\n", city,
                    static_cast<float>(frame) * kDt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cities, FirstAnimals,
    ::testing::Values(AnimalCase{content::city::kFirstCityName, {"Cow", "Sheep", "Pig"}},
                      AnimalCase{content::city::kSecondCityName, {"Raptor", "Dog"}}),
    [](const auto& info) { return std::string(info.param.city); });

// ------------------------------------------------------------------ the city's edge

class CityEdge : public Steered, public ::testing::WithParamInterface<const char*> {};

// From the outer street, straight out in each of eight directions for long enough to cross
// any margin: the creature stays inside the edge, and turned round it walks back in.
TEST_P(CityEdge, HoldsACreatureWalkingOutInEightDirectionsAndLetsItWalkBackIn) {
    open(GetParam());
    removePatrols();
    const content::city::CityPlan& plan = std::string(GetParam()) == content::city::kFirstCityName
                                              ? content::city::firstCityPlan()
                                              : content::city::secondCityPlan();
    const float limit = plan.halfExtent + content::city::kEdgeMargin;
    auto* body = creature().getComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    for (int d = 0; d < 8; ++d) {
        const float angle = static_cast<float>(d) * glm::pi<float>() / 4.0f;
        const Vec2 out{std::sin(angle), std::cos(angle)};
        SCOPED_TRACE("direction " + std::to_string(d * 45) + " degrees");
        // On the outer ring of streets: its centre line, where the direction meets it.
        const float ring = plan.halfExtent - 4.5f;
        const Vec2 start = out * (ring / std::max(std::abs(out.x), std::abs(out.y)));
        const Vec3 from{start.x, at().y, start.y};
        creature().transform().setPosition(from);
        body->setPosition(from);
        body->setVelocity(Vec3(0.0f));
        frames(2);
        float farthest = 0.0f;
        for (int f = 0; f < 12 * 60; ++f) {
            steer(out);
            engine.frame(kDt);
            const Vec3 p = at();
            farthest = std::max({farthest, std::abs(p.x), std::abs(p.z)});
        }
        EXPECT_LE(farthest, limit) << "held within the edge";
        EXPECT_GT(farthest, plan.halfExtent) << "walked out past the last street";
        const Vec3 held = at();
        for (int f = 0; f < 6 * 60; ++f) {
            steer(-out);
            engine.frame(kDt);
        }
        const float back = glm::dot(flat(held - at()), out);
        EXPECT_GT(back, 8.0f) << "walked back in from the edge";
    }
    steer({0.0f, 0.0f});
}

INSTANTIATE_TEST_SUITE_P(Cities, CityEdge,
                         ::testing::Values(content::city::kFirstCityName,
                                           content::city::kSecondCityName),
                         [](const auto& info) { return std::string(info.param); });

// ------------------------------------------------------------------ the follow camera

class Framing : public Steered {
  protected:
    engine::Transform& camera() { return engine::Camera::main(engine)->transform(); }
    float size() { return creature().transform().localScale().x; }
    // Behind the creature along the ground, and above its feet, in creature sizes.
    Vec2 standOff() {
        const Vec3 d = camera().position() - at();
        return {glm::length(flat(d)) / size(), d.y / size()};
    }
    void clickCam() {
        GameObject* cam = engine.find("CameraButton");
        ASSERT_NE(cam, nullptr);
        ASSERT_TRUE(cam->getComponent<engine::Button>()->click());
    }
};

// CAM: from near over the shoulder to far up high and back, each at once told apart.
TEST_F(Framing, TheCameraButtonSwitchesBetweenANearAndAFarHighView) {
    open(content::city::kFirstCityName);
    frames(60);
    const Vec2 near = standOff();
    EXPECT_GT(near.y, 2.0f) << "above the creature's back";
    const float pitchNear = -camera().forward().y;
    clickCam();
    frames(90);
    const Vec2 far = standOff();
    EXPECT_GT(far.x, near.x * 1.5f) << "further back";
    EXPECT_GT(far.y, near.y * 2.0f) << "higher up";
    EXPECT_GT(-camera().forward().y, pitchNear + 0.2f) << "looking down more steeply";
    clickCam();
    frames(90);
    EXPECT_NEAR(standOff().x, near.x, 0.3f);
    EXPECT_NEAR(standOff().y, near.y, 0.3f);
}

// The creature is drawn low and left of the middle: the street ahead is in view.
TEST_F(Framing, TheCreatureStandsLowAndLeftOfTheMiddle) {
    open(content::city::kFirstCityName);
    frames(60);
    const engine::Transform& cam = camera();
    const Vec3 d = at() - cam.position();
    EXPECT_LT(glm::dot(d, cam.right()), -0.2f * size()) << "left of the middle";
    EXPECT_LT(glm::dot(glm::normalize(d), cam.forward()), std::cos(glm::radians(8.0f)))
        << "off the view's axis";
    EXPECT_LT(glm::dot(d, cam.up()), 0.0f) << "below the middle";
}

// Held back (S): the creature walks towards the camera, the view comes round behind it, and
// the creature keeps its way all the while.
TEST_F(Framing, WalkingBackwardsTheViewComesRoundBehindTheCreature) {
    open(content::city::kFirstCityName);
    removePatrols();
    frames(30);
    const Vec3 from = at();
    const Vec2 back = -flat(creature().transform().forward());
    stick_->setValue(0.0f, -1.0f);
    frames(4 * 60);
    const Vec2 facing = glm::normalize(flat(creature().transform().forward()));
    const Vec2 looking = glm::normalize(flat(camera().forward()));
    EXPECT_GT(glm::dot(facing, looking), std::cos(glm::radians(20.0f)))
        << "the camera looks the way the creature walks";
    EXPECT_GT(glm::dot(flat(at() - from), back), 6.0f) << "walked on its way back";
    EXPECT_GT(glm::dot(facing, back), std::cos(glm::radians(20.0f))) << "and did not turn again";
}

// A building between the creature and where the view would put the camera: the camera stands
// in front of it, not inside it.
TEST_F(Framing, TheCameraStaysOutOfABuildingBehindTheCreature) {
    open(content::city::kFirstCityName);
    removePatrols();
    frames(30);
    // A block of a building right behind the creature.
    const Vec3 forward = creature().transform().forward();
    GameObject& wall = scene().createObject("TestBuilding");
    const Vec3 centre = at() - forward * (3.0f * size()) + Vec3(0, 0, 0);
    wall.transform().setPosition(centre);
    wall.transform().setRotation(creature().transform().rotation());
    wall.addComponent<engine::BoxCollider>(Vec3(40.0f, 60.0f, 2.0f * size()),
                                           Vec3(0.0f, 30.0f, 0.0f));
    wall.addComponent<game::Building>();
    frames(120);
    const float behind = glm::dot(at() - camera().position(), forward);
    EXPECT_LT(behind, 3.0f * size() - size()) << "in front of the building's face";
    EXPECT_GT(behind, 0.0f) << "still behind the creature";
}

// ------------------------------------------------------------------ poles

class Poles : public Steered, public ::testing::WithParamInterface<float> {};

// A pole the creature does not knock over (its head meets it, or nothing on it breaks) stands
// in the way, a little off the line the creature walks: the creature slides along it and on.
TEST_P(Poles, ACreatureWalkingIntoAPoleItDoesNotBreakSlidesPast) {
    open(content::sandbox::kName);
    const Vec3 start = at();
    const Vec3 ahead = creature().transform().forward();
    const Vec3 side = creature().transform().right();
    GameObject& pole = scene().createObject("Pole");
    pole.transform().setPosition(start + ahead * 6.0f + side * GetParam());
    pole.addComponent<engine::BoxCollider>(Vec3(0.3f, 5.0f, 0.3f), Vec3(0.0f, 2.5f, 0.0f));
    frames(1);
    float passed = 0.0f;
    for (int f = 0; f < 8 * 60 && passed < 3.0f; ++f) {
        steer(flat(ahead));
        engine.frame(kDt);
        passed = glm::dot(at() - pole.transform().position(), ahead);
    }
    EXPECT_GT(passed, 3.0f) << "the creature went past the pole";
    EXPECT_TRUE(pole.activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(OffTheLine, Poles, ::testing::Values(0.0f, 0.15f, -0.4f, 0.8f));

}  // namespace
}  // namespace game::test
