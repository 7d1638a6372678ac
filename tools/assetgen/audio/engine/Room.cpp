// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/engine/Room.h"

#include <array>
#include <cstddef>

namespace {

// Delays in samples at 44100 Hz, mutually prime so the echoes never pile up on one beat; a room a
// side longer by `spread`.
constexpr std::array<size_t, 4> combDelays = {1116, 1277, 1422, 1557};
constexpr std::array<size_t, 2> allPassDelays = {556, 341};
constexpr size_t spread = 23;
// About a second to fall by 60 dB; the damping darkens each pass as a hall's air and walls do.
constexpr float feedback = 0.8f, damping = 0.3f, allPassGain = 0.5f, wetLevel = 0.3f;

class Comb {
public:
    explicit Comb(size_t length) : buffer(length, 0.0f) {}
    float process(float in) {
        const float out = buffer[at];
        lowered = out * (1 - damping) + lowered * damping;
        buffer[at] = in + lowered * feedback;
        if (++at == buffer.size()) at = 0;
        return out;
    }

private:
    std::vector<float> buffer;
    size_t at = 0;
    float lowered = 0;
};

class AllPass {
public:
    explicit AllPass(size_t length) : buffer(length, 0.0f) {}
    float process(float in) {
        const float held = buffer[at];
        buffer[at] = in + held * allPassGain;
        if (++at == buffer.size()) at = 0;
        return held - in;
    }

private:
    std::vector<float> buffer;
    size_t at = 0;
};

}

void addRoom(const std::vector<float>& send, std::vector<float>& into, int side, bool wrap) {
    const size_t extra = side > 0 ? spread : 0;
    std::array<Comb, 4> combs{Comb(combDelays[0] + extra), Comb(combDelays[1] + extra), Comb(combDelays[2] + extra),
                              Comb(combDelays[3] + extra)};
    std::array<AllPass, 2> allPasses{AllPass(allPassDelays[0] + extra), AllPass(allPassDelays[1] + extra)};
    auto answer = [&](float in) {
        float out = 0;
        for (Comb& c : combs) out += c.process(in);
        for (AllPass& a : allPasses) out = a.process(out);
        return out * wetLevel;
    };
    if (wrap)
        for (float s : send) answer(s);
    for (size_t i = 0; i < send.size() && i < into.size(); ++i) into[i] += answer(send[i]);
}
