#include "audio/music/Instruments.h"
#include "audio/music/Songs.h"

using namespace instruments;

// The final boss, F minor at 176: a chromatic sixteenth-note ostinato, stabbing syncopated lead with
// flat-nine tension, a long-note middle over the subdominant and a break of bare stabs.
Song thunderRigSong() {
    return {
        .bpm = 176,
        .patterns =
            {
                {"bass", "F2 F2 F3 F2 F2 F3 F2 F2 F3 F2 F2 F3 Gb2 F2 E2 F2 | "},
                {"min", "F4 Ab4 C5 Ab4 F4 Ab4 C5 Ab4 F4 Ab4 C5 Ab4 F4 Ab4 C5 Ab4 | "},
                {"maj", "F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 | "},
                {"dim", "F4 Ab4 B4 Ab4 F4 Ab4 B4 Ab4 F4 Ab4 B4 Ab4 F4 Ab4 B4 Ab4 | "},
                {"beat", "kh h kh h sh h kh h kh h kh h sh h kh kh | "},
                {"crash", "kc h kh h sh h kh h kh h kh h sh h kh kh | "},
                {"fill", "kh h kh h sh h kh h s s s s mh mh th th | "},
                {"stab", "k . . . k . . . k . . k . . . . | "},
                {"stabs", "F5 -:3 F5 -:3 F5 -:2 F5 -:4 | "},
                {"roots", "@bass @bass @bass^-4 @bass^-5"},
                {"chordsA", "@min @dim @maj^-4 @maj^-5 @min @dim @maj^1 @maj^-5"},
                {"chordsB", "@min^5 @min^5 @min @dim @maj^-4 @maj^-2 @maj^-5 @maj^-5"},
            },
        .tracks =
            {
                {.instrument = sawLead,
                 .notes = "-:16 | -:16 | -:16 | -:16 | "
                          "F5:3 F5:3 Ab5:2 G5:3 F5:3 E5:2 | C5:3 C5:3 Db5:2 C5:4 -:4 | "
                          "Db5:3 Db5:3 F5:2 Ab5:4 Gb5:4 | G5:4 E5:4 Db5:4 C5:4 | "
                          "F5:3 F5:3 Ab5:2 G5:3 F5:3 E5:2 | C6:3 Bb5:3 Ab5:2 G5:4 F5:4 | "
                          "Gb5:4 Bb5:4 Db6:4 C6:4 | C6:8 B5:2 Bb5:2 A5:2 Ab5:2 | "
                          "Db5:8 F5:8 | Bb5:12 Ab5:4 | Ab5:8 G5:4 F5:4 | C5:16 | "
                          "Db5:8 F5:8 | G5:8 Bb5:8 | C6:4 B5:4 C6:4 Db6:4 | E5:4 G5:4 Bb5:4 Db6:4 | "
                          "@stabs @stabs @stabs^3 G5 -:3 G5 -:3 E5:2 F5:2 G5:4 | ",
                 .gain = 0.6, .pan = 0.1, .echo = 0.25},
                {.instrument = arpPulse,
                 .notes = "-:16 | -:16 | @maj^-4 @maj^-5 @chordsA @chordsB @min @dim @maj^-4 @maj^-5",
                 .gain = 0.2, .pan = -0.45},
                {.instrument = pulseBass,
                 .notes = "@roots @bass @bass @bass^-4 @bass^-5 @bass @bass @bass^1 @bass^-5 @bass^5 @bass^5 @bass @bass @bass^-4 @bass^-2 @bass^-5 @bass^-5 @roots",
                 .gain = 0.38},
                {.instrument = sawPad,
                 .notes = "-:192 | F4:16 | Db4:16 | C4:16 | Ab3:16 | Ab3:16 | Bb3:16 | G3:8 Bb3:8 | E4:16 | -:64 |",
                 .gain = 0.16, .pan = 0.35},
                {.drums = true,
                 .notes = "@stabx3 @fill | @crash @beatx6 @fill | @crash @beatx6 @fill | @stabx3 @fill",
                 .gain = 0.5},
            },
    };
}

// Survival, G minor at 160: a bass that never stops, a kick on every beat and a riff that keeps
// climbing back to the top.
Song survivalSong() {
    return {
        .bpm = 160,
        .patterns =
            {
                {"bass", "G2 G2 G3 G2 D3 G2 G3 G2 G2 G2 G3 G2 D3 G2 G3 D3 | "},
                {"beat", "kh . h . ksh . h . kh . h . ksh . h h | "},
                {"crash", "kc . h . ksh . h . kh . h . ksh . h h | "},
                {"fill", "kh . h . ksh . h . ks . s s mh m th t | "},
                {"min", "G4 Bb4 D5 Bb4 G4 Bb4 D5 Bb4 G4 Bb4 D5 Bb4 G4 Bb4 D5 Bb4 | "},
                {"maj", "G4 B4 D5 B4 G4 B4 D5 B4 G4 B4 D5 B4 G4 B4 D5 B4 | "},
                {"riff", "G5:2 G5:2 Bb5:2 G5:2 D6:2 C6:2 Bb5:2 A5:2 | "},
                {"themeA", "@riff G5:2 G5:2 Bb5:2 G5:2 Eb6:4 D6:4 | F5:2 F5:2 A5:2 F5:2 C6:2 Bb5:2 A5:2 F5:2 | "},
                {"rootsA", "@bass @bass^-4 @bass^-2 @bass @bass @bass^-4 @bass^5 @bass^-5"},
                {"chordsA", "@min @maj^-4 @maj^-2 @min @min @maj^-4 @min^5 @maj^-5"},
            },
        .tracks =
            {
                {.instrument = pulseLead,
                 .notes = "-:16 | -:16 | -:16 | -:16 | "
                          "@themeA G5:8 D5:4 G5:4 | "
                          "@riff Bb5:2 Bb5:2 G5:2 Bb5:2 Eb6:4 G6:4 | Eb6:4 D6:4 C6:4 G5:4 | F#5:4 A5:4 D6:4 C6:4 | "
                          "C6:12 Bb5:2 C6:2 | Eb6:8 D6:4 C6:4 | D6:12 C6:2 Bb5:2 | G5:16 | "
                          "G5:4 Bb5:4 Eb6:4 G6:4 | F6:8 Eb6:4 C6:4 | D6:8 C6:4 A5:4 | F#5:4 G5:4 A5:4 C6:4 | "
                          "@themeA F#5:4 A5:4 D6:4 C6:2 -:2 | ",
                 .gain = 0.45, .pan = -0.1, .echo = 0.25},
                {.instrument = arpPulse,
                 .notes = "-:16 | -:16 | @maj^-4 @maj^-5 @chordsA @min^5 @min^5 @min @min @maj^-4 @maj^-2 @maj^-5 "
                          "@maj^-5 @min @maj^-4 @maj^-2 @maj^-5",
                 .gain = 0.18, .pan = 0.45},
                {.instrument = pulseBass,
                 .notes = "@bass @bass @bass^-4 @bass^-5 @rootsA @bass^5 @bass^5 @bass @bass @bass^-4 @bass^-2 "
                          "@bass^-5 @bass^-5 @bass @bass^-4 @bass^-2 @bass^-5",
                 .gain = 0.4},
                {.instrument = sawPad,
                 .notes = "-:192 | Eb4:16 | G4:16 | D4:16 | Bb3:16 | Bb3:16 | C4:16 | D4:16 | F#4:16 | -:64 |",
                 .gain = 0.16, .pan = -0.35},
                {.drums = true, .notes = "@beatx3 @fill | @crash @beatx6 @fill | @crash @beatx6 @fill | @crash @beatx2 @fill",
                 .gain = 0.55},
            },
    };
}
