/*
 * Synthesises the game's sounds as sample buffers, without recordings. Most cues turn a take
 * number into a seed, draw small variations of pitch, length and timing from it, and layer voices,
 * thumps, bursts, rings and filtered noise with mixInto. Buffers are usually passed through
 * finish, which fades the ends and sets the peak level; the larger explosions are squeezed with
 * tanh before that. Some cues build on others, so a change to the metal, glass or brick sound is
 * also heard in the car explosion or the collapsing building.
 */
#include "content/sounds/cues.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sounds {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Takes of one cue get different seeds, and the same cue and take start the same noise again. The
// arithmetic is unsigned, so large values wrap around without undefined behaviour.
std::uint32_t seedOf(int cue, int take) {
    return 0x51ed27u * static_cast<std::uint32_t>(cue + 1) +
           0x9e37u * static_cast<std::uint32_t>(take + 1);
}

// Faded first, so a click at the very start does not set the level.
Buffer finish(Buffer b, float peak = 0.89f) {
    fadeEnds(b);
    normalise(b, peak);
    return b;
}

// Sparse clicks through a band: splinters, gravel, crackle.
Buffer crackle(float seconds, float perSecond, float centreHz, float fade, std::uint32_t seed) {
    Buffer out = silence(seconds);
    Noise n(seed);
    BandPass bp;
    float level = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The noise is mapped from -1..1 to 0..1 and compared with the chance of a click in one
        // sample. At 60 per second over 0.8 s that makes about 48 clicks, at irregular times.
        if (0.5f * n.next() + 0.5f < perSecond / kRate) level = n.range(0.4f, 1.0f);
        // Each click dies away by half a percent per sample, to half its level after about 138
        // samples.
        level *= 0.995f;
        out[i] = bp.run(n.next() * level, centreHz, 2.0f) * std::exp(-t / fade);
    }
    return out;
}

// Noise whose low-pass closes from `fromHz` to `toHz`: the body of an explosion or a rumble.
Buffer sweptNoise(float seconds, float fromHz, float toHz, float attack, float decay,
                  std::uint32_t seed) {
    Buffer out = silence(seconds);
    Noise n(seed);
    LowPass a, b;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The cutoff falls quickly at first and then levels off. From 5000 to 180 Hz it is near
        // 830 halfway through and about 270 at the end, since exp(-4) leaves 2 percent of the
        // distance.
        const float cut = toHz + (fromHz - toHz) * std::exp(-t * 4.0f / seconds);
        // Two low-passes in series cut the highs more steeply than one would.
        out[i] = b.run(a.run(n.next(), cut), cut) * envelope(t, attack, 0.0f, decay);
    }
    return out;
}

}  // namespace

Buffer roar(game::Family family, int take) {
    const std::uint32_t seed = seedOf(static_cast<int>(family), take);
    Noise n(seed);
    // Moves the pitch of a take by up to 12 percent either way. Draws come from one sequence, so
    // inserting another draw before this one changes the values that follow.
    const float shift = n.range(0.88f, 1.12f);
    switch (family) {
        case game::Family::Gorilla: {
            // A hooting roar over four chest beats.
            Buffer b = silence(1.6f);
            VoiceShape v;
            v.pitchFrom = 120.0f * shift;
            v.pitchPeak = 190.0f * shift;
            v.pitchTo = 95.0f * shift;
            v.formants[0] = 420.0f;
            v.formants[1] = 800.0f;
            v.formants[2] = 2300.0f;
            v.seconds = 1.1f;
            v.rasp = 0.7f;
            v.breath = 0.35f;
            mixInto(b, voice(v, seed), 0.0f, 1.0f);
            // The beats fall at 0.8, 0.97, 1.14 and 1.31 s, so the first two overlap the end of
            // the 1.1 s voice. The last thump ends at 1.53 s, within the buffer. Each burst has
            // its own seed, so the beats are not copies of each other.
            for (int i = 0; i < 4; ++i) {
                mixInto(b, thump(95.0f, 55.0f, 0.22f), 0.8f + 0.17f * static_cast<float>(i), 1.3f);
                mixInto(b, burst(300.0f, 1.5f, 0.08f, 0.04f, seed + static_cast<std::uint32_t>(i)),
                        0.8f + 0.17f * static_cast<float>(i), 0.6f);
            }
            return finish(b);
        }
        case game::Family::Snake: {
            // A hiss swelling and falling, with a rattle.
            const float seconds = n.range(1.1f, 1.4f);
            Buffer b = silence(seconds);
            BandPass hiss, rattle;
            HighPass hp;
            Oscillator shake;
            for (std::size_t i = 0; i < b.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                const float swell = envelope(t, 0.15f, seconds * 0.4f, seconds * 0.45f);
                const float h = hp.run(hiss.run(n.next(), 6000.0f * shift, 1.2f), 2500.0f);
                // The negative half of the slow sine is cut to zero, which turns steady noise into
                // about 24 separate rattles per second. They fade in over the first 0.2 s.
                const float r = rattle.run(n.next(), 3800.0f, 3.0f) *
                                std::max(0.0f, shake.sine(24.0f * shift)) *
                                (t > 0.2f ? 1.0f : t / 0.2f);
                b[i] = swell * (h + 0.7f * r);
            }
            return finish(b, 0.8f);
        }
        // Leaves the switch for the code below it, which serves as the roar for this family.
        case game::Family::Dino:
            break;
    }
    // A deep growl rising into a roar: a rough voice low in pitch, with a rumble under it.
    VoiceShape v;
    v.pitchFrom = 70.0f * shift;
    v.pitchPeak = 150.0f * shift;
    v.pitchTo = 60.0f * shift;
    v.formants[0] = 500.0f * shift;
    v.formants[1] = 950.0f;
    v.formants[2] = 2200.0f;
    v.seconds = n.range(1.3f, 1.6f);
    v.rasp = 1.0f;
    v.breath = 0.4f;
    v.vibratoHz = 9.0f;
    v.vibratoDepth = 0.06f;
    Buffer b = voice(v, seed);
    Buffer rumble = sweptNoise(v.seconds, 400.0f, 120.0f, 0.1f, v.seconds, seed + 7);
    mixInto(b, rumble, 0.0f, 2.5f);
    // Soft clipping: 0.1 becomes 0.22 while 1.0 becomes 0.98, so quiet parts come forward and loud
    // ones are squeezed, which adds roughness. It has to come before finish, which sets the final
    // level.
    for (float& s : b) s = std::tanh(2.2f * s);
    return finish(b);
}

Buffer woodCrash(int take) {
    const std::uint32_t seed = seedOf(10, take);
    Noise n(seed);
    Buffer b = silence(0.9f);
    mixInto(b, thump(140.0f * n.range(0.85f, 1.15f), 70.0f, 0.3f), 0.0f, 1.0f);
    // Cracks start 0.05 s apart with at most 0.04 s of added delay, so they vary in rhythm but
    // never change order.
    for (int i = 0; i < 4; ++i)
        mixInto(b,
                burst(n.range(700.0f, 1900.0f), 4.0f, 0.2f, 0.06f,
                      seed + static_cast<std::uint32_t>(i)),
                0.05f * static_cast<float>(i) + n.range(0.0f, 0.04f), 1.6f);
    mixInto(b, crackle(0.8f, 60.0f, 2500.0f, 0.3f, seed + 11), 0.05f, 1.2f);
    return finish(b);
}

Buffer metalCrash(int take) {
    const std::uint32_t seed = seedOf(11, take);
    Noise n(seed);
    const float s = n.range(0.85f, 1.2f);
    // The partials are not multiples of the lowest one, which makes the ring sound like metal
    // instead of a musical note. The common factor s shifts them together and keeps their ratios.
    Buffer b =
        ring({420.0f * s, 1130.0f * s, 1870.0f * s, 2710.0f * s, 3920.0f * s}, 1.2f, 0.9f, seed);
    mixInto(b, burst(3000.0f, 1.0f, 0.15f, 0.05f, seed + 1), 0.0f, 2.0f);
    // Clatter: smaller pieces landing after it.
    for (int i = 0; i < 3; ++i) {
        // At least 1.3, so the lowest partial of a falling piece is 1170 Hz or more, well above
        // the main crash's.
        const float k = n.range(1.3f, 2.2f);
        mixInto(b,
                ring({900.0f * k, 2300.0f * k, 3500.0f * k}, 0.4f, 0.15f,
                     seed + 5 + static_cast<std::uint32_t>(i)),
                0.18f + 0.14f * static_cast<float>(i) + n.range(0.0f, 0.05f), 0.35f);
    }
    return finish(b);
}

Buffer treeCreak(int take) {
    const std::uint32_t seed = seedOf(12, take);
    Noise n(seed);
    const float seconds = 1.5f;
    Buffer b = silence(seconds);
    // Stick and slip: a train of clicks whose rate wanders, rung through the wood's body.
    BandPass body, body2;
    // The time at which the next click is due.
    float next = 0.0f;
    const float base = n.range(35.0f, 60.0f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float click = 0.0f;
        if (t >= next && t < 0.9f) {
            click = 1.0f;
            // With a base of 50, the gap runs from 12.5 ms when the sine is at its top to about 30
            // ms near its bottom, before the random factor. The bracket stays above zero for these
            // times, so `next` always moves forward.
            next = t + 1.0f / (base * (1.0f + 0.6f * std::sin(t * 5.0f)) * n.range(0.8f, 1.2f));
        }
        // A click is a single sample; the narrow filters turn it into a short ringing at two
        // pitches. They also keep sounding after the last click at 0.9 s.
        const float creak =
            body.run(click, 650.0f, 12.0f) + 0.5f * body2.run(click, 1400.0f, 10.0f);
        b[i] = creak * envelope(t, 0.1f, 0.6f, 0.3f);
    }
    // The leaves rustle and the trunk lands.
    Buffer rustle = silence(0.8f);
    BandPass leaves;
    for (std::size_t i = 0; i < rustle.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        rustle[i] = leaves.run(n.next(), 4500.0f, 0.8f) * envelope(t, 0.2f, 0.1f, 0.5f) *
                    (0.6f + 0.4f * n.next());
    }
    // The rustle fills the time from 0.7 s to the end at 1.5 s, and the trunk's thump at 1.05 s
    // falls within it.
    mixInto(b, rustle, 0.7f, 0.5f);
    mixInto(b, thump(90.0f, 45.0f, 0.4f), 1.05f, 0.9f);
    return finish(b);
}

Buffer glassBreak(int take) {
    const std::uint32_t seed = seedOf(13, take);
    Noise n(seed);
    Buffer b = burst(5000.0f, 0.7f, 0.2f, 0.05f, seed);
    // Each shard is a short ring of its own pitch. Its start is the product of two random numbers,
    // which crowds the shards toward the beginning: 0.55 s is the latest, but the average is about
    // 0.18 s.
    for (int i = 0; i < 18; ++i) {
        const float f = n.range(2200.0f, 7500.0f);
        mixInto(b,
                ring({f, f * 1.47f, f * 2.09f}, 0.35f, n.range(0.04f, 0.12f),
                     seed + static_cast<std::uint32_t>(i)),
                n.range(0.0f, 0.55f) * n.range(0.3f, 1.0f), n.range(0.2f, 0.6f));
    }
    return finish(b, 0.8f);
}

Buffer brickCrumble(int take) {
    const std::uint32_t seed = seedOf(14, take);
    Noise n(seed);
    Buffer b = silence(1.0f);
    for (int i = 0; i < 5; ++i) {
        // The random part grows with i, so the hits spread out as the wall gives way: the first is
        // exactly at 0 and the fifth between 0.16 and 0.56 s.
        const float at =
            0.04f * static_cast<float>(i) + n.range(0.0f, 0.1f) * static_cast<float>(i);
        Buffer hit =
            sweptNoise(0.3f, 900.0f, 250.0f, 0.003f, 0.12f, seed + static_cast<std::uint32_t>(i));
        mixInto(b, hit, at, i == 0 ? 1.6f : 1.0f);
        mixInto(b, thump(110.0f, 60.0f, 0.18f), at, 0.5f);
    }
    mixInto(b, crackle(0.9f, 120.0f, 1800.0f, 0.35f, seed + 9), 0.02f, 1.4f);
    return finish(b);
}

Buffer carExplosion(int take) {
    const std::uint32_t seed = seedOf(15, take);
    Noise n(seed);
    const float seconds = n.range(2.0f, 2.4f);
    Buffer b = sweptNoise(seconds, 5000.0f, 180.0f, 0.004f, seconds * 0.8f, seed);
    mixInto(b, thump(70.0f, 30.0f, 1.0f), 0.0f, 1.2f);
    mixInto(b, crackle(seconds, 40.0f, 1200.0f, 0.8f, seed + 3), 0.1f, 1.5f);
    // The crash arrives already levelled to a peak of 0.89, so a gain of 0.35 adds it at about
    // 0.31. The glass, at 0.8, comes in at about 0.2.
    mixInto(b, metalCrash(take), n.range(0.15f, 0.3f), 0.35f);
    mixInto(b, glassBreak(take), 0.05f, 0.25f);
    for (float& s : b) s = std::tanh(1.8f * s);
    return finish(b);
}

Buffer gasExplosion(int take) {
    const std::uint32_t seed = seedOf(16, take);
    Noise n(seed);
    const float seconds = 1.6f;
    // A hiss of escaping gas, then the whoomp.
    Buffer b = silence(seconds);
    HighPass hp;
    const float hissLength = n.range(0.15f, 0.3f);
    // Only the first part of the buffer is filled, with a hiss that rises in a straight line from
    // 0 to a quarter of the noise level and stops where the blast begins.
    for (std::size_t i = 0; i < static_cast<std::size_t>(frames(hissLength)); ++i) {
        const float t = static_cast<float>(i) / kRate;
        b[i] = 0.25f * hp.run(n.next(), 3000.0f) * (t / hissLength);
    }
    // Takes up the rest of the buffer, so the whole sound stays 1.6 s long however long the hiss
    // was.
    Buffer whoomp = sweptNoise(seconds - hissLength, 2500.0f, 120.0f, 0.01f, 0.9f, seed + 1);
    mixInto(whoomp, thump(90.0f, 28.0f, 0.9f), 0.0f, 1.4f);
    // Applied to the blast alone, before mixing, so the hiss is not pushed up with it.
    for (float& s : whoomp) s = std::tanh(2.0f * s);
    mixInto(b, whoomp, hissLength, 1.0f);
    return finish(b);
}

Buffer buildingRumble(int take) {
    const std::uint32_t seed = seedOf(17, take);
    Noise n(seed);
    const float seconds = 3.2f;
    Buffer b = silence(seconds);
    LowPass a, c;
    Oscillator sway;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The rate is drawn anew for each sample, so the sway wavers around 3 Hz; the loudness
        // moves between 0.4 and 1.0.
        const float shake = 0.7f + 0.3f * sway.sine(n.range(2.5f, 3.5f));
        // The two low-passes remove most of the noise's energy, and the factor of 4 makes up for
        // it.
        b[i] =
            c.run(a.run(n.next(), 220.0f), 160.0f) * shake * envelope(t, 0.25f, 1.4f, 1.5f) * 4.0f;
    }
    // Made once and mixed in seven times; different times and gains keep the repeats from standing
    // out.
    const Buffer crumble = brickCrumble(take);
    for (int i = 0; i < 7; ++i) {
        const float at = n.range(0.1f, 2.4f);
        mixInto(b, thump(n.range(60.0f, 110.0f), 35.0f, 0.35f), at, n.range(0.3f, 0.7f));
        mixInto(b, crumble, at, n.range(0.12f, 0.25f));
    }
    // Another take of the glass than the one this take number gives elsewhere.
    mixInto(b, glassBreak(take + 3), n.range(0.3f, 0.8f), 0.15f);
    for (float& s : b) s = std::tanh(1.5f * s);
    return finish(b);
}

Buffer cry(bool woman, int take) {
    const std::uint32_t seed = seedOf(woman ? 19 : 18, take);
    Noise n(seed);
    VoiceShape v;
    const float s = n.range(0.9f, 1.12f);
    if (woman) {
        v.pitchFrom = 300.0f * s;
        v.pitchPeak = 470.0f * s;
        v.pitchTo = 330.0f * s;
        v.formants[0] = 880.0f;
        v.formants[1] = 1450.0f;
        v.formants[2] = 3050.0f;
    } else {
        v.pitchFrom = 150.0f * s;
        v.pitchPeak = 230.0f * s;
        v.pitchTo = 150.0f * s;
        v.formants[0] = 720.0f;
        v.formants[1] = 1220.0f;
        v.formants[2] = 2600.0f;
    }
    // "Aaah!" or, on every third take, "Help!" as two bursts.
    v.seconds = n.range(0.65f, 0.9f);
    v.vibratoDepth = 0.04f;
    v.vibratoHz = n.range(5.0f, 7.0f);
    v.breath = 0.25f;
    v.rasp = 0.15f;
    // Takes 2, 5, 8 and so on go on to the two-part call; the others end here with a single cry.
    if (take % 3 != 2) return finish(voice(v, seed));
    Buffer b = silence(0.1f);
    // A copy of v, so pitch, breath and vibrato carry over and only the vowel and the length
    // differ.
    VoiceShape first = v;
    first.seconds = 0.28f;
    first.formants[0] = 550.0f * (woman ? 1.15f : 1.0f);
    first.formants[1] = 1800.0f * (woman ? 1.15f : 1.0f);
    mixInto(b, burst(2500.0f, 0.8f, 0.06f, 0.04f, seed + 2), 0.0f, 0.3f);
    mixInto(b, voice(first, seed), 0.03f, 1.0f);
    // Replaces the length drawn above. The first part ends at 0.31 s and this one starts at 0.36
    // s, which leaves a short gap between the two.
    v.seconds = 0.45f;
    mixInto(b, voice(v, seed + 1), 0.36f, 1.0f);
    return finish(b);
}

Buffer buttonClick(int take) {
    Noise n(seedOf(20, take));
    Buffer b = silence(0.07f);
    Oscillator o;
    const float f = n.range(1500.0f, 2100.0f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The tone falls by 14 percent over the 0.07 s. The noise has faded after about a
        // millisecond and only marks the attack, while the tone takes about 14 ms to drop to a
        // third.
        b[i] = (o.sine(f * (1.0f - 2.0f * t)) + 0.3f * n.next() * std::exp(-t * 900.0f)) *
               std::exp(-t * 70.0f);
    }
    return finish(b, 0.6f);
}

Buffer carHorn(int take) {
    Noise n(seedOf(21, take));
    const float seconds = n.range(0.35f, 0.6f);
    Buffer b = silence(seconds);
    Oscillator a, c;
    LowPass lp;
    const float f = n.range(380.0f, 440.0f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Two square waves about a major third apart (a ratio of 1.26), with the low-pass taking
        // off their harshest overtones. The three envelope times add up to 0.01 s less than the
        // buffer.
        b[i] = lp.run(a.square(f) + c.square(f * 1.26f), 2200.0f) *
               envelope(t, 0.01f, seconds - 0.08f, 0.06f);
    }
    return finish(b, 0.7f);
}

Buffer barrelHit(int take) {
    const std::uint32_t seed = seedOf(22, take);
    Noise n(seed);
    const float s = n.range(0.85f, 1.15f);
    Buffer b = ring({180.0f * s, 410.0f * s, 690.0f * s, 1240.0f * s}, 0.9f, 0.5f, seed);
    // Scaled by the same s as the ring, so the thump and the metal suggest one barrel size.
    mixInto(b, thump(120.0f * s, 70.0f, 0.25f), 0.0f, 1.0f);
    return finish(b);
}

Buffer alarm(int take) {
    Noise n(seedOf(22, take));
    const float low = n.range(620.0f, 700.0f), high = low * 1.6f;
    constexpr float kSweep = 0.32f;
    constexpr int kSweeps = 2;
    Buffer b = silence(kSweep * kSweeps + 0.08f);
    Oscillator a, c;
    LowPass lp;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Runs from 0 to 1 in each sweep and then jumps back, so the pitch climbs from low to high
        // twice. The envelope times add up to 0.64 s, the length of two sweeps, so the start of a
        // third in the last 0.08 s is not heard.
        const float phase = std::min(std::fmod(t, kSweep) / kSweep, 1.0f);
        const float f = glide(low, high, phase);
        // A bright square under a sine an octave up: heard over the crashes of the street.
        b[i] = lp.run(0.6f * a.square(f) + 0.4f * c.sine(2.0f * f), 3200.0f) *
               envelope(t, 0.01f, kSweep * kSweeps - 0.06f, 0.05f);
    }
    return finish(b, 0.7f);
}

Buffer loadingLoop() {
    // Two seconds: a soft pad and a rising three-note chime each half second, all notes dying
    // out before the loop starts over.
    const float seconds = 2.0f;
    Buffer b = silence(seconds);
    Oscillator pad1, pad2;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Zero at both ends and 1 in the middle, so the pad has the same loudness where the loop
        // joins. 220 and 330 Hz also complete whole cycles in 2 s (440 and 660), so the waves
        // continue without a jump.
        const float swell = 0.5f - 0.5f * std::cos(kTau * t / seconds);
        b[i] = 0.12f * (pad1.triangle(220.0f) + pad2.triangle(330.0f)) * (0.4f + 0.6f * swell);
    }
    const float notes[] = {659.3f, 784.0f, 987.8f, 784.0f};
    for (int k = 0; k < 4; ++k) {
        // The third partial is slightly off a multiple of the note, which gives the chime a little
        // shimmer. The last chime starts at 1.5 s and lasts 0.45 s, so it ends before the seam.
        Buffer chime = ring({notes[k], notes[k] * 2.0f, notes[k] * 3.01f}, 0.45f, 0.2f,
                            40u + static_cast<std::uint32_t>(k));
        mixInto(b, chime, 0.5f * static_cast<float>(k), 0.35f);
    }
    // Holds the buffer to exactly two seconds, since mixInto can lengthen it and any extra would
    // delay the repeat.
    b.resize(static_cast<std::size_t>(frames(seconds)));
    // Not passed through finish: its fades at the ends would be heard as a dip at each repeat.
    normalise(b, 0.6f);
    return b;
}

Buffer successJingle() {
    // Starts short and relies on mixInto to lengthen it: the last note begins at 0.39 s and lasts
    // a second. The notes start 0.13 s apart but sound for 0.3 s, so they overlap.
    Buffer b = silence(0.1f);
    const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
    for (int k = 0; k < 4; ++k)
        mixInto(b,
                ring({notes[k], notes[k] * 2.0f, notes[k] * 3.0f}, k == 3 ? 1.0f : 0.3f,
                     k == 3 ? 0.6f : 0.2f, 50u + static_cast<std::uint32_t>(k)),
                0.13f * static_cast<float>(k), 1.0f);
    return finish(b);
}

Buffer failJingle() {
    Buffer b = silence(0.1f);
    const float notes[] = {392.0f, 370.0f, 349.2f, 293.7f};
    for (int k = 0; k < 4; ++k) {
        Buffer note = silence(k == 3 ? 0.9f : 0.3f);
        // Oscillator and filter are created for each note, so none starts with the phase or the
        // remains of the one before.
        Oscillator o;
        LowPass lp;
        for (std::size_t i = 0; i < note.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            // The last note sags by 3 percent per second, from 293.7 to about 286 Hz over its 0.9
            // s; the other three hold their pitch.
            note[i] = lp.run(o.saw(notes[k] * (1.0f - (k == 3 ? 0.03f * t : 0.0f))), 1500.0f) *
                      envelope(t, 0.01f, 0.1f, k == 3 ? 0.7f : 0.2f);
        }
        mixInto(b, note, 0.28f * static_cast<float>(k), 1.0f);
    }
    return finish(b, 0.8f);
}

}  // namespace content::sounds
