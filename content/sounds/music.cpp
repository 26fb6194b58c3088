/*
 * Builds each tune by laying synthesised notes and drum hits on a buffer of fixed length. The menu
 * and city functions fill in a Song and pass it to render, which walks the bars and their sixteen
 * steps, gets pitched parts from note and adds everything through loopInto. The buffer is sized
 * before mixing and must keep that length, because its end is where the loop restarts.
 */
#include "content/sounds/music.hpp"

#include <cmath>

namespace content::sounds {

namespace {

float hz(int midi) {
    // MIDI note 69 is 440 Hz and twelve semitones double the frequency, so note 60 gives 440 *
    // 2^(-9/12), about 261.6 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// A semitone offset for a degree of a major or minor chord's scale.
int degree(int d, bool minor) {
    static const int major[] = {0, 2, 4, 5, 7, 9, 11};
    static const int minorScale[] = {0, 2, 3, 5, 7, 8, 10};
    // Degrees past the seventh carry into the next octave: 9 is octave 1, index 2, so 12 + 4 = 16
    // semitones in major and 15 in minor. d must not be negative, or d % 7 would index before the
    // table.
    const int octave = d / 7;
    return 12 * octave + (minor ? minorScale[d % 7] : major[d % 7]);
}

Buffer note(float freq, float seconds, int kind, std::uint32_t seed) {
    Buffer b = silence(seconds);
    Oscillator o, o2;
    LowPass lp;
    Noise n(seed);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        switch (kind) {
            case 0:  // bass: a saw, its filter closing as the note dies
                // The square runs an octave below the saw and needs its own oscillator, because
                // every call advances the phase.
                b[i] = lp.run(o.saw(freq) + 0.5f * o2.square(freq * 0.5f),
                              200.0f + 900.0f * std::exp(-t * 8.0f)) *
                       envelope(t, 0.005f, 0.05f, seconds);
                break;
            case 1:  // bright lead: a plucked square
                b[i] = lp.run(o.square(freq, 0.3f), 1200.0f + 3000.0f * std::exp(-t * 10.0f)) *
                       envelope(t, 0.004f, 0.02f, seconds * 0.8f);
                break;
            case 2:  // soft lead: a triangle with a little vibrato
                b[i] = o.triangle(freq * (1.0f + 0.004f * std::sin(t * 30.0f))) *
                       envelope(t, 0.02f, 0.05f, seconds);
                break;
            default:  // pad
                // A raised cosine lifts the triangle from zero to full at mid-note and back to
                // zero, so chords lasting exactly one bar swell and hand over without a jump at
                // the bar line.
                b[i] = o.triangle(freq) *
                           (0.5f - 0.5f * std::cos(6.283f * std::min(t / seconds, 1.0f))) +
                       0.02f * n.next();
                break;
        }
    }
    return b;
}

// Mixes `part` in at `at` seconds, wrapping what runs past the end to the start.
void loopInto(Buffer& song, const Buffer& part, float at, float gain) {
    // Unlike mixInto, this never grows the buffer. In a song of 100 frames, a 30-frame part
    // starting at 90 fills 90 to 99, then 0 to 19.
    const std::size_t n = song.size();
    if (n == 0) return;
    const std::size_t start = static_cast<std::size_t>(frames(at)) % n;
    for (std::size_t i = 0; i < part.size(); ++i) song[(start + i) % n] += gain * part[i];
}

}  // namespace

Buffer render(const Song& s) {
    const int bars = static_cast<int>(s.chordRoots.size());
    // A step is a sixteenth note: at 120 bpm it lasts 60 / 120 / 4 = 0.125 s, and a bar 2 s. bpm
    // must be above zero.
    const float step = 60.0f / s.bpm / 4.0f;
    Buffer out = silence(step * 16.0f * static_cast<float>(bars));
    const Buffer kick = thump(130.0f, 45.0f, 0.28f);
    Buffer snare = burst(1900.0f, 0.7f, 0.2f, 0.09f, 7);
    mixInto(snare, thump(220.0f, 160.0f, 0.1f), 0.0f, 0.5f);
    Buffer hat = burst(8000.0f, 1.5f, 0.06f, 0.025f, 9);
    auto on = [](const std::string& p, int i) {
        // Wrapping the index lets a pattern shorter than a bar repeat within it; an empty one
        // rests throughout.
        return !p.empty() && p[static_cast<std::size_t>(i) % p.size()] == 'x';
    };
    for (int bar = 0; bar < bars; ++bar) {
        const int root = s.chordRoots[static_cast<std::size_t>(bar)];
        const bool minor = bar < static_cast<int>(s.chordMinor.size()) &&
                           s.chordMinor[static_cast<std::size_t>(bar)];
        const float barStart = step * 16.0f * static_cast<float>(bar);
        // The chord held under the bar.
        for (int d : {0, 2, 4})
            loopInto(out,
                     note(hz(root + degree(d, minor)), step * 16.0f, 3,
                          static_cast<std::uint32_t>(bar * 3 + d)),
                     barStart, 0.05f);
        for (int i = 0; i < 16; ++i) {
            const float at = barStart + step * static_cast<float>(i);
            if (on(s.kick, i)) loopInto(out, kick, at, 0.9f);
            if (on(s.snare, i)) loopInto(out, snare, at, 0.45f);
            if (on(s.hat, i)) loopInto(out, hat, at, 0.18f);
            // The bass sits two octaves under the root and jumps up a fifth, 7 semitones, on steps
            // 6 and 14 when the pattern plays there.
            if (on(s.bass, i))
                loopInto(out, note(hz(root - 24 + (i % 8 == 6 ? 7 : 0)), step * 1.8f, 0, 1), at,
                         0.3f);
            // The lead is indexed over the whole song, so bar 2, step 3 is entry 35, and a lead
            // that is too short falls silent instead of repeating. The test for negative entries
            // keeps rests away from degree.
            const std::size_t li = static_cast<std::size_t>(bar * 16 + i);
            if (li < s.lead.size() && s.lead[li] >= 0)
                loopInto(out,
                         note(hz(root + 12 + degree(s.lead[li], minor)), step * 2.0f,
                              s.brightLead ? 1 : 2, 3),
                         at, s.brightLead ? 0.16f : 0.22f);
        }
    }
    // The gains above set only the balance between layers; their sum can pass full scale until
    // this final scaling.
    normalise(out, 0.8f);
    return out;
}

Buffer renderMenuMusic() {
    Song s;
    s.bpm = 112.0f;
    s.chordRoots = {60, 67, 69, 65};  // C G Am F
    s.chordMinor = {false, false, true, false};
    s.kick = "x.......x.......";
    s.snare = "....x.......x...";
    s.hat = "..x...x...x...x.";
    s.bass = "x..x..x.x..x..x.";
    s.lead = {0, -1, 2, -1, 4, -1, 2, 4,  7, -1, 4,  -1, 2,  -1, -1, -1,  //
              4, -1, 2, -1, 0, -1, 2, -1, 4, -1, -1, 2,  4,  -1, -1, -1,  //
              0, -1, 2, 4,  7, -1, 4, -1, 2, -1, 0,  -1, 2,  -1, -1, -1,  //
              4, -1, 4, 2,  0, -1, 2, -1, 0, -1, -1, -1, -1, -1, -1, -1};
    s.brightLead = false;
    return render(s);
}

Buffer renderCityMusic(int city) {
    Song s;
    if (city <= 1) {
        // The toy town: bright and bouncy, in a major key.
        s.bpm = 124.0f;
        s.chordRoots = {65, 60, 62, 67};  // F C Dm G
        s.chordMinor = {false, false, true, false};
        s.kick = "x...x...x...x...";
        s.snare = "....x.......x..x";
        s.hat = "x.xxx.xxx.xxx.xx";
        s.bass = "x.x.x.x.x.x.x.x.";
        s.lead = {0, 2,  4, -1, 4, -1, 2,  0,  4, -1, 7, -1, 4,  2,  -1, -1,  //
                  2, -1, 4, 2,  0, -1, -1, 2,  4, -1, 2, -1, 0,  -1, -1, -1,  //
                  0, 2,  4, -1, 7, -1, 4,  -1, 2, 4,  2, 0,  -1, -1, 2,  -1,  //
                  4, -1, 2, -1, 4, 7,  -1, 4,  2, -1, 0, -1, -1, -1, -1, -1};
        s.brightLead = true;
    } else {
        // The urban city: minor and driving.
        s.bpm = 128.0f;
        s.chordRoots = {57, 53, 60, 55};  // Am F C G
        s.chordMinor = {true, false, false, false};
        s.kick = "x..x..x...x..x..";
        s.snare = "....x.......x...";
        s.hat = "xxxxxxxxxxxxxxxx";
        s.bass = "xx.xx.xx.xx.x.xx";
        // Degrees follow the bar's chord, so one number gives different pitches: 2 is 57 + 12 + 3
        // = 72 in the opening minor bar and 53 + 12 + 4 = 69 in the major bar after it.
        s.lead = {0,  -1, -1, 2,  -1, -1, 4,  -1, 3,  -1, 2,  -1, 0,  -1, -1, -1,  //
                  -1, -1, 4,  -1, 2,  -1, 0,  -1, 2,  -1, -1, -1, 4,  -1, -1, -1,  //
                  0,  -1, -1, 2,  -1, -1, 4,  -1, 7,  -1, 4,  -1, 2,  -1, -1, -1,  //
                  4,  -1, 2,  -1, 0,  -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        s.brightLead = true;
    }
    return render(s);
}

}  // namespace content::sounds
