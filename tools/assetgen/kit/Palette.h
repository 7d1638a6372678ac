#pragma once

#include <cstdint>

// One palette for the whole game: ramps of three or four shades, darkest first. Art picks from these
// names only, so sheets drawn by different hands still belong together.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

constexpr Rgba opaque(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b, 255}; }

namespace pal {
constexpr Rgba clear{0, 0, 0, 0};

constexpr Rgba nearBlack = opaque(20, 18, 24);
constexpr Rgba white = opaque(255, 255, 255);

constexpr Rgba skin0 = opaque(110, 58, 36), skin1 = opaque(176, 104, 66), skin2 = opaque(228, 160, 112), skin3 = opaque(250, 206, 160);
constexpr Rgba khaki0 = opaque(78, 66, 36), khaki1 = opaque(134, 116, 66), khaki2 = opaque(184, 164, 104), khaki3 = opaque(222, 206, 150);
constexpr Rgba olive0 = opaque(44, 52, 24), olive1 = opaque(82, 96, 40), olive2 = opaque(124, 140, 62), olive3 = opaque(168, 182, 96);
constexpr Rgba navy0 = opaque(20, 28, 64), navy1 = opaque(36, 60, 130), navy2 = opaque(62, 104, 196), navy3 = opaque(118, 160, 236);
// The player's own blue: brighter and greener than the navy the machines and the submarine wear, so he
// never melts into them.
constexpr Rgba azure0 = opaque(10, 58, 104), azure1 = opaque(14, 118, 196), azure2 = opaque(36, 176, 240), azure3 = opaque(156, 230, 255);
constexpr Rgba steel0 = opaque(40, 44, 52), steel1 = opaque(84, 90, 102), steel2 = opaque(136, 142, 152), steel3 = opaque(196, 200, 206);
constexpr Rgba rust0 = opaque(72, 30, 18), rust1 = opaque(128, 56, 28), rust2 = opaque(180, 92, 44), rust3 = opaque(222, 140, 80);
constexpr Rgba sand0 = opaque(132, 104, 64), sand1 = opaque(186, 154, 98), sand2 = opaque(224, 196, 136), sand3 = opaque(244, 226, 178);
constexpr Rgba sea0 = opaque(16, 48, 86), sea1 = opaque(26, 84, 132), sea2 = opaque(48, 128, 176), sea3 = opaque(110, 180, 214);
constexpr Rgba sky0 = opaque(84, 136, 196), sky1 = opaque(124, 172, 222), sky2 = opaque(168, 206, 240), sky3 = opaque(214, 232, 250);
// The steps between neighbouring sky shades, so a tall sky fades in more bands than the ramp has shades.
constexpr Rgba skyStep0 = opaque(104, 154, 210), skyStep1 = opaque(146, 190, 232), skyStep2 = opaque(192, 220, 246);
constexpr Rgba fire0 = opaque(150, 28, 20), fire1 = opaque(226, 72, 24), fire2 = opaque(250, 160, 40), fire3 = opaque(255, 236, 120);
constexpr Rgba red0 = opaque(96, 16, 20), red1 = opaque(170, 30, 34), red2 = opaque(226, 58, 52);
// Smoke in sunlight: a warm lit cap over the grey ramp, and soot in its shadow.
constexpr Rgba soot = opaque(38, 34, 38), smokeLit = opaque(192, 184, 176);
// The enemy's shots burn a cold pink-red, never the player's yellow.
constexpr Rgba hotPink = opaque(255, 120, 150), paleRose = opaque(255, 210, 220);
constexpr Rgba smoke0 = opaque(60, 58, 62), smoke1 = opaque(104, 100, 104), smoke2 = opaque(150, 146, 148);
// Haze for the layers behind the fight: near the sky they stand against and low in saturation, so the actors
// in front of them read. Mist is the daylight haze, with warm shades for brick and plaster and green ones for
// leaves; dusk is the evening's, under the survival arena's sunset.
constexpr Rgba mist0 = opaque(96, 114, 142), mist1 = opaque(124, 146, 174), mist2 = opaque(154, 176, 204), mist3 = opaque(186, 206, 230);
constexpr Rgba mistWarm0 = opaque(166, 148, 152), mistWarm1 = opaque(194, 176, 174), mistWarm2 = opaque(220, 206, 198);
constexpr Rgba mistGreen0 = opaque(112, 132, 124), mistGreen1 = opaque(140, 162, 148), mistGreen2 = opaque(172, 192, 174);
constexpr Rgba dusk0 = opaque(40, 42, 78), dusk1 = opaque(62, 60, 100), dusk2 = opaque(92, 80, 116), dusk3 = opaque(138, 104, 120);
constexpr Rgba duskGlow = opaque(184, 150, 160);  // the sunset sky between the blue and the orange
}
