/*
 * Turns a look, or an animal kind and variant, into a tree of scene objects that can be moved
 * joint by joint. Colours are picked first, then the mesh functions shape one body part each
 * through cachedModel under a text key, and joint() hangs the parts under a "Figure" object. The
 * builders for walking figures hand the joints to a WalkCycle by limb slot, while the beacon has a
 * Pulse instead. Part meshes are modelled around their own joint, with +y up and +z forward, so
 * turning the object swings the part from its hip, shoulder or neck. A key has to tell apart
 * whatever its mesh lambda reads, directly or through values that follow from it.
 */
#include "content/figures/figures.hpp"

#include <cmath>
#include <string>

#include "content/figures/figure_motion.hpp"
#include "content/models/model_cache.hpp"
#include "content/models/palette.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content::figures {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using models::colorKey;
using models::MeshBuilder;
using models::place;
using models::shade;
namespace palette = models::palette;
using MeshPtr = std::shared_ptr<const engine::Mesh>;

// The position is local to the parent, so a part follows whatever it hangs from. Without a mesh
// the object gets no renderer and serves as a bare pivot, as the beacon's "Top" does.
GameObject& joint(engine::Scene& s, GameObject& parent, const char* name, const Vec3& at,
                  const MeshPtr& mesh = nullptr, Color tint = {}) {
    GameObject& o = s.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    if (mesh) o.addComponent<engine::MeshRenderer>(mesh, tint);
    return o;
}

// Hands the new WalkCycle back through the walk reference, so the caller can set its stride and
// limbs. The cycle sits on the figure while the parent is what travels, so scaling the figure
// leaves the parent as it was.
GameObject& figureRoot(engine::Scene& s, GameObject& parent, WalkCycle*& walk, Gait gait) {
    GameObject& f = s.createObject("Figure", &parent);
    walk = &f.addComponent<WalkCycle>();
    walk->gait = gait;
    return f;
}

// ---------------------------------------------------------------- people

std::string personKey(const PersonLook& l) {
    // Separated, so that one colour's digits never run into the next one's.
    return colorKey(l.skin) + "|" + colorKey(l.hair) + "|" + colorKey(l.top) + "|" +
           colorKey(l.bottom) + "|" + colorKey(l.shoes) + (l.woman ? "w" : "") +
           (l.skirt ? "s" : "") + (l.hat ? std::string("h").append(colorKey(l.hatColor)) : "");
}

// The key covers the colours and the woman, skirt and hat flags but not height, because height is
// applied as a scale on the figure. Two people who differ just in height therefore use the same
// key. The origin is the hip joint: the chest box spans y 0.01 to 0.59, right below the head joint
// at 0.6.
MeshPtr personTorso(const PersonLook& l) {
    return models::cachedModel("person-torso:" + personKey(l), [&](MeshBuilder& b) {
        b.push(place({0, 0.3f, 0}));
        b.roundedBox({l.woman ? 0.38f : 0.44f, 0.58f, 0.24f}, 0.07f, l.top, 1);
        b.pop();
        if (l.skirt) {
            // Profile points are radius and height, turned about y in seven sides. The skirt
            // widens from 0.19 near the waist to 0.3 at the hem.
            b.lathe({{0.3f, -0.42f}, {0.19f, 0.05f}, {0.0f, 0.06f}}, 7, l.bottom);
            // A flat disc closes the hem from below, darker than the cloth, so the skirt doesn't
            // look hollow from a low camera.
            b.lathe({{0.0f, -0.42f}, {0.3f, -0.42f}}, 7, shade(l.bottom, 0.8f));
        } else {
            // The pelvis box spans y -0.12 to 0.08, overlapping the chest box so that no gap opens
            // at the waist.
            b.push(place({0, -0.02f, 0}));
            b.roundedBox({0.38f, 0.2f, 0.22f}, 0.05f, l.bottom, 1);
            b.pop();
        }
    });
}

// Origin at the base of the neck, which starts 0.04 lower so that it stays sunk in the torso when
// the head turns. The face looks along +z.
MeshPtr personHead(const PersonLook& l) {
    return models::cachedModel("person-head:" + personKey(l), [&](MeshBuilder& b) {
        b.taperedTube({0, -0.04f, 0}, {0, 0.08f, 0}, 0.06f, 0.06f, l.skin, l.skin, 5);
        b.push(place({0, 0.2f, 0}));
        b.roundedBox({0.22f, 0.26f, 0.24f}, 0.07f, l.skin, 1);
        b.pop();
        // The hair cap is 0.24 wide over a skull of 0.22, so it stands out 0.01 on each side
        // instead of sharing a surface with the skin.
        b.push(place({0, 0.31f, -0.01f}));
        b.roundedBox({0.24f, 0.09f, 0.26f}, 0.04f, l.hair, 1);
        b.pop();
        // Hair down the back of the head: for a woman it spans y -0.02 to 0.34, otherwise 0.13 to
        // 0.31.
        b.push(place({0, l.woman ? 0.16f : 0.22f, -0.1f}));
        b.box({0.23f, l.woman ? 0.36f : 0.18f, 0.07f}, l.hair);
        b.pop();
        for (float x : {-0.05f, 0.05f}) {
            // The front of the skull is at z 0.12, so the eyes are half sunk and stand out by
            // 0.01.
            b.push(place({x, 0.22f, 0.12f}));
            b.box({0.03f, 0.035f, 0.02f}, palette::kEye);
            b.pop();
        }
        if (l.hat) {
            // The brim begins at 0.33, below the top of the hair at 0.355, so the hat closes over
            // the hair instead of hovering above it.
            b.push(place({0, 0.33f, 0}));
            b.lathe({{0.0f, 0.0f},
                     {0.2f, 0.0f},
                     {0.2f, 0.02f},
                     {0.13f, 0.03f},
                     {0.13f, 0.14f},
                     {0.0f, 0.15f}},
                    8, l.hatColor);
            b.pop();
        }
    });
}

// Hangs straight down from the shoulder at the origin, so a turn about x swings it back and forth.
// The sleeve ends at -0.32, where the bare forearm starts, and the hand is a ball around -0.57.
MeshPtr personArm(const PersonLook& l) {
    return models::cachedModel("person-arm:" + personKey(l), [&](MeshBuilder& b) {
        b.taperedTube({0, 0.02f, 0}, {0, -0.32f, 0}, 0.065f, 0.055f, l.top, l.top, 5);
        b.taperedTube({0, -0.32f, 0}, {0, -0.52f, 0.02f}, 0.05f, 0.045f, l.skin, l.skin, 5);
        b.push(place({0, -0.57f, 0.02f}));
        b.ball(0.055f, 5, 3, l.skin);
        b.pop();
    });
}

// The sole lies at -0.88 - 0.04 = -0.92, and buildPerson puts the hip joint at 0.92, so a standing
// foot rests at the figure's y = 0. Change the leg's length and the joint's height together.
MeshPtr personLeg(const PersonLook& l) {
    return models::cachedModel("person-leg:" + personKey(l), [&](MeshBuilder& b) {
        // Under a skirt the leg is bare and slimmer at the top; otherwise the trouser colour runs
        // down to the shoe.
        const Color leg = l.skirt ? l.skin : l.bottom;
        b.taperedTube({0, 0.02f, 0}, {0, -0.84f, 0}, l.skirt ? 0.06f : 0.085f, 0.06f, leg, leg, 5);
        b.push(place({0, -0.88f, 0.05f}));
        b.roundedBox({0.11f, 0.08f, 0.24f}, 0.03f, l.shoes, 1);
        b.pop();
    });
}

// ---------------------------------------------------------------- animals

struct Coat {
    // What detail paints depends on the animal: udder and muzzle of the cow, snout, ears and tail
    // of the pig, wool on the sheep's head, the chicken's comb, the dog's ears and the small
    // dinosaur's crest.
    Color body, head, legs, detail;
};

// The variant changes the dog and the small dinosaur; the other kinds have one coat whatever
// variant is passed.
Coat coat(AnimalKind kind, int variant) {
    // In C++ the remainder of a negative number is negative or zero, so 3 is added before a second
    // remainder. Variant -1 gives (-1 + 3) % 3 = 2, and v is a valid index into the three-colour
    // tables for any int.
    const int v = ((variant % 3) + 3) % 3;
    switch (kind) {
        case AnimalKind::Cow:
            return {palette::kWhite, palette::kWhite, palette::kWhite, {0.96f, 0.7f, 0.7f, 1}};
        case AnimalKind::Pig:
            return {{0.96f, 0.7f, 0.68f, 1},
                    {0.96f, 0.72f, 0.7f, 1},
                    {0.9f, 0.64f, 0.62f, 1},
                    {0.86f, 0.5f, 0.52f, 1}};
        case AnimalKind::Sheep:
            return {{0.96f, 0.95f, 0.9f, 1},
                    {0.2f, 0.18f, 0.17f, 1},
                    {0.2f, 0.18f, 0.17f, 1},
                    {0.96f, 0.95f, 0.9f, 1}};
        case AnimalKind::Chicken:
            return {palette::kWhite, palette::kWhite, palette::kHazard, palette::kRobotRed};
        case AnimalKind::Dog: {
            const Color coats[] = {
                {0.76f, 0.56f, 0.34f, 1}, {0.2f, 0.18f, 0.16f, 1}, {0.92f, 0.86f, 0.74f, 1}};
            return {coats[v], coats[v], coats[v], shade(coats[v], 0.6f)};
        }
        case AnimalKind::SmallDino: {
            const Color skins[] = {
                {0.5f, 0.66f, 0.3f, 1}, {0.36f, 0.5f, 0.72f, 1}, {0.82f, 0.5f, 0.26f, 1}};
            return {skins[v], skins[v], skins[v], palette::kHazard};
        }
    }
    // Each case above returns, so this empty coat is reached just for a kind that has no case.
    return {};
}

// The key holds the kind and the body colour, yet the cow also reads detail. That works because
// coat() gives a kind and body colour one fixed detail; a coat varying in detail alone would need
// it in the key.
MeshPtr animalBody(AnimalKind kind, const Coat& c) {
    return models::cachedModel(
        "animal-body:" + std::to_string(static_cast<int>(kind)) + ":" + colorKey(c.body),
        [&](MeshBuilder& b) {
            switch (kind) {
                case AnimalKind::Cow:
                    b.roundedBox({0.9f, 0.8f, 1.7f}, 0.18f, c.body, 1);
                    // Splits the hide into cells a third of a metre wide and colours by a sine of
                    // the cell's numbers, so the patches come out the same on each build. Cell (0,
                    // -1, 0) gives sin(-4.1), about 0.82, and turns dark; cell (0, 0, 0) gives 0
                    // and keeps its colour. This runs before the udder is added, so the udder
                    // stays pink.
                    b.recolorFaces([](const Vec3& p, const Vec3&, const Color& old) {
                        const float h = std::sin(std::floor(p.x * 3.0f) * 12.9f +
                                                 std::floor(p.y * 3.0f) * 4.1f +
                                                 std::floor(p.z * 3.0f) * 78.2f);
                        return h > 0.35f ? palette::kEye : old;
                    });
                    b.push(place({0, -0.42f, -0.4f}));
                    b.ball(0.2f, 6, 3, c.detail);
                    b.pop();
                    break;
                case AnimalKind::Pig:
                    b.roundedBox({0.62f, 0.58f, 1.0f}, 0.2f, c.body, 1);
                    break;
                case AnimalKind::Sheep:
                    // Seven overlapping balls run along z from -0.45 to 0.45, pushed a little
                    // sideways and up or down by sine and cosine for a lumpy fleece. Their
                    // brightness cycles through 0.95, 0.98 and 1.01 so that neighbours stand
                    // apart.
                    for (int i = 0; i < 7; ++i) {
                        const float a = static_cast<float>(i) * 0.9f;
                        b.push(place({0.2f * std::cos(a * 2.0f), 0.12f * std::sin(a * 3.0f),
                                      -0.45f + 0.15f * static_cast<float>(i)}));
                        b.ball(0.34f, 6, 3,
                               shade(c.body, 0.95f + 0.03f * static_cast<float>(i % 3)));
                        b.pop();
                    }
                    break;
                case AnimalKind::Chicken:
                    b.ball(0.2f, 6, 4, c.body);
                    b.push(place({0, 0.08f, -0.2f}, {-40, 0, 0}));
                    b.cone(0.12f, 0.22f, 4, c.body);
                    b.pop();
                    break;
                case AnimalKind::Dog:
                    b.roundedBox({0.34f, 0.34f, 0.8f}, 0.1f, c.body, 1);
                    break;
                case AnimalKind::SmallDino:
                    b.taperedTube({0, 0, -0.3f}, {0, 0.12f, 0.3f}, 0.2f, 0.16f, c.body, c.body, 6);
                    // Faces whose normal points clearly down get a cream belly; the sides and back
                    // keep the skin colour.
                    b.recolorFaces([&](const Vec3&, const Vec3& n, const Color& old) {
                        return n.y < -0.4f ? palette::kCream : old;
                    });
                    break;
            }
        });
}

// The key names the head colour, though the chicken also reads the body and leg colours and the
// small dinosaur the body colour. In coat() those go together with the head colour of the same
// kind, so equal keys still mean equal meshes.
MeshPtr animalHead(AnimalKind kind, const Coat& c) {
    return models::cachedModel(
        "animal-head:" + std::to_string(static_cast<int>(kind)) + ":" + colorKey(c.head),
        [&](MeshBuilder& b) {
            // Places a mirrored pair: x is the distance of each eye from the middle, and s flips
            // the side.
            auto eyes = [&](float x, float y, float z) {
                for (float s : {-1.0f, 1.0f}) {
                    b.push(place({s * x, y, z}));
                    b.box({0.04f, 0.05f, 0.04f}, palette::kEye);
                    b.pop();
                }
            };
            switch (kind) {
                case AnimalKind::Cow:
                    b.push(place({0, 0, 0.2f}));
                    b.roundedBox({0.42f, 0.42f, 0.5f}, 0.1f, c.head, 1);
                    b.pop();
                    b.push(place({0, -0.1f, 0.47f}));
                    b.roundedBox({0.36f, 0.24f, 0.14f}, 0.05f, c.detail, 1);
                    b.pop();
                    eyes(0.2f, 0.08f, 0.35f);
                    for (float s : {-1.0f, 1.0f}) {
                        // The tilt changes sign with the side, so the two horns lean away from
                        // each other by 60 degrees.
                        b.push(place({s * 0.17f, 0.22f, 0.08f}, {0, 0, -s * 60.0f}));
                        b.cone(0.04f, 0.2f, 4, palette::kCream);
                        b.pop();
                    }
                    break;
                case AnimalKind::Pig:
                    b.push(place({0, 0, 0.12f}));
                    b.roundedBox({0.4f, 0.38f, 0.34f}, 0.1f, c.head, 1);
                    b.pop();
                    // A lathe turns about y, so the quarter turn about x lays the snout's axis
                    // along z, facing forward.
                    b.push(place({0, -0.04f, 0.3f}, {90, 0, 0}));
                    b.lathe({{0, 0}, {0.1f, 0}, {0.1f, 0.08f}, {0, 0.08f}}, 7, c.detail);
                    b.pop();
                    eyes(0.12f, 0.08f, 0.29f);
                    for (float s : {-1.0f, 1.0f}) {
                        b.push(place({s * 0.14f, 0.2f, 0.08f}, {20, 0, -s * 20.0f}));
                        b.cone(0.07f, 0.12f, 3, c.detail);
                        b.pop();
                    }
                    break;
                case AnimalKind::Sheep:
                    b.push(place({0, 0, 0.12f}));
                    b.roundedBox({0.22f, 0.26f, 0.3f}, 0.06f, c.head, 1);
                    b.pop();
                    b.push(place({0, 0.12f, 0.02f}));
                    b.ball(0.16f, 6, 3, c.detail);
                    b.pop();
                    break;
                case AnimalKind::Chicken:
                    b.ball(0.1f, 5, 3, c.body);
                    b.push(place({0, 0, 0.08f}, {90, 0, 0}));
                    // The beak takes the leg colour, which in the chicken's coat is the orange
                    // one.
                    b.cone(0.035f, 0.09f, 4, c.legs);
                    b.pop();
                    b.push(place({0, 0.1f, 0}));
                    b.box({0.03f, 0.07f, 0.1f}, c.detail);
                    b.pop();
                    eyes(0.07f, 0.03f, 0.05f);
                    break;
                case AnimalKind::Dog:
                    b.push(place({0, 0.04f, 0.08f}));
                    b.roundedBox({0.26f, 0.24f, 0.26f}, 0.07f, c.head, 1);
                    b.pop();
                    b.push(place({0, -0.02f, 0.26f}));
                    b.roundedBox({0.14f, 0.12f, 0.16f}, 0.04f, c.head, 1);
                    b.pop();
                    b.push(place({0, 0.02f, 0.35f}));
                    b.box({0.06f, 0.05f, 0.03f}, palette::kEye);
                    b.pop();
                    eyes(0.08f, 0.1f, 0.2f);
                    for (float s : {-1.0f, 1.0f}) {
                        b.push(place({s * 0.14f, 0.06f, 0.04f}, {0, 0, s * 15.0f}));
                        b.box({0.04f, 0.18f, 0.1f}, c.detail);
                        b.pop();
                    }
                    break;
                case AnimalKind::SmallDino:
                    b.taperedTube({0, 0, 0}, {0, 0.22f, 0.1f}, 0.1f, 0.08f, c.body, c.body, 5);
                    b.push(place({0, 0.28f, 0.16f}));
                    b.roundedBox({0.18f, 0.16f, 0.3f}, 0.05f, c.head, 1);
                    b.pop();
                    eyes(0.09f, 0.32f, 0.16f);
                    b.push(place({0, 0.36f, 0.05f}, {-30, 0, 0}));
                    b.cone(0.05f, 0.14f, 3, c.detail);
                    b.pop();
                    break;
            }
        });
}

// The length is not in the key, which holds because buildAnimal uses one leg length per kind. Two
// lengths for the same kind and leg colour would share a key.
MeshPtr animalLeg(AnimalKind kind, const Coat& c, float length) {
    return models::cachedModel(
        "animal-leg:" + std::to_string(static_cast<int>(kind)) + ":" + colorKey(c.legs),
        [&](MeshBuilder& b) {
            const float r = kind == AnimalKind::Chicken ? 0.02f
                            : kind == AnimalKind::Cow   ? 0.09f
                                                        : 0.06f;
            b.taperedTube({0, 0.02f, 0}, {0, -length, 0}, r * 1.2f, r, c.legs, c.legs, 5);
            // Feet match the legs on the chicken and the small dinosaur, are a darker coat shade
            // on the dog, and are dark hooves on the cow, pig and sheep.
            const Color hoof = kind == AnimalKind::Chicken || kind == AnimalKind::SmallDino ? c.legs
                               : kind == AnimalKind::Dog ? shade(c.legs, 0.7f)
                                                         : palette::kEye;
            b.push(place({0, -length, 0.03f}));
            // The foot's length is 3 times r, but 6 times for the chicken, whose r of 0.02 would
            // otherwise give a foot just 0.06 long; this way it is 0.12.
            b.box({r * 2.4f, 0.05f, r * (kind == AnimalKind::Chicken ? 6.0f : 3.0f)}, hoof);
            b.pop();
        });
}

// Origin at the root of the tail, running backwards along -z. Cow and sheep share the default, a
// thin tail that hangs down 0.6.
MeshPtr animalTail(AnimalKind kind, const Coat& c) {
    return models::cachedModel(
        "animal-tail:" + std::to_string(static_cast<int>(kind)) + ":" + colorKey(c.body),
        [&](MeshBuilder& b) {
            switch (kind) {
                case AnimalKind::SmallDino:
                    b.taperedTube({0, 0, 0}, {0, 0.05f, -0.7f}, 0.14f, 0.02f, c.body, c.body, 5,
                                  {0, 0.05f, 0}, 2);
                    break;
                case AnimalKind::Dog:
                    b.taperedTube({0, 0, 0}, {0, 0.25f, -0.15f}, 0.04f, 0.02f, c.body, c.body, 4);
                    break;
                case AnimalKind::Pig:
                    b.taperedTube({0, 0, 0}, {0.05f, 0.06f, -0.08f}, 0.025f, 0.015f, c.detail,
                                  c.detail, 4, {0.04f, 0, 0}, 2);
                    break;
                case AnimalKind::Chicken:
                    b.push(place({0, 0.05f, 0}, {-50, 0, 0}));
                    b.extrude({{-0.1f, 0}, {0.1f, 0}, {0.05f, 0.22f}, {-0.05f, 0.22f}}, 0.04f,
                              c.body);
                    b.pop();
                    break;
                default:
                    b.taperedTube({0, 0, 0}, {0, -0.6f, -0.05f}, 0.03f, 0.02f, c.body, c.body, 4);
                    break;
            }
        });
}

}  // namespace

// The same index gives the same person, with no random numbers. The multipliers 3 and 5 share no
// factor with the table sizes, so running through the indices reaches each colour. Index 7 is a
// woman with skin 3, hair 1, top 3 and bottom 1, trousers, a red hat and a height of 0.92 + 0.12 -
// 0.04 = 1.0.
PersonLook personLook(int index) {
    // Makes the remainders below usable as table indices; -7 gives the same person as 7.
    const int i = std::abs(index);
    const Color skins[] = {
        palette::kSkinLight, palette::kSkinMid, palette::kSkinDark, {0.9f, 0.72f, 0.56f, 1}};
    const Color hairs[] = {
        palette::kHairDark, palette::kHairBlond, {0.5f, 0.26f, 0.14f, 1}, {0.6f, 0.6f, 0.6f, 1}};
    const Color tops[] = {palette::kCarRed,      palette::kCarBlue,  palette::kCarYellow,
                          palette::kMint,        palette::kWhite,    {0.6f, 0.3f, 0.6f, 1},
                          {0.9f, 0.5f, 0.2f, 1}, palette::kSteelBlue};
    const Color bottoms[] = {palette::kDenim,
                             {0.3f, 0.28f, 0.26f, 1},
                             {0.76f, 0.66f, 0.48f, 1},
                             {0.2f, 0.22f, 0.3f, 1},
                             {0.7f, 0.2f, 0.3f, 1}};
    PersonLook l;
    l.woman = i % 2 == 1;
    l.skin = skins[(i / 2) % 4];
    l.hair = hairs[(i * 3) % 4];
    l.top = tops[(i * 5) % 8];
    l.bottom = bottoms[(i * 3) % 5];
    l.shoes = i % 3 == 0 ? palette::kWhite : palette::kRubber;
    // Women have odd indices, and every second one wears a skirt: 1, 5 and 9 do, 3 and 7 don't.
    l.skirt = l.woman && (i / 2) % 2 == 0;
    l.hat = i % 5 == 2;
    l.hatColor = i % 2 ? palette::kCarRed : palette::kDarkWood;
    // A scale for the whole figure, not metres. Since women have odd indices, the result is 0.92
    // or 1.0 for both: index 0 gives 0.92, index 1 gives 0.92 + 0.04 - 0.04 = 0.92, index 2 gives
    // 1.0.
    l.height = 0.92f + 0.04f * static_cast<float>(i % 4) - (l.woman ? 0.04f : 0.0f);
    return l;
}

// Head and arms hang from the hips, so they lean and bob with the body. The legs hang from the
// figure itself, so moving the body doesn't drag the feet along.
GameObject& buildPerson(engine::Scene& s, GameObject& parent, const PersonLook& look) {
    WalkCycle* walk = nullptr;
    GameObject& f = figureRoot(s, parent, walk, Gait::TwoLegs);
    // Scales joints and meshes together, so the feet stay at the figure's y = 0 at any height.
    f.transform().setLocalScale(Vec3(look.height));
    walk->stride = 1.3f;
    walk->runSpeed = 2.5f;
    GameObject& hips = joint(s, f, "Hips", {0, 0.96f, 0}, personTorso(look));
    walk->setLimb(WalkCycle::Body, hips);
    walk->setLimb(WalkCycle::Head, joint(s, hips, "Head", {0, 0.6f, 0}, personHead(look)));
    walk->setLimb(WalkCycle::ArmLeft,
                  joint(s, hips, "ArmLeft", {-0.26f, 0.54f, 0}, personArm(look)));
    walk->setLimb(WalkCycle::ArmRight,
                  joint(s, hips, "ArmRight", {0.26f, 0.54f, 0}, personArm(look)));
    walk->setLimb(WalkCycle::LegLeft, joint(s, f, "LegLeft", {-0.1f, 0.92f, 0}, personLeg(look)));
    walk->setLimb(WalkCycle::LegRight, joint(s, f, "LegRight", {0.1f, 0.92f, 0}, personLeg(look)));
    return f;
}

// Body, head and tail form one branch and the legs another, directly under the figure, so that
// body motion doesn't move the feet.
GameObject& buildAnimal(engine::Scene& s, GameObject& parent, AnimalKind kind, int variant) {
    const Coat c = coat(kind, variant);
    const bool twoLegs = kind == AnimalKind::Chicken || kind == AnimalKind::SmallDino;
    WalkCycle* walk = nullptr;
    GameObject& f = figureRoot(s, parent, walk, twoLegs ? Gait::TwoLegs : Gait::FourLegs);
    // Measures in metres: leg length, height of the body joint, half the distances that place legs
    // and tail, and the head joint's offset from the body.
    struct Shape {
        float legLength, bodyY, halfLength, halfWidth, headY, headZ;
    };
    const Shape shape = kind == AnimalKind::Cow     ? Shape{0.75f, 1.1f, 0.65f, 0.3f, 0.25f, 0.95f}
                        : kind == AnimalKind::Pig   ? Shape{0.32f, 0.58f, 0.35f, 0.2f, 0.08f, 0.52f}
                        : kind == AnimalKind::Sheep ? Shape{0.45f, 0.75f, 0.35f, 0.16f, 0.1f, 0.55f}
                        : kind == AnimalKind::Chicken
                            ? Shape{0.22f, 0.3f, 0.0f, 0.07f, 0.14f, 0.14f}
                        : kind == AnimalKind::Dog ? Shape{0.4f, 0.55f, 0.3f, 0.11f, 0.15f, 0.42f}
                                                  : Shape{0.55f, 0.78f, 0.0f, 0.12f, 0.08f, 0.3f};
    // Longer legs take longer strides and so step more slowly at the same speed: the cow gets 0.6
    // + 0.75 * 1.5 = 1.725 m, the chicken 0.93 m.
    walk->stride = 0.6f + shape.legLength * 1.5f;
    walk->runSpeed = kind == AnimalKind::Dog ? 3.0f : 1.6f;
    GameObject& body = joint(s, f, "Body", {0, shape.bodyY, 0}, animalBody(kind, c));
    walk->setLimb(WalkCycle::Body, body);
    walk->setLimb(WalkCycle::Head,
                  joint(s, body, "Head", {0, shape.headY, shape.headZ}, animalHead(kind, c)));
    // The two-legged kinds have a halfLength of 0, so their tail starts at -0.2. The cow's starts
    // at -0.65 - 0.15 = -0.8, just inside a body that ends at -0.85, so the joint between them is
    // hidden.
    walk->setLimb(WalkCycle::Tail, joint(s, body, "Tail",
                                         {0, kind == AnimalKind::Cow ? 0.3f : 0.05f,
                                          -shape.halfLength - (twoLegs ? 0.2f : 0.15f)},
                                         animalTail(kind, c)));
    // One mesh serves all the legs of the animal; the joints differ just in position.
    const MeshPtr leg = animalLeg(kind, c, shape.legLength);
    const float hipY = shape.bodyY - (kind == AnimalKind::SmallDino           ? 0.23f
                                      : shape.legLength > shape.bodyY - 0.05f ? 0.0f
                                                                              : 0.1f);
    const float legTop = std::max(hipY, shape.legLength);
    if (twoLegs) {
        walk->setLimb(WalkCycle::LegLeft,
                      joint(s, f, "LegLeft", {-shape.halfWidth, legTop, 0}, leg));
        walk->setLimb(WalkCycle::LegRight,
                      joint(s, f, "LegRight", {shape.halfWidth, legTop, 0}, leg));
    } else {
        const float z = shape.halfLength * 0.8f;
        // On four legs the front pair takes the arm slots and the hind pair the back slots;
        // LegLeft and LegRight stay without a joint.
        walk->setLimb(WalkCycle::ArmLeft,
                      joint(s, f, "FrontLeft", {-shape.halfWidth, legTop, z}, leg));
        walk->setLimb(WalkCycle::ArmRight,
                      joint(s, f, "FrontRight", {shape.halfWidth, legTop, z}, leg));
        walk->setLimb(WalkCycle::BackLeft,
                      joint(s, f, "BackLeft", {-shape.halfWidth, legTop, -z}, leg));
        walk->setLimb(WalkCycle::BackRight,
                      joint(s, f, "BackRight", {shape.halfWidth, legTop, -z}, leg));
    }
    return f;
}

// ---------------------------------------------------------------- the hunter robot

namespace {

MeshPtr robotHull() {
    return models::cachedModel("robot-hull", [](MeshBuilder& b) {
        // A flat six-sided armoured shell with a red band and a dark underside.
        b.lathe({{0.0f, -0.35f},
                 {1.0f, -0.3f},
                 {1.25f, 0.0f},
                 {1.1f, 0.3f},
                 {0.6f, 0.55f},
                 {0.0f, 0.6f}},
                6,
                {palette::kDarkMetal, palette::kRobotArmour, palette::kRobotRed,
                 palette::kRobotArmour, shade(palette::kRobotArmour, 1.2f), palette::kRobotArmour});
        // Armour plates and vents on top.
        for (int i = 0; i < 3; ++i) {
            // The angles are in radians, 60, 180 and 300 degrees, the same directions in which
            // buildHunterRobot turns the legs, so each plate sits above a leg. place() takes
            // degrees, hence the factor 57.3.
            const float a = 2.094f * static_cast<float>(i) + 1.047f;
            b.push(place({0.65f * std::sin(a), 0.42f, 0.65f * std::cos(a)}, {0, a * 57.3f, 0}));
            b.roundedBox({0.5f, 0.14f, 0.3f}, 0.04f, palette::kDarkMetal, 1);
            b.pop();
        }
        // Hazard stripes on the rim's front.
        for (int i = -2; i <= 2; ++i) {
            b.push(place({0.22f * static_cast<float>(i), 0.02f, 1.2f}, {0, 0, 35}));
            // The remainder of -1 by 2 is -1, which still counts as true, so the stripes alternate
            // evenly across the middle: dark, yellow, dark, yellow, dark.
            b.box({0.08f, 0.22f, 0.06f}, i % 2 ? palette::kHazard : palette::kEye);
            b.pop();
        }
    });
}

// Modelled around the hull's vertical axis, not around the hip, and reaching out along +z. Turning
// the joint about y is thus enough to place a leg on its side of the robot.
MeshPtr robotLeg() {
    return models::cachedModel("robot-leg", [](MeshBuilder& b) {
        // Out and up to the knee, then a long shin down to a clawed foot.
        b.push(place({0, 0, 0.9f}));
        b.ball(0.22f, 6, 3, palette::kDarkMetal);
        b.pop();
        b.taperedTube({0, 0, 0.7f}, {0, 0.9f, 1.7f}, 0.18f, 0.14f, palette::kRobotArmour,
                      palette::kRobotArmour, 6);
        b.push(place({0, 0.9f, 1.7f}));
        b.ball(0.2f, 6, 3, palette::kRobotRed);
        b.pop();
        b.taperedTube({0, 0.9f, 1.7f}, {0, -1.55f, 2.3f}, 0.15f, 0.08f, palette::kRobotArmour,
                      palette::kDarkMetal, 6);
        for (int i = 0; i < 3; ++i) {
            // The outer push turns around the ankle and the inner one moves out and tilts within
            // that turned frame, which spreads the claws 120 degrees apart. Both need their pop,
            // or later parts would inherit the frame.
            b.push(place({0, -1.6f, 2.3f}, {0, 120.0f * static_cast<float>(i), 0}));
            b.push(place({0, 0, 0.15f}, {70, 0, 0}));
            b.cone(0.07f, 0.3f, 3, palette::kDarkMetal);
            b.pop();
            b.pop();
        }
    });
}

MeshPtr robotHead() {
    return models::cachedModel("robot-head", [](MeshBuilder& b) {
        b.push(place({0, 0.2f, 0}));
        b.roundedBox({0.7f, 0.45f, 0.8f}, 0.12f, palette::kRobotArmour, 1);
        b.pop();
        b.push(place({0, 0.24f, 0.41f}));
        b.box({0.46f, 0.12f, 0.04f}, palette::kRobotRed);
        b.pop();
        // The searchlight housing over the eye.
        b.push(place({0, 0.55f, 0.15f}, {90, 0, 0}));
        // Laid along z, the housing ends at 0.15 + 0.36 = 0.51. The lamp colour belongs to the
        // last profile point and makes the lens.
        b.lathe({{0.0f, -0.3f}, {0.2f, -0.3f}, {0.22f, 0.2f}, {0.28f, 0.35f}, {0.0f, 0.36f}}, 8,
                {palette::kDarkMetal, palette::kDarkMetal, palette::kDarkMetal, palette::kDarkMetal,
                 palette::kLamp});
        b.pop();
        b.taperedTube({0.25f, 0.4f, -0.3f}, {0.35f, 1.3f, -0.45f}, 0.03f, 0.015f,
                      palette::kDarkMetal, palette::kDarkMetal, 3);
        b.push(place({0.35f, 1.32f, -0.45f}));
        b.ball(0.05f, 4, 2, palette::kRobotRed);
        b.pop();
    });
}

// The narrow end is at the origin, so the object can be placed at the lens and tilted from there.
// The cone is 7 m long and widens to a radius of 1.6.
MeshPtr searchBeam() {
    return models::cachedModel(
        "robot-beam",
        [](MeshBuilder& b) {
            // A wide cone of light along +z, open towards the ground ahead.
            b.push(place(Vec3(0.0f), {90, 0, 0}));
            b.lathe({{0.0f, 0.0f}, {0.3f, 0.1f}, {1.6f, 7.0f}, {0.0f, 7.05f}}, 10, palette::kLamp);
            b.pop();
        },
        false);
}

MeshPtr beaconPost() {
    return models::cachedModel("beacon-post", [](MeshBuilder& b) {
        b.lathe({{0, 0}, {0.9f, 0}, {0.8f, 0.25f}, {0.0f, 0.3f}}, 8, palette::kConcrete);
        b.lathe({{0.0f, 0.25f}, {0.12f, 0.25f}, {0.1f, 2.6f}, {0.0f, 2.65f}}, 6,
                palette::kDarkMetal);
        // The bands are open tubes of radius 0.14 around a post at most 0.12 thick, so they stand
        // clear of its surface.
        for (float y : {0.8f, 1.4f, 2.0f}) {
            b.push(place({0, y, 0}));
            b.lathe({{0.14f, -0.08f}, {0.14f, 0.08f}}, 6, palette::kHazard);
            b.pop();
        }
    });
}

MeshPtr radiationSign() {
    return models::cachedModel(
        "radiation-sign",
        [](MeshBuilder& b) {
            // A yellow disc with the three black blades of the radiation mark, on both faces.
            b.push(place(Vec3(0.0f), {90, 0, 0}));
            b.lathe({{0.0f, -0.05f}, {0.6f, -0.05f}, {0.6f, 0.05f}, {0.0f, 0.05f}}, 12,
                    palette::kHazard);
            b.pop();
            for (float side : {-1.0f, 1.0f}) {
                // The disc's faces lie at 0.05, so the blades float 0.002 in front of them; in the
                // same plane the two would flicker.
                const float z = 0.052f * side;
                for (int i = 0; i < 3; ++i) {
                    // Blades are centred at 90, 210 and 330 degrees, so one points straight up.
                    // Each is 1 radian wide, and starting half a radian early centres it.
                    const float a0 = 2.094f * static_cast<float>(i) + 1.571f - 0.5f;
                    // Three flat pieces of a third of a radian follow the curve of a blade.
                    for (int k = 0; k < 3; ++k) {
                        const float u0 = a0 + 0.333f * static_cast<float>(k), u1 = u0 + 0.333f;
                        const Vec3 p0{0.15f * std::cos(u0), 0.15f * std::sin(u0), z},
                            p1{0.15f * std::cos(u1), 0.15f * std::sin(u1), z};
                        const Vec3 q0{0.5f * std::cos(u0), 0.5f * std::sin(u0), z},
                            q1{0.5f * std::cos(u1), 0.5f * std::sin(u1), z};
                        // The corners run the same way on both faces of the sign; side in the last
                        // argument is what tells front from back.
                        b.quad(p0, q0, q1, p1, palette::kEye, {0, 0, side});
                    }
                }
                b.push(place({0, 0, z}, {90, 0, 0}));
                b.lathe({{0.0f, 0.0f}, {0.09f, 0.0f}, {0.0f, 0.002f}}, 8, palette::kEye);
                b.pop();
            }
        },
        false);
}

// The ball is 1 m across, so an object's scale equals its diameter in metres. The solid flag picks
// a coarser ball and marks the key; see-through glow comes from the renderer's tint instead.
MeshPtr glowBall(const Color& c, bool solid) {
    return models::cachedModel(
        std::string("glow:") + colorKey(c) + (solid ? "s" : ""),
        [&](MeshBuilder& b) { b.ball(0.5f, solid ? 8 : 12, solid ? 4 : 6, c); }, false);
}

}  // namespace

GameObject& buildHunterRobot(engine::Scene& s, GameObject& parent) {
    WalkCycle* walk = nullptr;
    GameObject& f = figureRoot(s, parent, walk, Gait::ThreeLegs);
    walk->stride = 2.2f;
    GameObject& hull = joint(s, f, "Hull", {0, 2.0f, 0}, robotHull());
    walk->setLimb(WalkCycle::Body, hull);
    // The three legs use both leg slots and the Tail slot, since the robot has no tail of its own.
    const WalkCycle::Limb legs[] = {WalkCycle::LegLeft, WalkCycle::LegRight, WalkCycle::Tail};
    for (int i = 0; i < 3; ++i) {
        GameObject& leg =
            joint(s, f, ("Leg" + std::to_string(i)).c_str(), {0, 1.6f, 0}, robotLeg());
        // Turns of 60, 180 and 300 degrees put two legs towards the front and one straight back,
        // leaving the view ahead of the head open.
        leg.transform().setLocalEulerAngles({0, 60.0f + 120.0f * static_cast<float>(i), 0});
        walk->setLimb(legs[i], leg);
    }
    GameObject& head = joint(s, hull, "Head", {0, 0.5f, 0.55f}, robotHead());
    // The head is not given to the WalkCycle as a limb; Sweep turns it. As a child of the hull it
    // still follows the body, and it carries the searchlight round with it.
    head.addComponent<Sweep>();
    GameObject& beam =
        joint(s, head, "Searchlight", {0, 0.55f, 0.5f}, searchBeam(), {1.0f, 0.95f, 0.7f, 0.4f});
    // Tips the beam down. It starts 2.0 + 0.5 + 0.55 = 3.05 m up, so at rest its axis meets the
    // figure's y = 0 after about 5.8 of its 7 m, and the cone reaches the ground.
    beam.transform().setLocalEulerAngles({32, 0, 0});
    return f;
}

// Made without figureRoot, because a beacon stands still and needs no WalkCycle.
GameObject& buildBeacon(engine::Scene& s, GameObject& parent) {
    GameObject& f = s.createObject("Figure", &parent);
    f.addComponent<engine::MeshRenderer>(beaconPost());
    // A pivot for sign, core and halo. At 3.3 m the sign, 0.6 in radius, reaches down to 2.7 and
    // clears the post's top at 2.65.
    GameObject& top = joint(s, f, "Top", {0, 3.3f, 0});
    GameObject& sign = joint(s, top, "Sign", Vec3(0.0f), radiationSign());
    GameObject& core = joint(s, top, "Core", {0, 0.85f, 0}, glowBall(palette::kRadiation, true));
    // Half a metre across, so the core's lower edge at 0.85 - 0.25 = 0.6 just touches the top of
    // the sign.
    core.transform().setLocalScale(Vec3(0.5f));
    GameObject& halo = joint(s, top, "Halo", {0, 0.3f, 0}, glowBall(palette::kRadiation, false),
                             {1.0f, 1.0f, 1.0f, 0.25f});
    auto& pulse = halo.addComponent<Pulse>();
    // The unit ball makes these the halo's diameters in metres, and Pulse drives its scale, so
    // none is set here.
    pulse.minScale = 1.6f;
    pulse.maxScale = 3.2f;
    // The sign is the halo's sibling under Top, not its child, so it spins without growing and
    // shrinking along with the halo.
    pulse.spinner = sign;
    return f;
}

}  // namespace content::figures
