// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/music/DrumKits.h"
#include "audio/music/Instruments.h"
#include "audio/music/Songs.h"

using namespace instruments;

// The menu anthem, B-flat major at 104, 32 bars: a trumpet call over timpani (4), the broad tune over
// brass chords in a dotted march rhythm with a walking bass (8), its second strain (8), a quiet bridge
// in G minor where the low brass sings alone over sustained chords (4), and the tune again under a
// descant (8).
Song mainMenuSong() {
    // A bar is 16 steps, and a note with no length takes one, so F4:2 F4 F4 Bb4:4 fills half a
    // bar. The six tracks run side by side and must each total 32 bars (4+8+8+4+8), or the parts
    // drift apart. tuneA stops after seven bars so that each use can supply its own eighth: D5:16
    // the first time, D5:12 -:4 at the end. The chord patterns are written on C and moved by
    // semitones: bass^-2, brass^2 and brass^5 give Bb, D and F, the home chord. Change one voice's
    // shift and the other two must follow.
    return {
        .bpm = 104,
        .patterns =
            {
                {"call", "F4:2 F4 F4 Bb4:4 F4:2 F4 F4 D5:4 | Eb5:6 D5:2 C5:4 Bb4:4 | A4:4 C5:4 F5:6 Eb5:2 | "
                         "C5:8 -:8 |"},
                {"tuneA", "F4:4 Bb4:6 C5:2 D5:4 | C5:8 A4:4 F4:4 | G4:4 Bb4:4 D5:6 C5:2 | Bb4:8 G4:8 | "
                          "F4:4 Bb4:6 C5:2 D5:4 | Eb5:6 D5:2 C5:4 Bb4:4 | A4:4 C5:4 F5:6 Eb5:2 | "},
                {"tuneB", "G5:6 F5:2 Eb5:4 Bb4:4 | A4:4 C5:4 F5:8 | F5:6 D5:2 A4:8 | Bb4:4 D5:4 G5:8 | "
                          "G5:6 F5:2 Eb5:4 C5:4 | A4:4 C5:4 Eb5:4 F5:4 | Bb5:12 F5:4 | F5:4 Eb5:4 C5:4 A4:4 | "},
                {"bridge", "G4:6 A4:2 Bb4:4 D5:4 | Eb5:8 D5:4 Bb4:4 | C5:6 D5:2 Eb5:4 G5:4 | F5:12 -:4 |"},
                {"descant", "D5:16 | C5:16 | Bb4:16 | G4:16 | D5:8 F5:8 | G5:8 Eb5:8 | C5:8 A4:8 | Bb4:16 |"},
                {"brass", "C4:6 C4:2 C4:8 | "},
                {"lowA", "@brass^2 @brass @brass^2 @brass^3 @brass^2 @brass^3 @brass @brass^2"},
                {"lowB", "@brass^3 @brass @brass^2 @brass^2 @brass^3 @brass^3 @brass^2 @brass^3"},
                {"highA", "@brass^5 @brass^5 @brass^7 @brass^7 @brass^5 @brass^7 @brass^5 @brass^5"},
                {"highB", "@brass^7 @brass^5 @brass^5 @brass^7 @brass^7 @brass^9 @brass^5 @brass^9"},
                {"bass", "C3:4 C3:4 G2:4 C3:4 | "},
                {"bassA", "@bass^-2 @bass^-7 @bass^-5 @bass^-9 @bass^-2 @bass^-9 @bass^-7 @bass^-2"},
                {"bassB", "@bass^-9 @bass^-7 @bass^2 @bass^-5 @bass @bass^-7 @bass^-2 @bass^-7"},
                {"march", "k . h . s . h . k . h k s . s s | "},
                {"crash", "kc . h . s . h . k . h k s . s s | "},
                {"roll", "k . h . s . h . k . s s s s s s | "},
                {"march2", "k . h r s . h r k . h k s r s s |"},
                {"timp", "kc . . . t . . . m . . . t . . . |"},
                {"timpRoll", "t t t t t t t t m m m m m m m m |"},
                {"quiet", "t . . . . . . . m . . . . . . . |"},
                {"quietRoll", "t . . . . . . . r r r r s s s s |"},
            },
        .tracks =
            {
                // The lead breathes before the loop comes round to the call.
                {.instrument = brassLead,
                 .notes = "@call @tuneA D5:16 | @tuneB -:64 | @tuneA D5:12 -:4 |",
                 .gain = 0.4, .pan = -0.1, .echo = 0.22, .echoSteps = 4, .reverb = 0.3},
                {.instrument = brassChord,
                 .notes = "@call^-12 @tuneA^-12 D4:16 | @tuneB^-12 @bridge @descant",
                 .gain = 0.2, .pan = 0.2, .reverb = 0.3},
                {.instrument = brassChord,
                 .notes = "@brass^2 @brass^3 @brass @brass @lowA @lowB D4:16 | Eb4:16 | Eb4:16 | C4:16 | @lowA",
                 .gain = 0.17, .pan = 0.35, .reverb = 0.3},
                {.instrument = brassChord,
                 .notes = "@brass^5 @brass^7 @brass^5 @brass^9 @highA @highB G4:16 | G4:16 | G4:16 | F4:16 | @highA",
                 .gain = 0.17, .pan = -0.35, .reverb = 0.3},
                {.instrument = triangleBass,
                 .notes = "@bass^-2 @bass^-9 @bass^-7 @bass^-7 @bassA @bassB "
                          "G2:16 | Eb2:16 | C2:16 | F2:8 C3:8 | @bassA",
                 .gain = 0.6},
                {.drums = true,
                 .notes = "@timp @timp @timp @timpRoll | @crash @marchx6 @roll | @crash @marchx6 @roll | "
                          "@quiet @quiet @quiet @quietRoll | @crash @march2x6 @roll | ",
                 .gain = 0.5},
            },
        .kit = kits::march(),
    };
}

// The credits, G major at 80, 24 bars: two bars of arpeggio, a flute-like tune over the soft
// arpeggio and a slow bass (8), a middle strain in E minor with a bell under it and brushed drums (8),
// and the tune's closing phrase (6); it plays once and dies away on the tonic.
Song creditsSong() {
    // Each track adds up to 24 bars of 16 steps, rests included: the bell waits 160 steps (ten
    // bars), plays eight, then rests 96 (six). The arpeggio and bass list the same roots bar by
    // bar, both counted from C, but may sit an octave apart: maj^7 is G above and bass^-5 is G
    // below. Edit them as a pair, choosing min or maj to suit the tune; maj^-1 is B major because
    // the middle strain has a D# there. The drums stay out until the tune's fifth bar and drop out
    // again for the last bar, leaving the held G.
    return {
        .bpm = 80,
        .patterns =
            {
                {"maj", "C3:2 G3:2 E4:2 G3:2 C3:2 G3:2 E4:2 G3:2 | "},
                {"min", "C3:2 G3:2 Eb4:2 G3:2 C3:2 G3:2 Eb4:2 G3:2 | "},
                {"bass", "C3:8 G2:8 | "},
                {"offbeat", ". . h . . . h . . . h . . . h . | "},
                {"brush", "k . h . r . h . . . h . r . h h |"},
                {"brushEnd", "k . h . r . h . k . h . r r r r |"},
                {"tune", "B4:4 D5:4 G5:6 F#5:2 | E5:8 B4:8 | C5:4 E5:4 G5:4 E5:4 | D5:4 F#5:4 A5:8 | "
                         "B5:6 A5:2 G5:8 | F#5:6 E5:2 D5:8 | E5:4 G5:4 C6:6 B5:2 | A5:8 F#5:4 D5:4 | "},
                {"middle", "B4:4 E5:4 G5:6 F#5:2 | E5:8 C5:4 E5:4 | A5:6 G5:2 E5:4 C5:4 | D#5:8 F#5:4 B5:4 | "
                           "B5:6 A5:2 G5:4 E5:4 | G5:6 F#5:2 E5:4 G5:4 | F#5:8 A5:4 D6:4 | C6:4 A5:4 F#5:4 D5:4 | "},
                {"close", "G5:6 F#5:2 E5:8 | E5:4 D5:4 C5:4 E5:4 | D5:6 B4:2 G4:8 | A4:4 D5:4 F#5:4 A5:4 | "
                          "G5:8 E5:8 | G5:16 | "},
            },
        .tracks =
            {
                {.instrument = fluteLead,
                 .notes = "-:32 | @tune @middle @close",
                 .gain = 0.5, .pan = -0.1, .echo = 0.3, .echoSteps = 6, .reverb = 0.3},
                {.instrument = bell,
                 .notes = "-:160 | G4:16 | G4:16 | E4:16 | F#4:16 | G4:16 | E4:16 | F#4:16 | F#4:16 | -:96 |",
                 .gain = 0.22, .pan = 0.3, .reverb = 0.3},
                {.instrument = softArp,
                 .notes = "@maj^7 @maj @maj^7 @min^4 @maj @maj^2 @maj^7 @min^-1 @maj @maj^2 "
                          "@min^4 @maj @min^-3 @maj^-1 @min^4 @maj @maj^2 @maj^2 "
                          "@min^4 @maj @maj^7 @maj^2 @maj G3:16 | ",
                 .gain = 0.2, .pan = 0.4, .reverb = 0.3},
                {.instrument = triangleBass,
                 .notes = "@bass^-5 @bass @bass^-5 @bass^4 @bass @bass^2 @bass^-5 @bass^-1 @bass @bass^2 "
                          "@bass^4 @bass @bass^-3 @bass^-1 @bass^4 @bass @bass^2 @bass^2 "
                          "@bass^4 @bass @bass^-5 @bass^2 @bass G2:16 | ",
                 .gain = 0.55},
                {.drums = true,
                 .notes = "-:32 | -:64 | @offbeatx4 @brushx7 @brushEnd @offbeatx5 -:16 | ",
                 .gain = 0.45},
            },
        .kit = kits::soft(),
        .loops = false,
        .tailSeconds = 2,
        .fadeSeconds = 5,
    };
}
