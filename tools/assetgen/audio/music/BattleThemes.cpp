// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/music/DrumKits.h"
#include "audio/music/Instruments.h"
#include "audio/music/Songs.h"

using namespace instruments;

// The final boss, F minor at 176, 68 bars: the stabs over the whole band (4), the stabbing syncopated theme with its
// flat-nine tension (8), the same a fourth higher in B-flat minor (8), long notes over the subdominant
// (8), a half-time bridge climbing over D-flat and E-flat to a diminished chord (8), a break of bare
// stabs (4), a chase of sixteenth-note runs (8), the theme (8), the long notes (8) and a four-bar
// climb on the dominant back into the stabs.
Song thunderRigSong() {
    // All five tracks spell out the same 68 bars, 68 x 16 = 1088 steps, so a section that gains or
    // loses a bar must change in every track, rests included: the pad's `-:320` is its 20 silent
    // bars through the break, chase and second theme. Transpositions add up through nested
    // patterns: the third bar of `@bassA^5` is `@bass^-4` raised by 5, so F2 sounds as Gb2. `maj`
    // is written on F, which makes `^-4` D-flat and `^-5` the dominant C. The `stab` kicks fall on
    // steps 0, 4, 8 and 11, exactly where the lead's `stabs` strike, so edit both together.
    return {
        .bpm = 176,
        .patterns =
            {
                {"bass", "F2 F2 F3 F2 F2 F3 F2 F2 F3 F2 F2 F3 Gb2 F2 E2 F2 | "},
                {"heavy", "F2:3 F2:3 F2:2 F3:2 F2:2 Eb3:2 F2:2 |"},
                {"min", "F4 Ab4 C5 Ab4 F4 Ab4 C5 Ab4 F4 Ab4 C5 Ab4 F4 Ab4 C5 Ab4 | "},
                {"maj", "F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 | "},
                {"dim", "F4 Ab4 B4 Ab4 F4 Ab4 B4 Ab4 F4 Ab4 B4 Ab4 F4 Ab4 B4 Ab4 | "},
                {"roots", "@bass @bass @bass^-4 @bass^-5"},
                {"bassA", "@bass @bass @bass^-4 @bass^-5 @bass @bass @bass^1 @bass^-5"},
                {"bassB", "@bass^5 @bass^5 @bass @bass @bass^-4 @bass^-2 @bass^-5 @bass^-5"},
                {"chordsA", "@min @dim @maj^-4 @maj^-5 @min @dim @maj^1 @maj^-5"},
                {"chordsB", "@min^5 @min^5 @min @dim @maj^-4 @maj^-2 @maj^-5 @maj^-5"},
                {"chase", "@min @maj^-2 @maj^-4 @maj^-5"},
                {"stabs", "F5 -:3 F5 -:3 F5 -:2 F5 -:4 | "},
                {"theme", "F5:3 F5:3 Ab5:2 G5:3 F5:3 E5:2 | C5:3 C5:3 Db5:2 C5:4 -:4 | "
                          "Db5:3 Db5:3 F5:2 Ab5:4 Gb5:4 | G5:4 E5:4 Db5:4 C5:4 | "
                          "F5:3 F5:3 Ab5:2 G5:3 F5:3 E5:2 | C6:3 Bb5:3 Ab5:2 G5:4 F5:4 | "
                          "Gb5:4 Bb5:4 Db6:4 C6:4 | C6:8 B5:2 Bb5:2 A5:2 Ab5:2 | "},
                {"middle", "Db5:8 F5:8 | Bb5:12 Ab5:4 | Ab5:8 G5:4 F5:4 | C5:16 | Db5:8 F5:8 | G5:8 Bb5:8 | "
                           "C6:4 B5:4 C6:4 Db6:4 | E5:4 G5:4 Bb5:4 Db6:4 | "},
                {"bridge", "F5:4 Ab5:4 Db6:8 | C6:4 Bb5:4 Ab5:4 F5:4 | G5:4 Bb5:4 Eb6:8 | Db6:4 C6:4 Bb5:4 G5:4 | "
                           "Ab5:4 C6:4 F6:8 | Eb6:4 Db6:4 C6:4 Ab5:4 | B5:4 D6:4 F6:4 Ab6:4 | G6:4 E6:4 C6:4 G5:4 |"},
                {"runs", "F5 G5 Ab5 C6 F5 G5 Ab5 C6 Bb5 Ab5 G5 F5 E5:2 F5:2 | "
                         "Eb5 F5 G5 Bb5 Eb5 F5 G5 Bb5 Ab5 G5 F5 Eb5 D5:2 Eb5:2 | "
                         "Db5 Eb5 F5 Ab5 Db5 Eb5 F5 Ab5 C6 Bb5 Ab5 F5 Eb5:2 Db5:2 | C5 E5 G5 Bb5 C6:4 Db6:4 B5:4 | "
                         "Ab5 C6 F6 C6 Ab5 C6 F6 C6 G5 C6 E6 C6 G5 C6 E6 C6 | "
                         "G5 Bb5 Eb6 Bb5 G5 Bb5 Eb6 Bb5 F5 Bb5 D6 Bb5 F5 Bb5 D6 Bb5 | "
                         "F5 Ab5 Db6 Ab5 F5 Ab5 Db6 Ab5 Gb5 Bb5 Db6 Bb5 Gb5 Bb5 Db6 Bb5 | "
                         "C6:4 B5:4 Bb5:4 A5:2 Ab5:2 |"},
                {"climb", "C5:4 Db5:4 E5:4 G5:4 | Bb5:4 Db6:4 E6:8 | F6:8 E6:4 Db6:4 | C6:8 G5:4 E5:4 |"},
                {"beat", "kh h kh h sh h kh h kh h kh h sh h kh kh | "},
                {"crash", "kc h kh h sh h kh h kh h kh h sh h kh kh | "},
                {"fill", "kh h kh h sh h kh h s s s s mh mh th th | "},
                {"stab", "k . . . k . . . k . . k . . . . | "},
                {"groove", "ka . h . s . ha k . k ha . s . ha . |"},
                {"grooveC", "kc . h . s . ha k . k ha . s . ha . |"},
                {"half", "kh . h . h . ha . sh . h . h . ha . |"},
                {"halfC", "kc . h . h . ha . sh . h . h . ha . |"},
                {"double", "kh k kh k sh k kh k kh k kh k sh k kh k |"},
                {"doubleC", "kc k kh k sh k kh k kh k kh k sh k kh k |"},
                {"build", "k . s . k . s . k s k s k s s s |"},
                {"roll", "s . s . s . s s s s s s mt mt mt mt |"},
            },
        .tracks =
            {
                {.instrument = razorLead,
                 .notes = "@stabs @stabs @stabs @stabs^-5 @theme @theme^5 @middle @bridge "
                          "@stabs @stabs @stabs^3 G5 -:3 G5 -:3 E5:2 F5:2 G5:4 | @runs @theme @middle @climb",
                 .gain = 0.55, .pan = 0.1, .echo = 0.25, .reverb = 0.25},
                {.instrument = ostinatoPulse,
                 .notes = "@min @min @maj^-4 @maj^-5 @chordsA @chordsA^5 @chordsB "
                          "@maj^-4 @maj^-4 @maj^-2 @maj^-2 @min @min @dim^6 @maj^-5 -:64 | "
                          "@chase @chase @chordsA @chordsB @maj^-5x4",
                 .gain = 0.2, .pan = -0.45, .reverb = 0.2},
                {.instrument = sawBass,
                 .notes = "@roots @bassA @bassA^5 @bassB @heavy^-4 @heavy^-4 @heavy^-2 @heavy^-2 @heavy @heavy "
                          "@heavy^6 @heavy^-5 @roots @bass @bass^-2 @bass^-4 @bass^-5 @bass @bass^-2 @bass^-4 @bass^-5 "
                          "@bassA @bassB @bass^-5x4",
                 .gain = 0.36},
                {.instrument = darkPad,
                 .notes = "F4:16 | F4:16 | F4:16 | E4:16 | -:128 | Db4:16 | Db4:16 | Db4:16 | C4:16 | Db4:16 | Db4:16 | Eb4:16 | C4:16 | "
                          "F4:16 | Db4:16 | C4:16 | Ab3:16 | Ab3:16 | Bb3:16 | G3:8 Bb3:8 | E4:16 | "
                          "F4:16 | F4:16 | G4:16 | G4:16 | Ab4:16 | Ab4:16 | Ab4:16 | G4:16 | -:320 | "
                          "F4:16 | Db4:16 | C4:16 | Ab3:16 | Ab3:16 | Bb3:16 | G3:8 Bb3:8 | E4:16 | "
                          "E4:16 | E4:16 | G4:16 | G4:16 |",
                 .gain = 0.16, .pan = 0.35, .reverb = 0.5},
                {.drums = true,
                 .notes = "@crash @beat @beat @fill | @crash @beatx6 @fill | @crash @beatx6 @fill | @grooveC @groovex6 @fill | "
                          "@halfC @halfx6 @roll | @stabx3 @fill | @doubleC @doublex6 @fill | @crash @beatx6 @fill | "
                          "@grooveC @groovex6 @fill | @stabx2 @build @roll |",
                 .gain = 0.5, .reverb = 0.1},
            },
        .kit = kits::foundry(),
    };
}

// Survival, G minor at 160, 64 bars: the riff over the whole band (8), the climbing riff (8),
// long notes over four-on-the-floor (8), the riff's short return (4), a stop-time section in 3+3+2
// (8), a breakdown to kick, bass and claps that winds up on the dominant of A-flat minor (8), riff and
// long notes a semitone higher (16), and four bars on D that drop it back into G minor.
Song survivalSong() {
    // Each track adds up to 64 bars, 1024 steps, and `loops` stays at its default of true, so the
    // closing bars on D run straight into the opening riff. The semitone lift is made only by `^1`
    // on the patterns for melody, chords, roots and pad; the breakdown before it ends on `^-4`, G
    // lowered to E-flat, the dominant of A-flat minor. The last four bars drop the `^1`, which
    // returns the harmony to D. In `stop` the kicks land on steps 0, 3, 6, 8, 11 and 14, matching
    // the 3+3+2 note lengths that open `melC`.
    return {
        .bpm = 160,
        .patterns =
            {
                {"bass", "G2 G2 G3 G2 D3 G2 G3 G2 G2 G2 G3 G2 D3 G2 G3 D3 | "},
                {"octs", "G2 G3 G2 G3 G2 G3 G2 G3 G2 G3 G2 G3 G2 G3 G2 G3 |"},
                {"min", "G4 Bb4 D5 Bb4 G4 Bb4 D5 Bb4 G4 Bb4 D5 Bb4 G4 Bb4 D5 Bb4 | "},
                {"maj", "G4 B4 D5 B4 G4 B4 D5 B4 G4 B4 D5 B4 G4 B4 D5 B4 | "},
                {"riff", "G5:2 G5:2 Bb5:2 G5:2 D6:2 C6:2 Bb5:2 A5:2 | "},
                {"themeA", "@riff G5:2 G5:2 Bb5:2 G5:2 Eb6:4 D6:4 | F5:2 F5:2 A5:2 F5:2 C6:2 Bb5:2 A5:2 F5:2 | "},
                {"melA", "@themeA G5:8 D5:4 G5:4 | @riff Bb5:2 Bb5:2 G5:2 Bb5:2 Eb6:4 G6:4 | Eb6:4 D6:4 C6:4 G5:4 | "
                         "F#5:4 A5:4 D6:4 C6:4 | "},
                {"melB", "C6:12 Bb5:2 C6:2 | Eb6:8 D6:4 C6:4 | D6:12 C6:2 Bb5:2 | G5:16 | "
                         "G5:4 Bb5:4 Eb6:4 G6:4 | F6:8 Eb6:4 C6:4 | D6:8 C6:4 A5:4 | F#5:4 G5:4 A5:4 C6:4 | "},
                {"melC", "G5:3 G5:3 Bb5:2 Eb6:3 D6:3 Bb5:2 | A5:3 A5:3 C6:2 F6:3 Eb6:3 C6:2 | "
                         "D6:3 D6:3 Bb5:2 G5:3 A5:3 Bb5:2 | D6:8 C6:4 Bb5:4 | G5:3 G5:3 Bb5:2 Eb6:3 D6:3 Bb5:2 | "
                         "C6:3 C6:3 F6:2 Eb6:3 D6:3 C6:2 | D6:3 C6:3 A5:2 F#5:3 A5:3 D6:2 | F#6:8 D6:4 A5:4 |"},
                {"padB", "Eb4:16 | G4:16 | D4:16 | Bb3:16 | Bb3:16 | C4:16 | D4:16 | F#4:16 |"},
                {"rootsA", "@bass @bass^-4 @bass^-2 @bass @bass @bass^-4 @bass^5 @bass^-5"},
                {"rootsB", "@bass^5 @bass^5 @bass @bass @bass^-4 @bass^-2 @bass^-5 @bass^-5"},
                {"chordsA", "@min @maj^-4 @maj^-2 @min @min @maj^-4 @min^5 @maj^-5"},
                {"chordsB", "@min^5 @min^5 @min @min @maj^-4 @maj^-2 @maj^-5 @maj^-5"},
                {"beat", "kh . h . kph . h . kh . h . kph . h h | "},
                {"crash", "kc . h . kph . h . kh . h . kph . h h | "},
                {"fill", "kh . h . kph . h . kp . p p mh m th t | "},
                {"four", "kx . h x kpx . h x kx . h x kpx . h x |"},
                {"stop", "kh . h kh . h kph . kh . h kh . h kph h |"},
                {"stopC", "kc . h kh . h kph . kh . h kh . h kph h |"},
                {"kicks", "k . . . k . . . k . . . k . . . |"},
                {"claps", "k . x . kp . x . k . x . kp . x . |"},
                {"roll", "p . p . p . p p p p p p mp mp tp tp |"},
            },
        .tracks =
            {
                {.instrument = sweepLead,
                 .notes = "@riff @riff Bb5:2 Bb5:2 Eb6:2 Bb5:2 G6:2 F6:2 Eb6:2 D6:2 | D6:8 A5:4 F#5:4 | "
                          "@riff @riff Bb5:2 Bb5:2 Eb6:2 Bb5:2 G6:2 F6:2 Eb6:2 D6:2 | F#5:4 A5:4 D6:4 C6:4 | @melA @melB @themeA F#5:4 A5:4 D6:4 C6:2 -:2 | @melC -:64 | @riff @riff "
                          "Bb5:2 Bb5:2 Eb6:2 Bb5:2 G6:2 F6:2 Eb6:2 D6:2 | Eb6:8 Bb5:4 G5:4 | @melA^1 @melB^1 "
                          "F#5:4 A5:4 D6:4 C6:4 | Bb5:4 A5:4 G5:4 F#5:4 | A5:8 D6:8 | C6:4 A5:4 F#5:4 D5:4 |",
                 .gain = 0.45, .pan = -0.1, .echo = 0.25, .reverb = 0.3},
                {.instrument = triangleArp,
                 .notes = "@min @min @maj^-4 @maj^-5 @min @min @maj^-4 @maj^-5 @chordsA @chordsB @min @maj^-4 @maj^-2 @maj^-5 "
                          "@maj^-4 @maj^-2 @min @min @maj^-4 @maj^-2 @maj^-5 @maj^-5 -:64 | @min @min @maj^-4 @maj^-4 "
                          "@chordsA^1 @chordsB^1 @maj^-5x4",
                 .gain = 0.3, .pan = 0.45, .reverb = 0.25},
                {.instrument = octaveBass,
                 .notes = "@bass @bass @bass^-4 @bass^-5 @bass @bass @bass^-4 @bass^-5 @rootsA @rootsB "
                          "@bass @bass^-4 @bass^-2 @bass^-5 @octs^-4 @octs^-2 @octs @octs @octs^-4 @octs^-2 @octs^-5 "
                          "@octs^-5 @bassx6 @bass^-4x2 @rootsA^1 @rootsB^1 @bass^-5x4",
                 .gain = 0.38},
                {.instrument = glassPad,
                 .notes = "G4:16 | G4:16 | G4:16 | F#4:16 | D4:16 | D4:16 | Eb4:16 | D4:16 | -:128 | @padB -:64 | -:128 | "
                          "G4:16 | G4:16 | Bb4:16 | Bb4:16 | D4:16 | D4:16 | Eb4:16 | G4:16 | -:128 | @padB^1 "
                          "F#4:16 | F#4:16 | A4:16 | F#4:16 |",
                 .gain = 0.15, .pan = -0.35, .reverb = 0.5},
                {.drums = true,
                 .notes = "@crash @four @four @four @crash @beat @beat @fill | @crash @beatx6 @fill | "
                          "@crash @fourx6 @fill | "
                          "@crash @beat @beat @fill | @stopC @stopx6 @fill | @kicksx2 @clapsx5 @roll | "
                          "@crash @beatx6 @fill | @crash @fourx6 @fill | @stopC @stop @stop @roll |",
                 .gain = 0.55, .reverb = 0.1},
            },
        .kit = kits::electro(),
    };
}
