// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/music/DrumKits.h"
#include "audio/music/Instruments.h"
#include "audio/music/Songs.h"

using namespace instruments;

// Level 1, A minor at 150, 60 bars: an eight-bar call over the whole band (the loop comes round to
// it, so it starts at full strength), the heroic theme over i-VI-VII (16), a brighter B strain in the relative major answered by a horn (8), a
// half-time bridge in long notes over the dominant (8), the theme again with a horn under it and a new,
// higher second half (16), and a four-bar turn that falls back onto the call.
Song stage1Song() {
    // Bar patterns are written on A, so a shift names the chord root: ^-4 is F, ^-2 G, ^3 C, ^5 D
    // and ^-5 E. arpsA, arpsA2 and arpsB follow the same roots as bassA, bassA2 and bassBs, so a
    // chord changed in one must change in its partner. Each track must total 60 bars
    // (8+16+8+8+16+4); silent stretches are written out, such as -:256 for sixteen bars. When the
    // theme returns, the horn first doubles it an octave down, then plays theme2 as written while
    // the lead takes theme2high. The bridge tunes stop after four steps of their last bar, leaving
    // room for the snare roll.
    return {
        .bpm = 150,
        .patterns =
            {
                {"bass", "A2:2 A2 A2 A3:2 A2:2 A2:2 A2 A2 A3:2 A2:2 |"},
                {"bassB", "A2:2 A2:2 E3:2 A2:2 A3:2 A2:2 E3:2 A2:2 |"},
                {"bassHalf", "A2:8 A2:4 E3:2 A3:2 |"},
                {"min", "A3 C4 E4 C4 A3 C4 E4 C4 A3 C4 E4 C4 A3 C4 E4 C4 |"},
                {"maj", "A3 C#4 E4 C#4 A3 C#4 E4 C#4 A3 C#4 E4 C#4 A3 C#4 E4 C#4 |"},
                {"brk", "A3:2 C4:2 E4:2 A4:2 E4:2 C4:2 A3:2 E4:2 |"},
                {"brkMaj", "A3:2 C#4:2 E4:2 A4:2 E4:2 C#4:2 A3:2 E4:2 |"},
                {"arpsA", "@min @maj^-4 @maj^-2 @min @min @maj^-4 @maj^-2 @maj^-5"},
                {"arpsA2", "@maj^-4 @maj^-2 @min @min @min^5 @min^-5 @maj^-4 @maj^-5"},
                {"arpsB", "@brkMaj^3 @brkMaj^-2 @brk @brk^-5 @brkMaj^-4 @brkMaj^3 @brk^5 @brkMaj^-5"},
                {"bassA", "@bass @bass^-4 @bass^-2 @bass @bass @bass^-4 @bass^-2 @bass^-5"},
                {"bassA2", "@bass^-4 @bass^-2 @bass @bass @bass^5 @bass^-5 @bass^-4 @bass^-5"},
                {"bassBs", "@bassB^3 @bassB^-2 @bassB @bassB^-5 @bassB^-4 @bassB^3 @bassB^5 @bassB^-5"},
                {"bassBridge", "@bassHalf^-4 @bassHalf^5 @bassHalf @bassHalf^-5 @bassHalf^-4 @bassHalf^-2 "
                               "@bassHalf^-5 @bass^-5"},
                {"call", "E5:4 A5:4 C6:6 B5:2 | A5:4 G5:4 E5:8 | F5:4 A5:4 C6:6 D6:2 | E6:8 D6:4 B5:4 | "
                         "C6:4 B5:4 A5:4 E5:4 | E5:4 C5:4 A4:4 C5:4 | A4:4 C5:4 F5:4 A5:4 | G5:8 B5:4 D6:4 |"},
                {"theme1", "A4:3 A4 C5:4 E5:6 D5:2 | F5:6 E5:2 C5:4 A4:4 | D5:6 C5:2 B4:4 G4:4 | "
                           "A4:8 B4:2 C5:2 D5:2 E5:2 | A5:6 G5:2 E5:4 C5:4 | F5:4 E5:2 F5:2 A5:8 | "
                           "G5:6 F5:2 E5:4 D5:4 | E5:8 G#4:4 B4:4 |"},
                {"theme2", "C5:4 C5:2 D5:2 E5:4 F5:4 | G5:4 G5:2 F5:2 E5:4 D5:4 | E5:6 C5:2 A4:8 | "
                           "-:4 E5:2 E5:2 A5:4 B5:4 | D5:4 F5:4 A5:6 G5:2 | G5:4 E5:4 B4:6 E5:2 | "
                           "F5:4 E5:4 D5:4 C5:4 | B4:8 E5:4 G#5:4 |"},
                // The theme's second half once more, a sixth or a third above its first telling.
                {"theme2high", "A5:4 A5:2 B5:2 C6:4 A5:4 | B5:4 B5:2 A5:2 G5:4 D5:4 | E5:6 A5:2 C6:8 | "
                               "B5:2 C6:2 B5:2 A5:2 C6:4 D6:4 | F5:4 A5:4 D6:6 C6:2 | G5:4 B5:4 E6:6 D6:2 | "
                               "A5:4 G5:4 F5:4 E5:4 | G#5:8 B5:4 E6:4 |"},
                {"melB", "E5:2 G5:2 C6:4 B5:2 A5:2 G5:4 | D5:2 G5:2 B5:4 A5:2 G5:2 D5:4 | "
                         "C5:2 E5:2 A5:4 G5:2 E5:2 C5:4 | B4:4 E5:4 G5:8 | A5:4 G5:2 F5:2 E5:4 F5:4 | "
                         "G5:6 E5:2 C5:8 | D5:2 F5:2 A5:4 C6:4 B5:2 A5:2 | G#5:8 B5:4 E6:4 |"},
                {"hornB", "G4:8 E4:8 | D4:8 B3:8 | E4:8 C4:8 | B3:16 | C4:8 A4:8 | G4:16 | F4:8 A4:8 | G#4:8 B4:8 |"},
                {"bridgeLead", "A5:8 G5:4 F5:4 | F5:8 E5:4 D5:4 | E5:12 C5:4 | B4:8 G#4:8 | C5:8 D5:4 E5:4 | "
                               "F5:8 G5:4 A5:4 | B5:12 G#5:4 | E5:4 -:12 |"},
                {"bridgeHorn", "F5:8 E5:4 C5:4 | D5:8 C5:4 A4:4 | C5:12 A4:4 | G#4:8 E4:8 | A4:8 B4:4 C5:4 | "
                               "D5:8 E5:4 F5:4 | G#5:12 E5:4 | B4:4 -:12 |"},
                {"turnLead", "A5:12 G5:2 F5:2 | E5:4 D5:4 B4:4 G4:4 | A4:4 C5:4 F5:4 A5:4 | G#5:8 B5:4 E5:4 |"},
                {"turnHorn", "F5:12 E5:2 D5:2 | D5:4 B4:4 G4:4 D4:4 | F4:4 A4:4 C5:4 F5:4 | E5:8 G#5:4 B4:4 |"},
                {"beat", "kh . h . sh . h . kh . kh . sh . h h |"},
                {"crash", "kc . h . sh . h . kh . kh . sh . h h |"},
                {"fill", "kh . h . sh . h . s s s s m m t t |"},
                {"beatB", "kh . o . sh . o k . k o . sh . o . |"},
                {"crashB", "kc . o . sh . o k . k o . sh . o . |"},
                {"half", "kh . h . h . h . sh . h . h . h . |"},
                {"halfCrash", "kc . h . h . h . sh . h . h . h . |"},
                {"build", "kh . s . kh . s . k s k s k s s s |"},
                {"roll", "s . s . s . s . s s s s s s s s |"},
                {"drive", "kh . kh . sh . h k kh . kh . sh . h h |"},
            },
        .tracks =
            {
                {.instrument = pulseLead,
                 .notes = "@call @theme1 @theme2 @melB @bridgeLead @theme1 @theme2high @turnLead",
                 .gain = 0.42, .pan = -0.15, .echo = 0.3, .reverb = 0.3},
                {.instrument = hornPulse,
                 .notes = "-:128 | -:256 | @hornB @bridgeHorn @theme1^-12 @theme2 @turnHorn",
                 .gain = 0.24, .pan = 0.25, .reverb = 0.3},
                {.instrument = arpPulse,
                 .notes = "@min @min @maj^-4 @maj^-2 @min @min @maj^-4 @maj^-2 @arpsA @arpsA2 @arpsB -:128 | "
                          "@arpsA @arpsA2 @maj^-4 @maj^-2 @maj^-4 @maj^-5",
                 .gain = 0.2, .pan = 0.4, .reverb = 0.25},
                {.instrument = pulseBass,
                 .notes = "@bass @bass @bass^-4 @bass^-2 @bass @bass @bass^-4 @bass^-2 @bassA @bassA2 @bassBs "
                          "@bassBridge @bassA @bassA2 @bass^-4 @bass^-2 @bass^-4 @bass^-5",
                 .gain = 0.4},
                {.instrument = sawPad,
                 .notes = "E4:16 | E4:16 | F4:16 | D4:16 | E4:16 | E4:16 | F4:16 | D4:16 | -:256 | "
                          "E4:16 | D4:16 | C4:16 | B3:16 | C4:16 | E4:16 | F4:16 | E4:16 | "
                          "A3:16 | A3:16 | A3:16 | G#3:16 | A3:16 | B3:16 | G#3:16 | G#3:16 | -:128 | "
                          "C4:16 | B3:16 | A3:16 | A3:16 | A3:16 | B3:16 | C4:16 | B3:16 | "
                          "A3:16 | B3:16 | C4:16 | B3:16 |",
                 .gain = 0.16, .pan = 0.3, .reverb = 0.5},
                {.drums = true,
                 .notes = "@crash @beat @beat @fill @crash @beat @beat @fill | "
                          "@crash @beatx6 @fill @crash @beatx6 @fill | @crashB @beatBx6 @fill | "
                          "@halfCrash @halfx5 @build @roll | @crash @drivex6 @fill @crash @drivex6 @fill | "
                          "@crash @beat @beat @fill |",
                 .gain = 0.6, .reverb = 0.12},
            },
        .kit = kits::rock(),
    };
}

// Level 2, E minor at 138, 56 bars: a four-bar call over the syncopated bass and the stabs, the theme over a
// descending i-VII-VI-V with organ stabs on the off-beats (16), a B strain in G major (8), a
// half-time bridge where the strings take over (8), the theme again with a new ending (16), and a
// four-bar turn.
Song stage2Song() {
    // Bass and stabs are written on E and share their roots, though not always the same shift: a B
    // chord is bass^7 but s3M^-5 and s5^-5, twelve semitones apart and so the same note name. The
    // third needs two patterns, G4 for minor and G#4 for major, while s5 serves both because the
    // fifth is the same. Each track must total 56 bars (4+16+8+8+16+4). In the bridge the stabs
    // rest for 128 steps and the bass thins to the long pattern. The strings sit out the theme's
    // first eight bars, then play under them when the theme returns.
    return {
        .bpm = 138,
        .patterns =
            {
                {"bass", "E2:3 E2:3 E3:2 E2:3 E2:3 B2:2 |"},
                {"long", "E2:8 E2:4 B2:4 |"},
                {"bA", "@bass @bass^-2 @bass^-4 @bass^7"},
                // Off-beat stabs: one voice on the chord's third, one on its fifth.
                {"s3m", "-:2 G4:2 -:2 G4:2 -:2 G4:2 -:2 G4 G4 |"},
                {"s3M", "-:2 G#4:2 -:2 G#4:2 -:2 G#4:2 -:2 G#4 G#4 |"},
                {"s5", "-:2 B4:2 -:2 B4:2 -:2 B4:2 -:2 B4 B4 |"},
                {"third", "@s3m @s3M^-2 @s3M^-4 @s3M^-5 @s3m @s3M^-2 @s3M^-4 @s3M^-5 "
                          "@s3m^5 @s3M^-4 @s3M^3 @s3M^-2 @s3m^5 @s3M^-4 @s3M^-5 @s3M^-5"},
                {"fifth", "@s5 @s5^-2 @s5^-4 @s5^-5 @s5 @s5^-2 @s5^-4 @s5^-5 "
                          "@s5^5 @s5^-4 @s5^3 @s5^-2 @s5^5 @s5^-4 @s5^-5 @s5^-5"},
                {"theme1", "B4:2 E5:2 G5:4 F#5:2 E5:2 D5:2 E5:2 | F#5:6 E5:2 D5:4 A4:4 | "
                           "C5:2 E5:2 G5:6 F#5:2 E5:4 | D#5:6 F#5:2 B4:8 | "
                           "B4:2 E5:2 G5:4 A5:2 B5:2 A5:2 G5:2 | A5:6 G5:2 F#5:4 D5:4 | "
                           "E5:4 G5:4 C6:6 B5:2 | B5:8 A5:4 F#5:4 |"},
                {"theme2", "A4:4 C5:4 E5:6 D5:2 | E5:4 G5:4 C6:4 G5:4 | D5:4 B4:4 G4:6 A4:2 | "
                           "A4:4 D5:4 F#5:4 A5:4 |"},
                {"end", "C6:6 B5:2 A5:4 E5:4 | G5:6 A5:2 G5:4 E5:4 | F#5:4 D#5:4 B4:8 | "
                        "-:4 B4:2 C5:2 D#5:2 F#5:2 A5:4 |"},
                {"endHigh", "C6:6 B5:2 A5:4 C6:4 | E6:6 D6:2 C6:4 G5:4 | F#5:4 A5:4 B5:8 | "
                            "D#6:4 C6:2 B5:2 A5:4 F#5:4 |"},
                {"melB", "D5:3 G5:3 B5:2 A5:4 G5:4 | F#5:3 A5:3 D6:2 B5:4 A5:4 | G5:3 E5:3 B4:2 E5:4 G5:4 | "
                         "E5:6 D5:2 C5:4 G5:4 | A5:3 C6:3 E6:2 D6:4 C6:4 | B5:3 A5:3 F#5:2 D5:8 | "
                         "G5:4 A5:4 B5:4 D6:4 | D#6:8 B5:4 F#5:4 |"},
                {"bridgeLead", "E5:8 G5:8 | F#5:8 A5:8 | B5:12 A5:2 G5:2 | E5:16 | G5:8 E5:4 C5:4 | "
                               "D5:8 F#5:4 A5:4 | B5:8 A5:4 F#5:4 | D#5:8 F#5:8 |"},
                {"turnLead", "G5:12 F#5:2 E5:2 | F#5:8 D5:4 A4:4 | E5:4 G5:4 B5:8 | A5:4 F#5:4 D#5:4 B4:4 |"},
                {"beat", "k . o . s . o . k . o k s . o . |"},
                {"crash", "kc . o . s . o . k . o k s . o . |"},
                {"fill", "k . o . s . o . k . s s m m t t |"},
                {"beatB", "kb . o . s . o b . k o . s . o b |"},
                {"crashB", "kc . o . s . o b . k o . s . o b |"},
                {"half", "k . h . h . r . s . h . h . r h |"},
                {"halfC", "kc . h . h . r . s . h . h . r h |"},
                {"roll", "s . s . s . s s s s s s m m t t |"},
                {"drive", "k . o k s . o . k . o k s . o s |"},
            },
        .tracks =
            {
                {.instrument = slideSaw,
                 .notes = "E5:4 G5:4 B5:6 A5:2 | G5:4 F#5:4 E5:8 | E5:4 G5:4 C6:6 B5:2 | B5:8 B4:2 D#5:2 F#5:2 A5:2 | "
                          "@theme1 @theme2 @end @melB @bridgeLead @theme1 @theme2 @endHigh @turnLead",
                 .gain = 0.6, .pan = 0.15, .echo = 0.28, .reverb = 0.3},
                {.instrument = organStab,
                 .notes = "@s3m @s3m @s3M^-4 @s3M^-5 @third "
                          "@s3M^3 @s3M^-2 @s3m @s3M^-4 @s3m^5 @s3M^-2 @s3M^3 @s3M^-5 -:128 | "
                          "@third @s3M^-4 @s3M^-2 @s3m @s3M^-5",
                 .gain = 0.2, .pan = -0.4, .reverb = 0.25},
                {.instrument = organStab,
                 .notes = "@s5 @s5 @s5^-4 @s5^-5 @fifth @s5^3 @s5^-2 @s5 @s5^-4 @s5^5 @s5^-2 @s5^3 @s5^-5 -:128 | "
                          "@fifth @s5^-4 @s5^-2 @s5 @s5^-5",
                 .gain = 0.16, .pan = 0.4, .reverb = 0.25},
                {.instrument = pluckBass,
                 .notes = "@bass @bass @bass^-4 @bass^7 @bA @bA @bass^5 @bass^-4 @bass^3 @bass^-2 @bass^5 @bass^-4 "
                          "@bass^7 @bass^7 @bass^3 @bass^-2 @bass @bass^-4 @bass^5 @bass^-2 @bass^3 @bass^7 "
                          "@long^-4 @long^-2 @long @long @long^-4 @long^-2 @long^7 @long^7 "
                          "@bA @bA @bass^5 @bass^-4 @bass^3 @bass^-2 @bass^5 @bass^-4 @bass^7 @bass^7 "
                          "@bass^-4 @bass^-2 @bass @bass^7",
                 .gain = 0.55},
                {.instrument = stringPad,
                 .notes = "E4:16 | E4:16 | E4:16 | D#4:16 | -:128 | C4:16 | E4:16 | D4:16 | F#4:16 | E4:16 | G4:16 | F#4:16 | D#4:16 | "
                          "B3:16 | A3:16 | B3:16 | C4:16 | C4:16 | A3:16 | B3:16 | B3:16 | "
                          "E4:16 | F#4:16 | G4:16 | G4:16 | E4:16 | F#4:16 | F#4:16 | D#4:16 | "
                          "G3:16 | F#3:16 | E3:16 | F#3:16 | G3:16 | F#3:16 | E3:16 | F#3:16 | "
                          "C4:16 | E4:16 | D4:16 | F#4:16 | E4:16 | G4:16 | F#4:16 | D#4:16 | "
                          "E4:16 | F#4:16 | G4:16 | F#4:16 |",
                 .gain = 0.15, .pan = -0.2, .reverb = 0.5},
                {.drums = true,
                 .notes = "@crash @beat @beat @fill | @crash @beatx6 @fill @crash @beatx6 @fill | "
                          "@crashB @beatBx6 @fill | @halfC @halfx6 @roll | "
                          "@crash @drivex6 @fill @crash @drivex6 @fill | "
                          "@crash @beat @beat @fill |",
                 .gain = 0.6, .reverb = 0.12},
            },
        .kit = kits::street(),
    };
}
