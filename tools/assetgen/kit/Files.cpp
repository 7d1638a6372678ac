// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {
// Builds BMP, PNG and WAV files as byte strings in memory and passes each finished string to save,
// which writes it out in one go. The BMP and WAV writers append through the little-endian helper;
// the PNG writer uses plain strings, because its numbers run the other way and its parts must be
// framed and checksummed. Headers come before the pixels or samples they describe, so sizes are
// computed first and must match what the loops then append.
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

// Creates missing parent folders first and replaces an existing file. A failed open leaves the
// stream in a failed state, so the test after the write catches that too.
void save(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}
}

void writeBmp(const std::filesystem::path& path, const Image& image) {
    constexpr uint32_t headerBytes = 14 + 108;
    // At four bytes a pixel each row is already a multiple of four, the row alignment BMP demands,
    // so no padding is counted or written.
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
    // A positive height means the rows are stored bottom-up, which is why the pixel loop starts at
    // the last row.
    f.i32(image.height());
    f.u16(1);
    f.u16(32);
    f.u32(3);  // BI_BITFIELDS
    f.u32(pixelBytes);
    f.i32(2835);
    f.i32(2835);
    f.u32(0);
    f.u32(0);
    // Masks for red, green, blue and alpha. Read as a little-endian number, alpha is the top byte,
    // so the loop below must write blue, green, red, alpha.
    f.u32(0x00FF0000);
    f.u32(0x0000FF00);
    f.u32(0x000000FF);
    f.u32(0xFF000000);
    f.u32(0x73524742);  // "sRGB"
    // Colour endpoints and gamma, which an sRGB header leaves unused; they still have to fill the
    // header up to 108 bytes.
    f.zeros(36 + 12);
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x) {
            const Rgba c = image.get(x, y);
            // A fully clear pixel becomes four zero bytes whatever colour it carries; partial
            // alpha keeps its colour unscaled.
            const bool visible = c.a > 0;
            f.byte(visible ? c.b : 0);
            f.byte(visible ? c.g : 0);
            f.byte(visible ? c.r : 0);
            f.byte(c.a);
        }
    save(path, f.bytes);
}

namespace {
// PNG's numbers are big-endian.
void bigEndian32(std::string& bytes, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The standard CRC-32 (reflected polynomial 0xEDB88320) that seals every chunk.
uint32_t crc32(std::string_view bytes) {
    // Built on the first call and kept: each entry is what eight single-bit steps do to one byte
    // value, so the loop below handles a byte per lookup.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) c = table[(c ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The checksum that ends a zlib stream: a sums the bytes from 1, b sums the successive values of
// a. The single byte 97 gives a = 98, b = 98 and the result 0x00620062.
uint32_t adler32(std::string_view bytes) {
    uint32_t a = 1, b = 0;
    for (const char byte : bytes) {
        // Without the cast, a byte of 0xFF would add -1 instead of 255 where char is signed.
        a = (a + static_cast<uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// The length counts the data alone, but the CRC covers type and data, hence the remembered
// position. Exactly four characters of the type are copied.
void pngChunk(std::string& file, const char* type, std::string_view data) {
    bigEndian32(file, static_cast<uint32_t>(data.size()));
    const size_t typeAt = file.size();
    file.append(type, 4);
    file.append(data);
    bigEndian32(file, crc32(std::string_view(file).substr(typeAt)));
}

// A zlib stream of stored blocks, each at most 65535 bytes, the last one flagged.
std::string storedZlib(std::string_view raw) {
    std::string z = {'\x78', '\x01'};
    size_t at = 0;
    // The body runs at least once, so empty input still yields a final block. 70000 bytes give a
    // block of 65535 flagged 0, then one of 4465 flagged 1.
    do {
        const size_t n = std::min<size_t>(raw.size() - at, 65535);
        const bool last = at + n == raw.size();
        z.push_back(last ? '\x01' : '\x00');
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        // A stored block repeats its length with every bit inverted: 3 is written 03 00, then FC
        // FF.
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z.append(raw.substr(at, n));
        at += n;
    } while (at < raw.size());
    bigEndian32(z, adler32(raw));
    return z;
}
}

void writePng(const std::filesystem::path& path, const Image& image) {
    std::string header;
    bigEndian32(header, static_cast<uint32_t>(image.width()));
    bigEndian32(header, static_cast<uint32_t>(image.height()));
    // Given as a character list because a string literal would stop at its first zero byte.
    header += {'\x08', '\x06', '\x00', '\x00', '\x00'};  // 8 bits a channel, RGBA, deflate, no filter, no interlace
    std::string raw;
    raw.reserve(static_cast<size_t>(image.height()) * (1 + 4 * static_cast<size_t>(image.width())));
    for (int y = 0; y < image.height(); ++y) {
        raw.push_back('\0');  // each row unfiltered
        for (int x = 0; x < image.width(); ++x) {
            const Rgba c = image.get(x, y);
            raw += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b), static_cast<char>(c.a)};
        }
    }
    std::string file = "\x89PNG\r\n\x1a\n";
    pngChunk(file, "IHDR", header);
    pngChunk(file, "IDAT", storedZlib(raw));
    pngChunk(file, "IEND", "");
    save(path, file);
}

void writeWav(const std::filesystem::path& path, const Audio& audio) {
    const uint32_t frames = static_cast<uint32_t>(audio.frames());
    const uint32_t dataBytes = frames * 4;
    LittleEndian f;
    f.bytes.reserve(44 + dataBytes);
    f.text("RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes. One second of
    // sound has 176400 data bytes and stores 176436.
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
    // Negative samples wrap into their two's complement bits: -1 becomes -32767, stored as 0x8001.
    // Clamping first keeps the product within 16 bits.
    auto sample = [](float v) {
        return static_cast<uint16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    };
    // The samples are written straight into place: a long track is millions of them.
    const size_t header = f.bytes.size();
    f.bytes.resize(header + dataBytes);
    unsigned char* out = reinterpret_cast<unsigned char*>(f.bytes.data()) + header;
    for (uint32_t i = 0; i < frames; ++i, out += 4) {
        // The left channel sets the length. Where the right one is shorter the left sample is
        // repeated, so a track with an empty right channel plays on both sides.
        const uint16_t l = sample(audio.left[i]), r = sample(i < audio.right.size() ? audio.right[i] : audio.left[i]);
        out[0] = static_cast<unsigned char>(l & 0xFF), out[1] = static_cast<unsigned char>(l >> 8);
        out[2] = static_cast<unsigned char>(r & 0xFF), out[3] = static_cast<unsigned char>(r >> 8);
    }
    save(path, f.bytes);
}
