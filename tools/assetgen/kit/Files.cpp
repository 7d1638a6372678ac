#include "kit/Files.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {
class LittleEndian {
public:
    void u16(uint16_t v) { bytes.push_back(static_cast<char>(v & 0xFF)); bytes.push_back(static_cast<char>(v >> 8)); }
    void u32(uint32_t v) { u16(static_cast<uint16_t>(v & 0xFFFF)); u16(static_cast<uint16_t>(v >> 16)); }
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void text(const char* s) { bytes.append(s); }
    void zeros(size_t n) { bytes.append(n, '\0'); }
    void byte(uint8_t v) { bytes.push_back(static_cast<char>(v)); }
    std::string bytes;
};

void save(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}
}

void writeBmp(const std::filesystem::path& path, const Image& image) {
    constexpr uint32_t headerBytes = 14 + 108;
    const uint32_t pixelBytes = static_cast<uint32_t>(image.width()) * image.height() * 4;
    LittleEndian f;
    f.bytes.reserve(headerBytes + pixelBytes);
    f.text("BM");
    f.u32(headerBytes + pixelBytes);
    f.u16(0);
    f.u16(0);
    f.u32(headerBytes);
    f.u32(108);
    f.i32(image.width());
    f.i32(image.height());
    f.u16(1);
    f.u16(32);
    f.u32(3);  // BI_BITFIELDS
    f.u32(pixelBytes);
    f.i32(2835);
    f.i32(2835);
    f.u32(0);
    f.u32(0);
    f.u32(0x00FF0000);
    f.u32(0x0000FF00);
    f.u32(0x000000FF);
    f.u32(0xFF000000);
    f.u32(0x73524742);  // "sRGB"
    f.zeros(36 + 12);
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x) {
            const Rgba c = image.get(x, y);
            const bool visible = c.a > 0;
            f.byte(visible ? c.b : 0);
            f.byte(visible ? c.g : 0);
            f.byte(visible ? c.r : 0);
            f.byte(c.a);
        }
    save(path, f.bytes);
}

void writeWav(const std::filesystem::path& path, const Audio& audio) {
    const uint32_t frames = static_cast<uint32_t>(audio.frames());
    const uint32_t dataBytes = frames * 4;
    LittleEndian f;
    f.bytes.reserve(44 + dataBytes);
    f.text("RIFF");
    f.u32(36 + dataBytes);
    f.text("WAVE");
    f.text("fmt ");
    f.u32(16);
    f.u16(1);
    f.u16(2);
    f.u32(Audio::sampleRate);
    f.u32(Audio::sampleRate * 4);
    f.u16(4);
    f.u16(16);
    f.text("data");
    f.u32(dataBytes);
    auto sample = [](float v) {
        return static_cast<uint16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    };
    // The samples are written straight into place: a long track is millions of them.
    const size_t header = f.bytes.size();
    f.bytes.resize(header + dataBytes);
    unsigned char* out = reinterpret_cast<unsigned char*>(f.bytes.data()) + header;
    for (uint32_t i = 0; i < frames; ++i, out += 4) {
        const uint16_t l = sample(audio.left[i]), r = sample(i < audio.right.size() ? audio.right[i] : audio.left[i]);
        out[0] = static_cast<unsigned char>(l & 0xFF), out[1] = static_cast<unsigned char>(l >> 8);
        out[2] = static_cast<unsigned char>(r & 0xFF), out[3] = static_cast<unsigned char>(r >> 8);
    }
    save(path, f.bytes);
}
