#include "audio/music/Instruments.h"
#include "audio/music/Songs.h"

using namespace instruments;

// Level 1, A minor at 150: two bars of drums and bass, a heroic theme over i-VI-VII, a climbing
// second half, and a two-bar turn back into the intro.
Song stage1Song() {
    return {
        .bpm = 150,
        .patterns =
            {
                {"bass", "A2:2 A2 A2 A3:2 A2:2 A2:2 A2 A2 A3:2 A2:2 |"},
                {"min", "A3 C4 E4 C4 A3 C4 E4 C4 A3 C4 E4 C4 A3 C4 E4 C4 |"},
                {"maj", "A3 C#4 E4 C#4 A3 C#4 E4 C#4 A3 C#4 E4 C#4 A3 C#4 E4 C#4 |"},
                {"beat", "kh . h . sh . h . kh . kh . sh . h h |"},
                {"crash", "kc . h . sh . h . kh . kh . sh . h h |"},
                {"fill", "kh . h . sh . h . s s s s m m t t |"},
                {"chordsA", "@min @maj^-4 @maj^-2 @min @min @maj^-4 @maj^-2 @maj^-5"},
                {"chordsB", "@maj^-4 @maj^-2 @min @min @min^-7 @min^-5 @maj^-4 @maj^-5"},
                {"rootsA", "@bass @bass^-4 @bass^-2 @bass @bass @bass^-4 @bass^-2 @bass^-5"},
                {"rootsB", "@bass^-4 @bass^-2 @bass @bass @bass^5 @bass^-5 @bass^-4 @bass^-5"},
            },
        .tracks =
            {
                {.instrument = pulseLead,
                 .notes = "-:16 | -:16 | "
                          "A4:3 A4 C5:4 E5:6 D5:2 | F5:6 E5:2 C5:4 A4:4 | D5:6 C5:2 B4:4 G4:4 | "
                          "A4:8 B4:2 C5:2 D5:2 E5:2 | A5:6 G5:2 E5:4 C5:4 | F5:4 E5:2 F5:2 A5:8 | "
                          "G5:6 F5:2 E5:4 D5:4 | E5:8 G#4:4 B4:4 | "
                          "C5:4 C5:2 D5:2 E5:4 F5:4 | G5:4 G5:2 F5:2 E5:4 D5:4 | E5:6 C5:2 A4:8 | "
                          "-:4 E5:2 E5:2 A5:4 B5:4 | D5:4 F5:4 A5:6 G5:2 | G5:4 E5:4 B4:6 E5:2 | "
                          "F5:4 E5:4 D5:4 C5:4 | B4:8 E5:4 G#5:4 | "
                          "A5:12 G5:2 F5:2 | E5:4 D5:4 B4:4 G4:4 | ",
                 .gain = 0.42, .pan = -0.15, .echo = 0.3},
                {.instrument = arpPulse,
                 .notes = "-:16 | @min @chordsA @chordsB @maj^-4 @maj^-2",
                 .gain = 0.2, .pan = 0.4},
                {.instrument = pulseBass, .notes = "@bass @bass @rootsA @rootsB @bass^-4 @bass^-2", .gain = 0.4},
                {.instrument = sawPad,
                 .notes = "-:160 | A3:16 | B3:16 | C4:16 | E4:16 | F4:16 | G4:16 | A4:8 F4:8 | G#4:16 | -:32 |",
                 .gain = 0.16, .pan = 0.3},
                {.drums = true,
                 .notes = "@beat @fill | @crash @beatx6 @fill | @crash @beatx6 @fill | @crash @fill",
                 .gain = 0.6},
            },
    };
}

// Level 2, E minor at 138: a syncopated bass under a descending i-VII-VI-V, open hats on the off-beats.
Song stage2Song() {
    return {
        .bpm = 138,
        .patterns =
            {
                {"bass", "E2:3 E2:3 E3:2 E2:3 E2:3 D3:2 |"},
                {"min", "E4:2 B3:2 G3:2 B3:2 E4:2 B3:2 G3:2 B3:2 |"},
                {"maj", "E4:2 B3:2 G#3:2 B3:2 E4:2 B3:2 G#3:2 B3:2 |"},
                {"beat", "k . o . s . o . k . o k s . o . |"},
                {"crash", "kc . o . s . o . k . o k s . o . |"},
                {"fill", "k . o . s . o . k . s s m m t t |"},
                {"chordsA", "@min @maj^-2 @maj^-4 @maj^-5 @min @maj^-2 @maj^-4 @maj^-5"},
                {"chordsB", "@min^5 @maj^-4 @maj^3 @maj^-2 @min^5 @maj^-4 @maj^-5 @maj^-5"},
                {"rootsA", "@bass @bass^-2 @bass^-4 @bass^7 @bass @bass^-2 @bass^-4 @bass^7"},
                {"rootsB", "@bass^5 @bass^-4 @bass^3 @bass^-2 @bass^5 @bass^-4 @bass^7 @bass^7"},
            },
        .tracks =
            {
                {.instrument = sawLead,
                 .notes = "-:16 | -:16 | "
                          "B4:2 E5:2 G5:4 F#5:2 E5:2 D5:2 E5:2 | F#5:6 E5:2 D5:4 A4:4 | "
                          "C5:2 E5:2 G5:6 F#5:2 E5:4 | D#5:6 F#5:2 B4:8 | "
                          "B4:2 E5:2 G5:4 A5:2 B5:2 A5:2 G5:2 | A5:6 G5:2 F#5:4 D5:4 | "
                          "E5:4 G5:4 C6:6 B5:2 | B5:8 A5:4 F#5:4 | "
                          "A4:4 C5:4 E5:6 D5:2 | E5:4 G5:4 C6:4 G5:4 | D5:4 B4:4 G4:6 A4:2 | "
                          "A4:4 D5:4 F#5:4 A5:4 | C6:6 B5:2 A5:4 E5:4 | G5:6 A5:2 G5:4 E5:4 | "
                          "F#5:4 D#5:4 B4:8 | -:4 B4:2 C5:2 D#5:2 F#5:2 A5:4 | "
                          "G5:12 F#5:2 E5:2 | F#5:8 D5:4 A4:4 | ",
                 .gain = 0.6, .pan = 0.15, .echo = 0.28},
                {.instrument = arpPulse,
                 .notes = "-:16 | @min @chordsA @chordsB @maj^-4 @maj^-2",
                 .gain = 0.22, .pan = -0.4},
                {.instrument = pulseBass, .notes = "@bass @bass @rootsA @rootsB @bass^-4 @bass^-2", .gain = 0.4},
                {.instrument = sawPad,
                 .notes = "-:160 | C4:16 | E4:16 | D4:16 | F#4:16 | E4:16 | G4:16 | F#4:16 | D#4:16 | -:32 |",
                 .gain = 0.16, .pan = -0.3},
                {.drums = true,
                 .notes = "@beat @fill | @crash @beatx6 @fill | @crash @beatx6 @fill | @crash @fill",
                 .gain = 0.6},
            },
    };
}
