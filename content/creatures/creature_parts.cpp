/*
 * Makes the meshes that the creature skeletons are dressed with. Each part function passes a name,
 * the look and a drawing function to `part`, which turns name and look into a cache key. The
 * drawing functions mostly follow one order: lay down the skin shapes, recolour all faces so far,
 * then add the details that must keep their own colours. Shapes and colours depend on nothing but
 * the arguments, even the speckle, so equal keys stand for equal meshes. Joint offsets in the
 * model builder repeat the end points of several tubes here, so both must change together.
 */
#include "content/creatures/creature_parts.hpp"

#include <cmath>
#include <string>

#include "content/models/model_cache.hpp"
#include "content/models/palette.hpp"

namespace content::creature_parts {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using models::colorKey;
using models::MeshBuilder;
using models::mix;
using models::place;
using models::shade;
namespace palette = models::palette;

// Everything about a look that changes a mesh, so equal looks share meshes.
std::string lookKey(const CreatureLook& look) {
    // The look's size is left out, because the skeleton is scaled by it and the mesh stays the
    // same. A new look field that alters a mesh has to join this key, or two different looks would
    // share one mesh.
    return colorKey(look.body) + "|" + colorKey(look.head) + "|" + colorKey(look.belly) + "|" +
           colorKey(look.accent) + "|" + std::to_string(look.spikes) + (look.horns ? "h" : "") +
           (look.crest ? "c" : "") + std::to_string(static_cast<int>(look.pattern));
}

// Whatever shapes the mesh besides the look must be part of `what`: the dinosaur's tail adds its
// segment number and the snake's last segment has its own name. The three names compared below
// pick the parts with a blob shadow, so renaming one of those parts means changing it here as
// well.
MeshPtr part(const std::string& what, const CreatureLook& look,
             const std::function<void(MeshBuilder&)>& make) {
    // Inner parts cast no blob shadow of their own; the body's stands for the whole.
    return models::cachedModel(
        "creature:" + what + ":" + lookKey(look), make,
        what == "dino-body" || what == "gorilla-torso" || what == "snake-segment");
}

// A repeatable pseudo-random value from 0 to 1 for a point: the fraction left after a sine is
// blown up to a large number. Subtracting the floor keeps it positive, so -0.3 becomes 0.7. The
// same point gives the same value, which keeps a mesh's speckle stable.
float hash(const Vec3& p) {
    const float h = std::sin(p.x * 127.1f + p.y * 311.7f + p.z * 74.7f) * 43758.5453f;
    return h - std::floor(h);
}

// Belly on the faces turned down, the pattern, and a little light and dark between facets, on
// every face added so far: add the skin, paint it, then add teeth, eyes and spikes.
void paintSkin(MeshBuilder& b, const CreatureLook& look, float patternScale,
               float bellyBelow = -0.35f) {
    b.recolorFaces([&](const Vec3& c, const Vec3& n, const Color& old) {
        Color out = old;
        // The threshold is the sine of how far a face looks below the horizontal: -0.35 takes
        // faces from about 20 degrees down, -0.9 only those from about 64 degrees down. The
        // pattern is mixed over this colour afterwards.
        if (n.y < bellyBelow) out = look.belly;
        switch (look.pattern) {
            case SkinPattern::Stripes:
                // With a scale of 3 the stripes repeat every third of a unit and are 0.1 wide. The
                // absolute value mirrors them about z = 0, so the one there runs from -0.1 to 0.1.
                // Faces looking down by more than the 0.2 limit stay free of stripes.
                if (n.y > -0.2f && std::fmod(std::abs(c.z * patternScale), 1.0f) < 0.3f)
                    out = mix(out, look.accent, 0.8f);
                break;
            case SkinPattern::Spots:
                // Space is cut into cubes, about 0.22 wide at a scale of 3, and the hash is taken
                // once per cube, so neighbouring faces in a cube form one spot. Roughly 28 cubes
                // in 100 are spotted.
                if (n.y > -0.2f && hash(glm::floor(c * patternScale * 1.5f)) > 0.72f)
                    out = mix(out, look.accent, 0.85f);
                break;
            case SkinPattern::Bands:
                // No test of the normal here, unlike stripes and spots, so a band runs right round
                // the body and over the belly.
                if (std::fmod(std::abs(c.z * patternScale * 0.8f), 1.0f) < 0.4f)
                    out = mix(out, look.accent, 0.9f);
                break;
            case SkinPattern::Plain:
                break;
        }
        // The factor runs from 0.94 to 1.06 and hangs on the face's centre, so flat neighbours can
        // be told apart.
        return shade(out, 0.94f + 0.12f * hash(c));
    });
}

void spike(MeshBuilder& b, const Vec3& at, float size, const Color& color, float tilt = -30.0f) {
    // What is added between push and pop is placed in the pushed frame, so each push needs its pop
    // or the following shapes would be shifted too. The default tilt of -30 degrees leans the
    // point back, towards -z.
    b.push(place(at, {tilt, 0, 0}));
    b.cone(0.35f * size, size, 4, color);
    b.pop();
}

void tooth(MeshBuilder& b, const Vec3& at, float size, bool down) {
    b.push(place(at, {down ? 180.0f : 0.0f, 0, 0}));
    b.cone(0.4f * size, size, 3, palette::kTooth);
    b.pop();
}

void eye(MeshBuilder& b, const Vec3& at, float size, const Color& iris) {
    // The side comes from the sign of x, so the pupil is moved outwards on either eye; an eye at x
    // = 0 counts as a right one.
    const float side = at.x < 0 ? -1.0f : 1.0f;
    b.push(place(at));
    b.roundedBox(Vec3(0.5f * size, size, size), 0.0f, iris, 0);
    // Pushed inside the eye's own frame, so the offset is relative to the eye. The pupil's outer
    // face lies at 0.35 sizes, beyond the iris's 0.25, so it shows from the side.
    b.push(place({side * 0.2f * size, 0, 0.1f * size}));
    b.box({0.3f * size, 0.7f * size, 0.35f * size}, palette::kEye);
    b.pop();
    b.pop();
}

void fin(MeshBuilder& b, const Vec3& at, float length, float height, const Color& color) {
    // A thin crest standing up along z.
    b.push(place(at, {0, 90, 0}));
    // The outline is drawn in x and y, and the quarter turn about y lays its x along z. A length
    // of 0.6 and a height of 0.32 give a base from -0.3 to 0.3 with the peak at x = -0.06.
    b.extrude({{-0.5f * length, 0},
               {0.5f * length, 0},
               {0.25f * length, 0.7f * height},
               {-0.1f * length, height}},
              0.05f, color);
    b.pop();
}

void horns(MeshBuilder& b, const Vec3& at, float size, const Color& color, float spread) {
    for (float side : {-1.0f, 1.0f}) {
        // `at.x` is the distance from the middle and is mirrored for the other horn. The roll
        // changes sign with the side, so both tips lean outwards, and -35 degrees lays them back.
        b.push(place({side * at.x, at.y, at.z}, {-35, 0, -side * spread}));
        b.cone(0.3f * size, size, 5, color);
        b.pop();
    }
}

Vec3 bodyCentre(float z) {
    // The dinosaur's back line: low at the hips, rising to the neck.
    const float t = std::clamp((z + 0.6f) / 1.45f, 0.0f, 1.0f);
    // Zero for z up to -0.6 and 0.42 from z = 0.85 on. That end is where the model builder puts
    // the neck joint, {0, 0.42, 0.85} from the pelvis.
    return {0.0f, 0.42f * t * t, z};
}

float bodyRadius(float z) {
    const float t = std::clamp((z + 0.6f) / 1.45f, 0.0f, 1.0f);
    // 0.36 at the hips, matching the first radius of the tail, about 0.41 halfway along and 0.26
    // at the neck.
    return 0.36f + 0.5f * t * (1.0f - t) * 0.62f - 0.1f * t * t;
}

}  // namespace

// ---------------------------------------------------------------- dinosaur

MeshPtr dinoBody(const CreatureLook& look) {
    return part("dino-body", look, [&](MeshBuilder& b) {
        std::vector<models::Ring> rings;
        for (float z : {-0.62f, -0.35f, -0.05f, 0.25f, 0.55f, 0.85f})
            rings.push_back({bodyCentre(z), bodyRadius(z), look.body, 1.15f});
        b.tube(rings, 8);
        paintSkin(b, look, 3.0f);
        for (int i = 0; i < look.spikes; ++i) {
            // Spreads the spikes evenly from hips to neck: three of them land at z = -0.5, 0.1 and
            // 0.7, shrinking from 0.24 to 0.18. A single spike goes in the middle, which also
            // avoids dividing by zero.
            const float t = look.spikes == 1 ? 0.5f : float(i) / float(look.spikes - 1);
            const float z = -0.5f + 1.2f * t;
            spike(b, bodyCentre(z) + Vec3(0, bodyRadius(z) * 1.1f, 0), 0.24f - 0.06f * t,
                  look.accent);
        }
    });
}

MeshPtr dinoNeck(const CreatureLook& look) {
    return part("dino-neck", look, [&](MeshBuilder& b) {
        // The tube starts a little below and behind the joint, so it stays sunk in the body when
        // the neck turns, and ends at {0, 0.34, 0.3}, the place of the head joint. Its colour runs
        // from body to head.
        b.taperedTube({0, -0.05f, -0.08f}, {0, 0.34f, 0.3f}, 0.3f, 0.23f, look.body, look.head, 7,
                      {0, 0, -0.04f}, 2);
        paintSkin(b, look, 3.0f);
        if (look.spikes > 0) spike(b, {0, 0.3f, 0.02f}, 0.16f, look.accent);
    });
}

MeshPtr dinoHead(const CreatureLook& look) {
    return part("dino-head", look, [&](MeshBuilder& b) {
        b.push(place({0, 0.1f, 0.28f}));
        b.roundedBox({0.52f, 0.4f, 0.7f}, 0.1f, look.head);
        b.pop();
        b.push(place({0, 0.02f, 0.66f}, {8, 0, 0}));
        b.roundedBox({0.42f, 0.24f, 0.42f}, 0.08f, look.head);
        b.pop();
        // Painted before the brows, mouth, eyes and teeth, which would otherwise take on the
        // skin's pattern. The limit of -0.6 keeps the belly colour to the steeper undersides.
        paintSkin(b, look, 3.0f, -0.6f);
        // Brows over the eyes and the inside of the mouth.
        b.push(place({0, 0.3f, 0.26f}));
        b.roundedBox({0.56f, 0.08f, 0.22f}, 0.03f, shade(look.head, 0.75f), 1);
        b.pop();
        b.push(place({0, -0.1f, 0.45f}));
        b.box({0.38f, 0.04f, 0.66f}, palette::kMouth);
        b.pop();
        for (float side : {-1.0f, 1.0f}) {
            eye(b, {side * 0.25f, 0.2f, 0.2f}, 0.11f, palette::kHazard);
            b.push(place({side * 0.1f, 0.14f, 0.88f}));
            b.box({0.05f, 0.04f, 0.03f}, palette::kEye);
            b.pop();
            for (int t = 0; t < 5; ++t)
                tooth(b, {side * 0.17f, -0.1f, 0.3f + 0.13f * float(t)}, 0.09f, true);
        }
        if (look.horns) {
            horns(b, {0.17f, 0.28f, 0.12f}, 0.3f, look.accent, 20.0f);
            b.push(place({0, 0.16f, 0.78f}, {-20, 0, 0}));
            b.cone(0.06f, 0.18f, 4, look.accent);
            b.pop();
        }
        if (look.crest) fin(b, {0, 0.28f, 0.1f}, 0.6f, 0.32f, look.accent);
    });
}

MeshPtr dinoJaw(const CreatureLook& look) {
    return part("dino-jaw", look, [&](MeshBuilder& b) {
        // The jaw reaches forward from just behind the joint, so a turn about x swings its front
        // end like a hinge.
        b.push(place({0, -0.06f, 0.36f}));
        b.roundedBox({0.42f, 0.13f, 0.74f}, 0.05f, look.head);
        b.pop();
        paintSkin(b, look, 3.0f);
        b.push(place({0, 0.005f, 0.36f}));
        b.box({0.3f, 0.02f, 0.6f}, palette::kMouth);
        b.pop();
        // This row stands at x = 0.15, just inside the upper teeth at 0.17, so the two rows pass
        // each other when the mouth shuts.
        for (float side : {-1.0f, 1.0f})
            for (int t = 0; t < 4; ++t)
                tooth(b, {side * 0.15f, 0.0f, 0.3f + 0.13f * float(t)}, 0.08f, false);
    });
}

MeshPtr dinoTail(const CreatureLook& look, int segment) {
    static constexpr float kRadius[] = {0.36f, 0.28f, 0.2f, 0.12f, 0.03f};
    // Clamped before the name is made, so a segment of 7 shares the mesh and key of segment 3. The
    // radius table needs five entries for four segments, as each one also reads the next radius
    // for its far end.
    segment = std::clamp(segment, 0, 3);
    return part("dino-tail" + std::to_string(segment), look, [&](MeshBuilder& b) {
        // The near end is 8 percent wider than the end of the segment before: segment 1 starts at
        // 0.302 over an end of 0.28. It also begins 0.06 ahead of its joint, so the seam stays
        // covered while the tail bends.
        const float r0 = kRadius[segment] * 1.08f, r1 = kRadius[segment + 1];
        b.tube({{{0, 0, 0.06f}, r0, look.body, 1.1f},
                {{0, 0.01f, -0.25f}, 0.5f * (r0 + r1), look.body, 1.1f},
                {{0, 0.0f, -0.52f}, r1, look.body, 1.1f}},
               7);
        paintSkin(b, look, 3.0f);
        if (look.spikes > 0 && segment < 3)
            spike(b, {0, r0 * 0.95f, -0.2f}, 0.2f - 0.04f * float(segment), look.accent);
    });
}

MeshPtr dinoThigh(const CreatureLook& look) {
    return part("dino-thigh", look, [&](MeshBuilder& b) {
        // The ball is centred on the joint and fills the hip whichever way the leg swings.
        b.ball(0.27f, 7, 4, look.body);
        b.taperedTube({0, 0, 0}, {0, -0.5f, 0.12f}, 0.25f, 0.14f, look.body, look.body, 7,
                      {0, 0, 0.06f}, 2);
        paintSkin(b, look, 3.0f);
    });
}

MeshPtr dinoShin(const CreatureLook& look) {
    return part("dino-shin", look, [&](MeshBuilder& b) {
        b.taperedTube({0, 0.04f, 0}, {0, -0.42f, -0.1f}, 0.14f, 0.09f, look.body, look.body, 6);
        b.push(place({0, -0.45f, 0.04f}));
        b.roundedBox({0.26f, 0.1f, 0.36f}, 0.03f, look.body, 1);
        // Called while the foot's frame is still pushed, because the claws that follow are placed
        // from the foot's middle: 0.18 forward is its front edge. They come after the paint to
        // keep their tooth colour.
        paintSkin(b, look, 3.0f);
        for (float x : {-0.08f, 0.0f, 0.08f}) {
            b.push(place({x, -0.01f, 0.18f}, {90, 0, 0}));
            b.cone(0.035f, 0.1f, 3, palette::kTooth);
            b.pop();
        }
        b.pop();
    });
}

MeshPtr dinoArm(const CreatureLook& look) {
    return part("dino-arm", look, [&](MeshBuilder& b) {
        b.taperedTube({0, 0, 0}, {0, -0.22f, 0.1f}, 0.09f, 0.06f, look.body, look.body, 5);
        // Starts where the upper tube ends, with the same radius. Both lie in one mesh, so this
        // elbow does not bend.
        b.taperedTube({0, -0.22f, 0.1f}, {0, -0.26f, 0.3f}, 0.06f, 0.045f, look.body, look.body, 5);
        paintSkin(b, look, 3.0f);
        for (float x : {-0.03f, 0.03f}) {
            b.push(place({x, -0.27f, 0.3f}, {110, 0, 0}));
            b.cone(0.02f, 0.07f, 3, palette::kTooth);
            b.pop();
        }
    });
}

// ---------------------------------------------------------------- gorilla

MeshPtr gorillaTorso(const CreatureLook& look) {
    return part("gorilla-torso", look, [&](MeshBuilder& b) {
        b.push(place({0, 0.12f, -0.02f}));
        b.roundedBox({0.82f, 0.72f, 0.7f}, 0.22f, look.body, 1);
        b.pop();
        b.push(place({0, 0.55f, 0.42f}, {22, 0, 0}));
        b.roundedBox({1.18f, 0.86f, 0.82f}, 0.26f, look.body, 1);
        b.pop();
        b.push(place({0, 0.86f, 0.28f}, {10, 0, 0}));
        b.roundedBox({0.92f, 0.4f, 0.56f}, 0.16f, look.body, 1);
        b.pop();
        paintSkin(b, look, 2.5f, -0.7f);
        // The chest plate and the saddle of the back in their own colours.
        b.recolorFaces([&](const Vec3& c, const Vec3& n, const Color& old) {
            if (n.z > 0.55f && c.y > 0.2f && c.y < 0.85f && std::abs(c.x) < 0.45f)
                return shade(look.belly, 0.95f);
            if (n.y > 0.55f && c.z < 0.35f) return mix(old, look.accent, 0.5f);
            return old;
        });
        for (int i = 0; i < look.spikes; ++i) {
            const float t = look.spikes == 1 ? 0.5f : float(i) / float(look.spikes - 1);
            // The row follows the back from {1.02, 0.5} in height and z down to {0.42, -0.25}; the
            // squared t makes it drop faster towards the hips.
            spike(b, {0, 1.02f - 0.6f * t * t, 0.5f - 0.75f * t}, 0.22f, look.accent, -40.0f);
        }
    });
}

MeshPtr gorillaHead(const CreatureLook& look) {
    return part("gorilla-head", look, [&](MeshBuilder& b) {
        b.push(place({0, 0.06f, 0.08f}));
        b.roundedBox({0.52f, 0.5f, 0.48f}, 0.14f, look.head);
        b.pop();
        // The brow, the muzzle and the ears are added after this and carry plain colours without a
        // pattern.
        paintSkin(b, look, 2.5f, -0.8f);
        b.push(place({0, 0.2f, 0.3f}));
        b.roundedBox({0.54f, 0.1f, 0.16f}, 0.04f, shade(look.head, 0.7f), 1);
        b.pop();
        b.push(place({0, -0.04f, 0.32f}));
        b.roundedBox({0.4f, 0.2f, 0.2f}, 0.07f, look.belly, 1);
        b.pop();
        for (float side : {-1.0f, 1.0f}) {
            eye(b, {side * 0.12f, 0.12f, 0.33f}, 0.07f, palette::kWhite);
            b.push(place({side * 0.05f, 0.0f, 0.43f}));
            b.box({0.04f, 0.04f, 0.02f}, palette::kEye);
            b.pop();
            b.push(place({side * 0.27f, 0.08f, 0.04f}));
            b.roundedBox({0.06f, 0.12f, 0.1f}, 0.02f, look.belly, 1);
            b.pop();
        }
        if (look.crest) fin(b, {0, 0.3f, 0.02f}, 0.4f, 0.2f, shade(look.head, 1.2f));
        if (look.horns) horns(b, {0.2f, 0.26f, 0.06f}, 0.3f, look.accent, 45.0f);
    });
}

MeshPtr gorillaJaw(const CreatureLook& look) {
    return part("gorilla-jaw", look, [&](MeshBuilder& b) {
        b.push(place({0, -0.04f, 0.1f}));
        b.roundedBox({0.36f, 0.12f, 0.24f}, 0.05f, look.belly, 1);
        b.pop();
        b.push(place({0, 0.025f, 0.1f}));
        b.box({0.26f, 0.02f, 0.18f}, palette::kMouth);
        b.pop();
        for (float side : {-1.0f, 1.0f}) tooth(b, {side * 0.1f, 0.02f, 0.19f}, 0.08f, false);
    });
}

MeshPtr gorillaUpperArm(const CreatureLook& look) {
    return part("gorilla-upper-arm", look, [&](MeshBuilder& b) {
        b.ball(0.28f, 7, 4, look.body);
        // Ends at {0, -0.62, 0.12}, the elbow joint's place in the model builder.
        b.taperedTube({0, 0, 0}, {0, -0.62f, 0.12f}, 0.26f, 0.19f, look.body, look.body, 7,
                      {0, 0, -0.03f}, 2);
        paintSkin(b, look, 2.5f, -0.9f);
    });
}

MeshPtr gorillaForearm(const CreatureLook& look) {
    return part("gorilla-forearm", look, [&](MeshBuilder& b) {
        b.taperedTube({0, 0.04f, 0}, {0, -0.7f, 0.06f}, 0.21f, 0.16f, look.body, look.body, 7,
                      {0, 0, 0.04f}, 2);
        paintSkin(b, look, 2.5f, -0.9f);
        b.push(place({0, -0.8f, 0.08f}));
        // The underside of the fist is 0.93 below the elbow. From a pelvis at 0.85 with the
        // shoulder 0.7 above it and the elbow 0.62 below that, it just meets the ground at rest,
        // which the knuckle walk relies on.
        b.roundedBox({0.32f, 0.26f, 0.32f}, 0.08f, shade(look.belly, 0.6f), 1);
        b.pop();
    });
}

MeshPtr gorillaThigh(const CreatureLook& look) {
    return part("gorilla-thigh", look, [&](MeshBuilder& b) {
        b.taperedTube({0, 0.05f, 0}, {0, -0.4f, 0.12f}, 0.23f, 0.17f, look.body, look.body, 7);
        paintSkin(b, look, 2.5f, -0.9f);
    });
}

MeshPtr gorillaShin(const CreatureLook& look) {
    return part("gorilla-shin", look, [&](MeshBuilder& b) {
        b.taperedTube({0, 0.04f, 0}, {0, -0.34f, -0.04f}, 0.17f, 0.13f, look.body, look.body, 6);
        paintSkin(b, look, 2.5f, -0.9f);
        // The foot follows the paint, so it keeps its dark, unpatterned colour.
        b.push(place({0, -0.38f, 0.08f}));
        b.roundedBox({0.26f, 0.1f, 0.36f}, 0.04f, shade(look.belly, 0.6f), 1);
        b.pop();
    });
}

// ---------------------------------------------------------------- snake

MeshPtr snakeHead(const CreatureLook& look) {
    return part("snake-head", look, [&](MeshBuilder& b) {
        b.push(place({0, 0.04f, 0.18f}));
        b.roundedBox({0.5f, 0.22f, 0.52f}, 0.09f, look.head);
        b.pop();
        b.push(place({0, 0.02f, 0.46f}));
        b.roundedBox({0.36f, 0.17f, 0.28f}, 0.07f, look.head);
        b.pop();
        paintSkin(b, look, 4.0f, -0.6f);
        for (float side : {-1.0f, 1.0f}) {
            eye(b, {side * 0.22f, 0.1f, 0.28f}, 0.09f, palette::kHazard);
            tooth(b, {side * 0.1f, -0.07f, 0.5f}, 0.1f, true);
        }
        b.push(place({0, -0.07f, 0.3f}));
        b.box({0.34f, 0.03f, 0.4f}, palette::kMouth);
        b.pop();
        if (look.horns) horns(b, {0.15f, 0.14f, 0.2f}, 0.2f, look.accent, 25.0f);
        if (look.crest) {
            // The hood behind the head.
            b.push(place({0, 0.02f, -0.06f}, {-15, 0, 0}));
            b.extrude({{-0.5f, -0.15f},
                       {-0.35f, 0.22f},
                       {0.0f, 0.34f},
                       {0.35f, 0.22f},
                       {0.5f, -0.15f},
                       {0.0f, -0.22f}},
                      0.06f, look.body);
            // Pushed inside the hood's frame, so the mark leans back with the hood; two pops close
            // the pair.
            b.push(place({0, 0.04f, 0.035f}));
            b.extrude({{-0.2f, -0.05f}, {0.0f, 0.16f}, {0.2f, -0.05f}, {0.0f, -0.12f}}, 0.01f,
                      look.accent);
            b.pop();
            b.pop();
        }
    });
}

MeshPtr snakeJaw(const CreatureLook& look) {
    return part("snake-jaw", look, [&](MeshBuilder& b) {
        b.push(place({0, -0.03f, 0.26f}));
        b.roundedBox({0.4f, 0.08f, 0.5f}, 0.03f, look.belly, 1);
        b.pop();
        // A thin strip from z = 0.44 to 0.68; the jaw ends at 0.51, so it sticks out in front.
        b.push(place({0, 0.0f, 0.56f}));
        b.box({0.03f, 0.015f, 0.24f}, palette::kMouth);
        b.pop();
    });
}

MeshPtr snakeSegment(const CreatureLook& look, bool tip) {
    return part(tip ? "snake-tip" : "snake-segment", look, [&](MeshBuilder& b) {
        // Each pair is a radius and a place along the axis. The outlines are in units, not metres,
        // since the caller scales each segment by its radius and spacing.
        const std::vector<Vec2> round = {{0, -0.5f}, {0.7f, -0.46f}, {1, -0.25f},
                                         {1, 0.25f}, {0.7f, 0.46f},  {0, 0.5f}};
        const std::vector<Vec2> pointed = {{0, -0.5f}, {1, -0.38f}, {0.75f, 0.1f}, {0, 0.7f}};
        // Along z, the front of the segment at +z.
        b.push(place({0, 0, 0}, {-90, 0, 0}, {1, 1, 0.9f}));
        // The turn of -90 degrees sends the outline's high end to -z, so the tip's point at 0.7
        // trails behind.
        b.lathe(tip ? pointed : round, 8, look.body);
        b.pop();
        // paintSkin is not used here: one mesh serves every segment but the tip, so the pattern is
        // laid out within a single segment and repeats along the body. Bands colour the front half
        // of each, for instance. Belly faces return early and get neither pattern nor speckle.
        b.recolorFaces([&](const Vec3& c, const Vec3& n, const Color& old) {
            Color out = old;
            if (n.y < -0.3f) return look.belly;
            if (look.pattern == SkinPattern::Bands && c.z > 0.0f) out = look.accent;
            if (look.pattern == SkinPattern::Stripes && std::abs(c.z) < 0.12f)
                out = mix(out, look.accent, 0.8f);
            if (look.pattern == SkinPattern::Spots && n.y > 0.5f && std::abs(c.z) < 0.25f)
                out = mix(out, look.accent, 0.85f);
            return shade(out, 0.94f + 0.12f * hash(c));
        });
        if (look.spikes > 0 && !tip) spike(b, {0, 0.9f, 0}, 0.6f, look.accent);
    });
}

MeshPtr flame() {
    return models::cachedModel(
        "creature:flame",
        [](MeshBuilder& b) {
            b.push(place({0, 0, 0}, {90, 0, 0}));
            // Six outline points pair with six colours, pale at the mouth and dark red at the far
            // end. The base lies at the origin, so when the pose scales the flame along z it grows
            // away from the mouth. At its usual z scale of about 0.6 the 2 units become 1.2.
            b.lathe({{0, 0}, {0.18f, 0.1f}, {0.42f, 0.6f}, {0.62f, 1.3f}, {0.4f, 1.8f}, {0, 2.0f}},
                    7,
                    {palette::kLamp,
                     {1.0f, 0.9f, 0.4f, 1},
                     {1.0f, 0.62f, 0.16f, 1},
                     {0.98f, 0.36f, 0.08f, 1},
                     {0.86f, 0.2f, 0.06f, 1},
                     {0.7f, 0.12f, 0.05f, 1}});
            b.pop();
        },
        false);
}

}  // namespace content::creature_parts
