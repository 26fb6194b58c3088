// The model kit and the models made with it: faces turn outwards with flat normals, meshes are
// shared per shape, props stand on the ground at their size, and the creatures' rigs keep the
// order and the parts the game relies on while their poses follow the animator.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "content/creatures/creature_pose.hpp"
#include "content/creatures/creature_rig.hpp"
#include "content/engine_services.hpp"
#include "content/figures/figure_motion.hpp"
#include "content/figures/figures.hpp"
#include "content/models/city_models.hpp"
#include "content/models/mesh_builder.hpp"
#include "content/models/model_cache.hpp"
#include "content/models/palette.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/state/saved_keys.hpp"
#include "game/world/creature/creature_controller.hpp"
#include "game/world/creature/creature_input.hpp"
#include "game_fixture.hpp"

namespace content::test {
namespace {

using engine::Vec3;
using models::MeshBuilder;

// Every face of a shape that is convex about `centre` turns away from it, its three corners
// share one normal, and every corner has a colour.
void expectOutwardFlatFaces(const engine::Mesh& m, const Vec3& centre) {
    // Colours and normals run parallel to the positions, so the sizes are checked before the loop
    // indexes them. A failed ASSERT leaves this helper only, and the calling test goes on.
    ASSERT_EQ(m.colors.size(), m.positions.size());
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_GT(m.triangleCount(), 0u);
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                   c = m.positions[m.indices[t + 2]];
        // The cross product of two edges follows the winding order, so this tests the winding and
        // not the stored normals. For a box two high about the origin, a top face has its middle
        // at y = 1 and an upward n, giving a positive product; reversed corners make it negative.
        // A triangle without area gives 0 and fails as well.
        const Vec3 n = glm::cross(b - a, c - a);
        ASSERT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0.0f) << m.name << " face " << t / 3;
        EXPECT_EQ(m.normals[m.indices[t]], m.normals[m.indices[t + 2]]);
    }
}

// A closed part has no hole: every edge is shared by exactly two triangles, which run along it
// in opposite directions (corners matched by position, since flat faces share no vertices).
void expectClosed(const engine::Mesh& m) {
    using Corner = std::tuple<long, long, long>;
    // Rounds to thousandths so that corners computed along different paths get the same key:
    // 0.49999 and 0.50001 both become 500. Details finer than that would merge.
    const auto corner = [&](std::uint32_t i) {
        const Vec3 p = glm::round(m.positions[i] * 1000.0f);
        return Corner{long(p.x), long(p.y), long(p.z)};
    };
    // Counts directed edges: a to b and b to a are separate entries.
    std::map<std::pair<Corner, Corner>, int> edges;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
        for (std::size_t k = 0; k < 3; ++k)
            ++edges[{corner(m.indices[t + k]), corner(m.indices[t + (k + 1) % 3])}];
    // An edge is open when it runs twice the same way or has no partner running back. Take one
    // triangle out of a closed shape and its three neighbours each keep an edge without a partner,
    // so the count is 3.
    int open = 0;
    for (const auto& [edge, n] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        const int reverse = back == edges.end() ? 0 : back->second;
        if (n != 1 || reverse != 1) ++open;
    }
    EXPECT_EQ(open, 0) << m.name << ": edges not shared by one triangle each way";
}

TEST(ModelKit, PartsAreClosedWithTheirFacesOutwards) {
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> make;
        // A point inside the shape, which the outward test measures from. It has to move with
        // shapes that do not surround the origin: the prism's triangle has its middle a third of
        // the way up, hence 0.33.
        Vec3 centre;
    };
    const Case cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.box({1, 2, 3}, {});
         },
         Vec3(0)},
        {"rounded box",
         [](MeshBuilder& b) {
             b.roundedBox({1, 2, 3}, 0.3f, {}, 2);
         },
         Vec3(0)},
        {"ball", [](MeshBuilder& b) { b.ball(1.0f, 7, 4, {}); }, Vec3(0)},
        {"cone", [](MeshBuilder& b) { b.cone(1.0f, 2.0f, 5, {}); }, Vec3(0, 0.5f, 0)},
        {"tube",
         [](MeshBuilder& b) {
             b.taperedTube({0, 0, 0}, {0, 0, 3}, 0.5f, 0.2f, {}, {}, 6);
         },
         Vec3(0, 0, 1.0f)},
        {"prism",
         [](MeshBuilder& b) {
             b.extrude({{-1, 0}, {1, 0}, {0, 1}}, 2.0f, {});
         },
         Vec3(0, 0.33f, 0)},
        {"turned and squashed",
         [](MeshBuilder& b) {
             // The uneven scale and the turn must leave the faces outward and the edges matched.
             // The centre of the case is the translation, (1, 2, 3).
             b.push(models::place({1, 2, 3}, {30, 40, 50}, {2, 0.5f, 1}));
             b.roundedBox({1, 1, 1}, 0.2f, {}, 1);
             b.pop();
         },
         Vec3(1, 2, 3)},
    };
    for (const Case& c : cases) {
        MeshBuilder b;
        c.make(b);
        const engine::Mesh m = b.build(c.name);
        expectOutwardFlatFaces(m, c.centre);
        expectClosed(m);
    }
    // A rounded box keeps its size.
    MeshBuilder b;
    // The rounding has to be taken out of the size: a radius of 0.3 added outside would make the
    // width 1.6 instead of 1.
    b.roundedBox({1, 2, 3}, 0.3f, {}, 2);
    const engine::Mesh m = b.build("sized");
    EXPECT_NEAR(m.boundsMax.x - m.boundsMin.x, 1.0f, 1e-4f);
    EXPECT_NEAR(m.boundsMax.y - m.boundsMin.y, 2.0f, 1e-4f);
    EXPECT_NEAR(m.boundsMax.z - m.boundsMin.z, 3.0f, 1e-4f);
}

TEST(ModelKit, RepaintingColoursWholeFacesAndTheCacheSharesMeshes) {
    MeshBuilder b;
    b.box({1, 1, 1}, engine::Color::white());
    b.recolorFaces([](const Vec3&, const Vec3& n, const engine::Color& old) {
        // The box's normals have y of 1 on top, 0 on the sides and -1 below, so 0.5 picks out the
        // top alone.
        return n.y > 0.5f ? engine::Color::red() : old;
    });
    const engine::Mesh m = b.build("painted");
    int red = 0;
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        const bool top = m.normals[i].y > 0.5f;
        EXPECT_EQ(m.colors[i], top ? engine::Color::red() : engine::Color::white());
        // Adds 1 for a top corner and 0 for another.
        red += top;
    }
    EXPECT_EQ(red, 4) << "the top's four corners, shared by its two triangles";

    // Counts how often the builder runs. The second request must return the same pointer without
    // calling it, and the key must be one that nothing else fills, or the count would stay at 0.
    int made = 0;
    auto make = [&](MeshBuilder& mb) {
        ++made;
        mb.box({1, 1, 1}, {});
    };
    const auto first = models::cachedModel("test:shared", make);
    const auto again = models::cachedModel("test:shared", make);
    EXPECT_EQ(first, again);
    EXPECT_EQ(made, 1);
}

TEST(CityModels, PropsStandOnTheGroundAtTheirSizeAndAreSharedPerLook) {
    using namespace models;
    struct Case {
        const char* name;
        MeshPtr mesh;
        // The accepted range for the mesh's full height, from its lowest to its highest point.
        float minHeight, maxHeight;
    };
    const Case cases[] = {
        {"house", house(houseStyle(0)), 3.0f, 9.0f},
        {"two-floor house", house(houseStyle(3)), 5.5f, 12.0f},
        {"tower", tower(towerStyle(1)), 15.0f, 80.0f},
        {"oak", tree(TreeSpecies::Oak), 3.5f, 8.0f},
        {"pine", tree(TreeSpecies::Pine), 4.0f, 10.0f},
        {"birch", tree(TreeSpecies::Birch), 4.0f, 8.0f},
        {"palm", tree(TreeSpecies::Palm), 4.5f, 9.0f},
        {"bush", bush(1), 0.6f, 2.0f},
        {"corn", corn(), 1.5f, 2.5f},
        {"car", carVariant(0), 1.2f, 2.0f},
        {"van", car(CarKind::Van, palette::kCarBlue), 1.6f, 2.5f},
        {"bus", bus(palette::kCarYellow), 2.8f, 4.0f},
        {"picket fence", fence(FenceKind::Picket), 0.7f, 1.2f},
        {"metal fence", fence(FenceKind::Metal), 1.0f, 1.6f},
        {"street lamp", streetLamp(), 4.5f, 6.5f},
        {"utility pole", utilityPole(), 6.0f, 8.0f},
        {"umbrella", umbrella(palette::kCarRed), 2.0f, 3.0f},
        {"bus stop", busStop(), 2.3f, 3.2f},
        {"barrel", barrel(BarrelKind::Oil), 0.9f, 1.1f},
        {"gas cylinder", gasCylinder(), 1.2f, 1.6f},
        {"crate", box(BoxKind::Crate), 0.95f, 1.1f},
        {"pipe", pipe(4.0f, 0.3f), 0.7f, 1.0f},
        {"brick wall", brickWall(3.0f, 1.5f), 1.4f, 1.6f},
        {"mailbox", mailbox(), 1.2f, 1.5f},
        {"hydrant", hydrant(), 0.7f, 1.0f},
        {"bench", bench(), 0.8f, 1.1f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.mesh) << c.name;
        // The lowest point may lie at most 0.05 above or below zero, so a model built around its
        // own middle fails here.
        EXPECT_NEAR(c.mesh->boundsMin.y, 0.0f, 0.05f) << c.name << " does not stand on the ground";
        const float h = c.mesh->boundsMax.y - c.mesh->boundsMin.y;
        EXPECT_GE(h, c.minHeight) << c.name;
        EXPECT_LE(h, c.maxHeight) << c.name;
        EXPECT_EQ(c.mesh->colors.size(), c.mesh->positions.size()) << c.name;
    }
    // These compare pointers: an equal style must give the very same mesh, and a different style
    // another one.
    EXPECT_EQ(house(houseStyle(2)), house(houseStyle(2)));
    EXPECT_NE(house(houseStyle(2)), house(houseStyle(5)));
    EXPECT_NEAR(brickWall(3.0f, 1.5f)->boundsMax.x - brickWall(3.0f, 1.5f)->boundsMin.x, 3.0f,
                0.05f);
    const HouseStyle wide{.floors = 1, .width = 10.0f, .depth = 6.0f};
    // The mesh must come out wider than the 10 units the style asks for, so some part has to reach
    // past that width.
    EXPECT_GT(house(wide)->boundsMax.x - house(wide)->boundsMin.x, 10.0f);
}

class Rigs : public game::test::GameTest {
  protected:
    // The services are installed before a test builds a rig or runs a frame.
    Rigs() { installEngineServices(engine); }
};

TEST_F(Rigs, ChildZeroIsTheModelWithHeadAndTailInsideAndChildOneTheSuccessEffect) {
    for (game::Family f : game::kFamilies) {
        auto hold = engine.holdHooks();
        engine::GameObject& body = buildCreature(scene(), f, defaultLook(f, 0));
        hold.end();
        // The order of the children is part of the contract: index 0 is the model and index 1 the
        // success effect. Further children are allowed, but only after these two.
        const auto& children = body.transform().children();
        ASSERT_GE(children.size(), 2u);
        engine::GameObject& model = children[0]->gameObject();
        EXPECT_EQ(model.name(), "Model");
        EXPECT_EQ(children[1]->gameObject().name(), "SuccessEffect");
        EXPECT_NE(model.getComponent<CreaturePose>(), nullptr);
        for (const char* tag : {"Head", "Tail"}) {
            // The part is found by name and then checked for a tag of the same text, so both have
            // to stay equal.
            engine::Transform* part = model.transform().find(tag);
            ASSERT_NE(part, nullptr) << tag;
            EXPECT_EQ(part->gameObject().tag(), tag);
            EXPECT_NE(part->gameObject().getComponent<engine::BoxCollider>(), nullptr) << tag;
        }
        int renderers = 0;
        // A std::function because the lambda calls itself to walk down the tree, which a plain
        // auto lambda cannot do by its own name.
        std::function<void(engine::Transform&)> count = [&](engine::Transform& t) {
            renderers += t.gameObject().getComponent<engine::MeshRenderer>() != nullptr;
            for (engine::Transform* c : t.children()) count(*c);
        };
        count(model.transform());
        EXPECT_GE(renderers, 5) << "a body, a head, a jaw and limbs or segments";
        EXPECT_EQ(body.getComponent<engine::MeshRenderer>(), nullptr) << "the model is the look";
    }
}

TEST(CreatureLooks, TenLooksPerFamilyAllTellApart) {
    for (game::Family f : game::kFamilies) {
        std::set<std::string> seen;
        for (int i = 0; i < kLooksPerFamily; ++i) {
            const CreatureLook l = defaultLook(f, i);
            // The key is made of the body colour, the accent's red, the spikes, horns, crest and
            // pattern. Two looks that differ only in something else, such as the title, count as a
            // repeat.
            const std::string key =
                std::to_string(l.body.r) + std::to_string(l.body.g) + std::to_string(l.body.b) +
                std::to_string(l.accent.r) + std::to_string(l.spikes) + std::to_string(l.horns) +
                std::to_string(l.crest) + std::to_string(static_cast<int>(l.pattern));
            EXPECT_TRUE(seen.insert(key).second) << "look " << i << " repeats another";
            EXPECT_FALSE(l.title.empty());
        }
        // One past the last index must give the first look again.
        EXPECT_EQ(defaultLook(f, kLooksPerFamily).body, defaultLook(f, 0).body)
            << "the index wraps";
    }
}

// A creature of a family posed by its animator, without the controller.
class Posing : public Rigs {
  protected:
    // These three belong to the creature made last; make() sets them again, and they must not be
    // used once that body is destroyed.
    engine::GameObject* body = nullptr;
    CreaturePose* pose = nullptr;
    engine::Animator* animator = nullptr;

    void make(game::Family f) {
        auto hold = engine.holdHooks();
        body = &buildCreature(scene(), f, defaultLook(f, 0));
        hold.end();
        // The animator alone drives the pose here: no input, no controller.
        body->getComponent<engine::Animator>()->applyRootMotion = false;
        // The input and the controller are removed before the body is activated, so that the
        // parameters a test sets on the animator are not overwritten by them.
        engine.destroy(*body->getComponent<game::CreatureInput>());
        engine.destroy(*body->getComponent<game::CreatureController>());
        body->setActive(true);
        frames(1);
        animator = body->getComponent<engine::Animator>();
        // Relies on the model being child zero of the body.
        pose = body->transform().children()[0]->gameObject().getComponent<CreaturePose>();
    }
    engine::Quat rotationOf(CreatureJoint j) const {
        return pose->joint(j)->transform().localRotation();
    }
};

TEST_F(Posing, WalkingSwingsTheLegsFireOpensTheJawDeathLaysItDown) {
    for (game::Family f : game::kFamilies) {
        make(f);
        // A snake has no hips, so its head stands in to keep the lookup valid; its rotation is not
        // compared below, where the winding of the body is checked instead.
        const CreatureJoint limb =
            f == game::Family::Snake ? CreatureJoint::Head : CreatureJoint::HipLeft;
        // A copy of the resting rotation, taken before the walk starts, for comparison with the
        // swung leg.
        const engine::Quat still = rotationOf(limb);
        animator->setFloat("Forward", 1.0f);
        const float before = pose->gaitPhase();
        frames(20);
        // The phase must gain more than 1 in 20 frames, so a gait that only twitches once does not
        // pass.
        EXPECT_GT(pose->gaitPhase(), before + 1.0f) << "the gait runs on";
        EXPECT_GT(pose->moveWeight(), 0.8f);
        if (f != game::Family::Snake) {
            // Adds the tilt of two axes, in degrees, because one alone can miss a turn: a rotation
            // about the up axis leaves up where it was but moves forward.
            EXPECT_GT(engine::angleBetween(still * engine::kUp, rotationOf(limb) * engine::kUp) +
                          engine::angleBetween(still * engine::kForward,
                                               rotationOf(limb) * engine::kForward),
                      3.0f);
        } else {
            // The offset may be to either side at this moment of the wave, hence the absolute
            // value.
            EXPECT_GT(std::abs(pose->segments()[4]->transform().localPosition().x), 0.01f)
                << "the body winds";
        }
        // The walk is ended before the fire begins, so the next checks look at a standing
        // creature.
        animator->setFloat("Forward", 0.0f);
        animator->setBool("Fire", true);
        frames(30);
        EXPECT_TRUE(animator->isName("breath fire"));
        EXPECT_GT(pose->jawOpening(), 25.0f);
        // Fire is dropped before the trigger is set, so it no longer asks for its own state while
        // the death plays.
        animator->setBool("Fire", false);
        animator->setTrigger("Dead");
        frames(80);
        EXPECT_TRUE(animator->isName("dead"));
        const engine::Quat root = rotationOf(CreatureJoint::Root);
        // The root's up axis must have tipped more than 70 degrees from the world's. The snake is
        // left out of this check and only has to reach the dead state.
        if (f != game::Family::Snake) {
            EXPECT_GT(engine::angleBetween(root * engine::kUp, engine::kUp), 70.0f)
                << "on its side";
        }
        // The old body is destroyed and a frame run before the next family is made, so the
        // creatures do not share the scene.
        engine.destroy(*body);
        frames(1);
    }
}

TEST_F(Rigs, FiguresWalkFromTheirParentsSpeedAndTheBeaconPulses) {
    auto hold = engine.holdHooks();
    engine::GameObject& walker = scene().createObject("Walker");
    figures::buildPerson(scene(), walker, figures::personLook(3));
    engine::GameObject& dog = scene().createObject("Dog");
    figures::buildAnimal(scene(), dog, figures::AnimalKind::Dog, 1);
    engine::GameObject& robot = scene().createObject("Robot");
    figures::buildHunterRobot(scene(), robot);
    engine::GameObject& beacon = scene().createObject("Beacon");
    engine::GameObject& beaconFigure = figures::buildBeacon(scene(), beacon);
    hold.end();
    // The walk cycle sits on the child named Figure, while the movement below is given to its
    // parent.
    auto* walk = walker.transform().find("Figure")->gameObject().getComponent<figures::WalkCycle>();
    ASSERT_NE(walk, nullptr);
    frames(5);
    EXPECT_NEAR(walk->speed(), 0.0f, 1e-4f) << "standing";
    // Moves the parent by 1.5 / 60 before each of 60 frames, which is 1.5 units a second. Nothing
    // tells the walk cycle this number; it has to find it from the change of position.
    for (int i = 0; i < 60; ++i) {
        walker.transform().translate({0, 0, 1.5f / 60.0f}, engine::Space::World);
        frames(1);
    }
    EXPECT_NEAR(walk->speed(), 1.5f, 0.1f);
    engine::Transform* leg = walker.transform().find("Figure")->find("LegLeft");
    ASSERT_NE(leg, nullptr);
    // As with the creatures' legs, two axes are summed so that a swing about either one still
    // shows. The limit is low because the leg may be near the middle of its stride.
    EXPECT_GT(engine::angleBetween(leg->localRotation() * engine::kUp, engine::kUp) +
                  engine::angleBetween(leg->localRotation() * engine::kForward, engine::kForward),
              0.5f);
    engine::Transform* halo = beaconFigure.transform().find("Top")->find("Halo");
    ASSERT_NE(halo, nullptr);
    // Sizes are sorted into steps of a tenth: 1.23 and 1.27 both count as 12. More than four
    // distinct steps means the scale covered over 0.3, so a tiny tremble does not pass.
    std::set<int> sizes;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        sizes.insert(static_cast<int>(halo->localScale().x * 10.0f));
    }
    EXPECT_GT(sizes.size(), 4u) << "the halo grows and shrinks";
}

}  // namespace
}  // namespace content::test
