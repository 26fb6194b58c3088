// Finding the way in the real cities: the markers the level asks for are on the minimap, the
// nearest objective is the one the arrow points to, and the arrow stands at the screen's edge
// on the objective's side while it is out of view, over it while it is far, and goes when it is
// near in view or nothing more is asked for.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "content/build_list.hpp"
#include "content/city/city_scenes.hpp"
#include "content/engine_services.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/edge_arrow.hpp"
#include "engine/ui/minimap.hpp"
#include "engine/ui/ui_registry.hpp"
#include "game/rules/mission_targets.hpp"
#include "game/screens/hud/objective_finder.hpp"
#include "game/state/saved_keys.hpp"
#include "game/world/creature/creature_controller.hpp"
#include "game/world/inhabitants/enemy_ai.hpp"
#include "game/world/inhabitants/markers.hpp"
#include "game_fixture.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kWidth = 1280, kHeight = 720;

class WayFinding : public GameTest {
  protected:
    WayFinding() {
        content::registerScenes(engine.sceneList());
        content::installEngineServices(engine);
        engine.require<engine::UiRegistry>().setScreenSize(kWidth, kHeight);
    }
    void open(int levelNumber, const char* city) {
        const keys::FamilyKeys& k = keys::forFamily(Family::Dino);
        for (Family f : kFamilies) store.setInt(keys::forFamily(f).mode, f == Family::Dino ? 1 : 0);
        store.setInt(k.currentLevel, levelNumber);
        store.setInt(k.levelLock, levelNumber);
        store.setInt(keys::ChallengeMode, 1);
        engine.loadSceneNow(city);
        frames(3);
        finder = engine.find("InLevelScreen")->getComponent<ObjectiveFinder>();
        ASSERT_NE(finder, nullptr);
        arrow = finder->arrow.get();
        ASSERT_NE(arrow, nullptr);
    }
    GameObject& creature() {
        GameObject* c = nullptr;
        for (const auto& o : scene().objects())
            if (!c && o->activeInHierarchy() && o->getComponent<CreatureController>()) c = o;
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // The objects whose minimap marker is on, by what they are.
    struct Shown {
        int animals = 0, people = 0, patrols = 0, targets = 0;
    };
    Shown shownOnTheMap() {
        Shown s;
        for (engine::MinimapMarker* m : engine.require<engine::UiRegistry>().markers()) {
            const GameObject& o = m->gameObject();
            if (o.getComponent<EnemyAI>())
                ++s.patrols;
            else if (o.getComponent<MissionTarget>())
                ++s.targets;
            else if (o.compareTag("Male") || o.compareTag("Female"))
                (namedAfter(o.name(), "Man") || namedAfter(o.name(), "Woman") ? s.people
                                                                              : s.animals) += 1;
        }
        return s;
    }
    // The nearest active object among the finder's candidates of a kind, found here afresh.
    GameObject* nearestOf(const std::vector<Handle<GameObject>>& list) {
        const Vec3 at = creature().transform().position();
        GameObject* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (const auto& h : list) {
            GameObject* o = h.get();
            if (!o || !o->activeInHierarchy()) continue;
            const Vec3 d = o->transform().position() - at;
            const float flat = std::hypot(d.x, d.z);
            if (flat < bestDistance) {
                bestDistance = flat;
                best = o;
            }
        }
        return best;
    }
    ObjectiveFinder* finder = nullptr;
    engine::EdgeArrow* arrow = nullptr;
};

TEST_F(WayFinding, EachLevelShowsOnTheMapWhatItAsksFor) {
    const struct {
        int level;
        bool animals, people, targets;
    } cases[] = {{1, true, false, false},
                 {2, false, true, false},
                 {3, true, true, false},
                 {4, false, false, true}};
    for (const char* city : {content::city::kFirstCityName, content::city::kSecondCityName})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(city) + " level " + std::to_string(c.level));
            open(c.level, city);
            const Shown s = shownOnTheMap();
            EXPECT_EQ(s.animals > 0, c.animals) << s.animals;
            EXPECT_EQ(s.people > 0, c.people) << s.people;
            EXPECT_EQ(s.targets > 0, c.targets) << s.targets;
            EXPECT_GE(s.patrols, 4) << "the patrols always show";
            GameObject* goal = finder->nearest();
            ASSERT_NE(goal, nullptr);
            if (c.targets) {
                EXPECT_NE(goal->getComponent<MissionTarget>(), nullptr) << goal->name();
            } else {
                GameObject* a = c.animals ? nearestOf(finder->animals) : nullptr;
                GameObject* p = c.people ? nearestOf(finder->pedestrians) : nullptr;
                EXPECT_TRUE(goal == a || goal == p) << goal->name();
            }
            // The map keeps the objective on its edge when it lies beyond its reach.
            auto* marker = goal->getComponent<engine::MinimapMarker>();
            ASSERT_NE(marker, nullptr);
            EXPECT_TRUE(marker->keepOnEdge);
        }
}

TEST_F(WayFinding, TheArrowPointsToTheNearestAnimalOutOfViewAndGoesWhenItIsNearInView) {
    for (const char* city : {content::city::kFirstCityName, content::city::kSecondCityName}) {
        SCOPED_TRACE(city);
        open(1, city);
        const engine::Camera* camera = engine::Camera::main(engine);
        ASSERT_NE(camera, nullptr);
        GameObject& body = creature();
        const Vec3 at = body.transform().position();
        const Vec3 ahead = glm::normalize(
            Vec3(camera->transform().forward().x, 0, camera->transform().forward().z));
        const Vec3 right = camera->transform().right();
        // Every animal but one far off; that one to the camera's left, then right, then behind.
        for (const auto& h : finder->animals) h->transform().setPosition(at + Vec3(0, 0, 2000));
        GameObject& goal = *finder->animals.front();
        // Behind, the arrow points down at the bottom edge, to the side the animal is on.
        enum class Edge { Left, Right, BottomLeft };
        const struct {
            const char* where;
            Vec3 offset;
            Edge edge;
        } cases[] = {{"left", -right * 40.0f, Edge::Left},
                     {"right", right * 40.0f, Edge::Right},
                     {"behind on the left", -ahead * 40.0f - right * 10.0f, Edge::BottomLeft}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.where);
            goal.transform().setPosition(at + c.offset);
            frames(1);
            EXPECT_EQ(finder->nearest(), &goal);
            ASSERT_TRUE(arrow->shown());
            const engine::Vec2 d = arrow->direction(), tip = arrow->tip();
            switch (c.edge) {
                case Edge::Left:
                    EXPECT_LT(d.x, -0.7f);
                    EXPECT_LT(tip.x, kWidth * 0.15f);
                    break;
                case Edge::Right:
                    EXPECT_GT(d.x, 0.7f);
                    EXPECT_GT(tip.x, kWidth * 0.85f);
                    break;
                case Edge::BottomLeft:
                    EXPECT_LT(d.x, 0.0f);
                    EXPECT_GT(d.y, 0.3f);
                    EXPECT_GT(tip.y, kHeight * 0.85f);
                    EXPECT_LT(tip.x, kWidth * 0.5f);
                    break;
            }
        }
        // Ahead and near: plainly in view, no arrow.
        goal.transform().setPosition(at + ahead * 12.0f);
        frames(1);
        EXPECT_FALSE(arrow->shown());
        // Ahead and far: the arrow stands over it, pointing down.
        goal.transform().setPosition(at + ahead * 60.0f);
        frames(1);
        ASSERT_TRUE(arrow->shown());
        EXPECT_NEAR(arrow->direction().y, 1.0f, 1e-4f);
        EXPECT_NEAR(arrow->tip().x, kWidth * 0.5f, kWidth * 0.2f);
        // Both animals eaten: nothing more to find.
        levelOf(engine).animalsEaten = levelOf(engine).animalsOrBusesTarget;
        goal.transform().setPosition(at - ahead * 40.0f);
        frames(1);
        EXPECT_EQ(finder->nearest(), nullptr);
        EXPECT_FALSE(arrow->shown());
        levelOf(engine).animalsEaten = 0;
    }
}

}  // namespace
}  // namespace game::test
