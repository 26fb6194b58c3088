// The synthesised sounds: every take of every cue is audible, never clips, is as long as its
// cue should be, and differs from the other takes; the music loops have no seam; the level's
// cue player gets a clip for every cue. A few are written out as WAV files and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "content/sounds/cues.hpp"
#include "content/sounds/music.hpp"
#include "content/sounds/sound_library.hpp"
#include "engine/audio/clip_factory.hpp"
#include "temp_dir.hpp"

namespace content::sounds {
namespace {

// Ties a name for messages to a field of Effects and the length allowed for it, in seconds with
// both ends included. The pointer to member lets one loop go through all the fields.
struct Cue {
    const char* name;
    Clip Effects::*clip;
    float minSeconds, maxSeconds;
};

const Cue kCues[] = {
    {"wood", &Effects::woodCrash, 0.5f, 1.2f},     {"metal", &Effects::metalCrash, 0.6f, 1.6f},
    {"tree", &Effects::treeCreak, 1.0f, 2.0f},     {"glass", &Effects::glassBreak, 0.4f, 1.2f},
    {"brick", &Effects::brickCrumble, 0.6f, 1.5f}, {"car", &Effects::carExplosion, 1.5f, 3.0f},
    {"gas", &Effects::gasExplosion, 1.0f, 2.5f},   {"rumble", &Effects::buildingRumble, 2.5f, 4.5f},
    {"man", &Effects::maleCry, 0.4f, 1.2f},        {"woman", &Effects::femaleCry, 0.4f, 1.2f},
    {"click", &Effects::buttonClick, 0.03f, 0.2f}, {"horn", &Effects::carHorn, 0.2f, 0.8f},
    {"barrel", &Effects::barrelHit, 0.4f, 1.2f},   {"loading", &Effects::loadingLoop, 1.0f, 4.0f},
    {"alarm", &Effects::alarm, 0.5f, 1.0f},        {"success", &Effects::success, 0.5f, 2.0f},
    {"fail", &Effects::fail, 0.5f, 2.5f},
};

// The clip itself is take 0 and its variations follow, so an index in this list is the take
// number.
std::vector<Clip> takesOf(const Clip& c) {
    std::vector<Clip> all{c};
    all.insert(all.end(), c->variations.begin(), c->variations.end());
    return all;
}

// The peak catches clipping and quiet sounds, while the rms catches a clip that has one loud spike
// and is otherwise almost silent.
void expectAudible(const engine::AudioClip& clip, float minSeconds, float maxSeconds) {
    const engine::ClipLevels l = engine::levelsOf(clip);
    EXPECT_LE(l.peak, 0.95f) << clip.name << " clips";
    EXPECT_GT(l.peak, 0.3f) << clip.name << " is too quiet";
    EXPECT_GT(l.rms, 0.02f) << clip.name << " is nearly silent";
    EXPECT_GE(l.seconds, minSeconds) << clip.name;
    EXPECT_LE(l.seconds, maxSeconds) << clip.name;
}

TEST(Sounds, EveryTakeOfEveryCueIsAudibleUnclippedAndItsOwn) {
    const Effects& e = effects();
    for (const Cue& c : kCues) {
        const Clip& clip = e.*(c.clip);
        ASSERT_TRUE(clip) << c.name;
        const auto all = takesOf(clip);
        // These three have a single take and so no variations; every other cue in the table must
        // have kTakes in all.
        const bool oneTake = c.clip == &Effects::loadingLoop || c.clip == &Effects::success ||
                             c.clip == &Effects::fail;
        EXPECT_EQ(all.size(), oneTake ? 1u : static_cast<std::size_t>(kTakes)) << c.name;
        for (const Clip& t : all) expectAudible(*t, c.minSeconds, c.maxSeconds);
        // Each later take is compared with take 0. For a cue with one take the loop does not run.
        for (std::size_t i = 1; i < all.size(); ++i)
            EXPECT_NE(all[i]->samples, all[0]->samples) << c.name << " take " << i << " repeats";
    }
    // The roars are an array with a clip for each family rather than single fields, so they are
    // checked apart from the table.
    for (const Clip& roar : e.roar) {
        ASSERT_TRUE(roar);
        for (const Clip& t : takesOf(roar)) expectAudible(*t, 0.8f, 2.0f);
    }
    EXPECT_NE(e.roar[0]->samples, e.roar[1]->samples) << "each family roars its own way";
}

TEST(Sounds, MusicLoopsAreBarsLongAndJoinWithoutAClick) {
    for (const Clip& music : {menuMusic(), cityMusic(1), cityMusic(2)}) {
        expectAudible(*music, 6.0f, 12.0f);
        // The step from the last sample back to the first is no bigger than the loop's steps.
        float biggest = 0.0f;
        // A loop plays its first sample right after its last, so that step is held against the
        // biggest one inside the music. If neighbouring samples differ by up to 0.2, a jump of 0.5
        // at the join would be heard as a click and fails.
        const std::vector<float> v = music->values();
        for (std::size_t i = 1; i < v.size(); ++i)
            biggest = std::max(biggest, std::abs(v[i] - v[i - 1]));
        EXPECT_LE(std::abs(v.front() - v.back()), biggest + 1e-6f) << music->name;
    }
    EXPECT_NE(cityMusic(1)->samples, cityMusic(2)->samples);
    // Compares the clips themselves, where the line above compares their samples: a second request
    // has to hand back the same clip.
    EXPECT_EQ(cityMusic(1), cityMusic(1)) << "made once and kept";
}

TEST(Sounds, ClipsKeepTheSynthesisedSamplesWithinHalfASixteenBitStep) {
    // Kept as 16-bit samples scaled to each clip's loudest: a blast louder than 1 is not
    // clipped and a quiet click keeps its detail.
    const Effects& e = effects();
    // Each stored clip is paired with a fresh rendering of the same take. Variations begin at take
    // 1, so variations.at(1) goes with buttonClick(2).
    const std::pair<Clip, Buffer> cases[] = {
        {e.roar[static_cast<int>(game::Family::Gorilla)], roar(game::Family::Gorilla, 0)},
        {e.carExplosion, carExplosion(0)},
        {e.buttonClick->variations.at(1), buttonClick(2)},
        {cityMusic(2), renderCityMusic(2)},
    };
    for (const auto& [clip, made] : cases) {
        ASSERT_EQ(clip->samples.size(), made.size()) << clip->name;
        float loudest = 0.0f;
        for (const float v : made) {
            // Checked before the maximum is taken, because std::max would pass over a NaN here and
            // leave it out of the loudest value.
            ASSERT_TRUE(std::isfinite(v)) << clip->name;
            loudest = std::max(loudest, std::abs(v));
        }
        // The loudest sample is stored as 32767, so one step is loudest / 32767. For a loudest of
        // 1.6 that is about 0.000049, and rounding may be off by half of it, about 0.000024. The
        // extra hundredth in the comparison leaves room for float error.
        const float halfStep = 0.5f * loudest / 32767.0f;
        for (std::size_t i = 0; i < made.size(); ++i)
            ASSERT_NEAR(clip->value(i), made[i], halfStep * 1.01f) << clip->name << " at " << i;
    }
}

TEST(Sounds, WavFilesOfTheCuesReadBackWithTheirLength) {
    game::test::TempDir dir("sounds-wav");
    const Effects& e = effects();
    for (const Clip& c : {e.roar[0], e.carExplosion, e.femaleCry, cityMusic(1)}) {
        const auto file = dir.path() / (c->name + ".wav");
        ASSERT_TRUE(engine::writeWav(*c, file)) << file;
        // A 44-byte header and two bytes for each 16-bit sample: 1000 samples make a file of 2044
        // bytes.
        EXPECT_EQ(std::filesystem::file_size(file), 44u + 2u * c->samples.size());
    }
}

TEST(Sounds, TheCuePlayerGetsAClipForEveryCue) {
    game::LevelSounds h;
    // The family picks the roar and the number picks the city music, as the last two checks
    // confirm.
    giveClips(h, game::Family::Snake, 1);
    // Held as pointers to the fields, so what is looked at is the player's own clips after they
    // were given.
    for (const Clip* c : {&h.bgMusic,
                          &h.buttonClick,
                          &h.DinosaurSound,
                          &h.Loading_Sound,
                          &h.Failed,
                          &h.Complete,
                          &h.horn,
                          &h.TreeClip,
                          &h.CarCollisonClip,
                          &h.HouseCollisionClip,
                          &h.BrickWallCollisionClip,
                          &h.MailBoxClip,
                          &h.MetalFenceClip,
                          &h.StreetLightsClip,
                          &h.BarrelClip,
                          &h.woodenclip,
                          &h.GasCylinder,
                          &h.Polesoundclip,
                          &h.Helpsound,
                          &h.SoundFemale})
        EXPECT_TRUE(*c && (*c)->frames() > 0);
    // The roars are indexed by the family's enum value, so the order of Family and of this array
    // must stay the same.
    EXPECT_EQ(h.DinosaurSound, effects().roar[static_cast<int>(game::Family::Snake)]);
    // Holds because cityMusic() keeps what it made: asking again here gives the clip the player
    // already has.
    EXPECT_EQ(h.bgMusic, cityMusic(1));
}

}  // namespace
}  // namespace content::sounds
