#pragma once
// Music loops from a small step sequencer: sixteen steps a bar of drums, bass, chords and a
// lead, rendered once into a clip that loops without a seam (note tails wrap to its start).
#include <string>
#include <vector>

#include "content/sounds/synth.hpp"

namespace content::sounds {

struct Song {
    float bpm = 112.0f;
    // One chord a bar: its root as a MIDI note, and whether it is minor.
    std::vector<int> chordRoots;
    std::vector<bool> chordMinor;
    // Sixteen characters a bar, repeated every bar: 'x' plays, '.' rests.
    std::string kick, snare, hat, bass;
    // The lead: sixteen steps a bar over all bars, scale degrees of the bar's chord (0 = root,
    // 2 = third, 4 = fifth, 7 = octave ...) or -1 for a rest.
    std::vector<int> lead;
    bool brightLead = true;  // a plucked square, else a softer triangle
};

Buffer render(const Song& song);

Buffer renderMenuMusic();
// The first city (the sunny toy town) and the second (the tall urban one).
Buffer renderCityMusic(int city);

}  // namespace content::sounds
