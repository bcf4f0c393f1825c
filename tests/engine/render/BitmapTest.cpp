#include <memory>
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include "engine/render/Bitmap.h"
#include "engine/render/PngReader.h"

namespace keepsake {
namespace {

// Large pictures are copied out of the decoder's block a megabyte at a time, each part handed back as it goes: every
// byte must still arrive, across the parts' borders and at the very end. The sizes leave a part and a page unfilled.
TEST(Bitmaps, DecodeLargePicturesWhole) {
    for (const PixelSize size : {PixelSize{1, 1}, PixelSize{701, 389}, PixelSize{1081, 1923}}) {
        Bitmap picture{size, std::vector<uint8_t>(size.Area() * Bitmap::Channels)};
        for (size_t i = 0; i < picture.pixels.size(); ++i)
            picture.pixels[i] = i % Bitmap::Channels == 3 ? 255 : static_cast<uint8_t>(i * 2654435761u >> 13);
        const std::optional<Bitmap> decoded = Bitmap::Decode(picture.ToPng());
        ASSERT_TRUE(decoded) << size.width;
        EXPECT_EQ(decoded->size, size);
        EXPECT_TRUE(decoded->pixels == picture.pixels) << size.width;
    }
}

std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(std::string_view type, std::string_view data) {
    std::string body = std::string(type) + std::string(data);
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return BigEndian(static_cast<uint32_t>(data.size())) + body + BigEndian(static_cast<uint32_t>(crc));
}

/// A PNG put together by hand: `rows` are the unpacked rows with their filter bytes, deflated and cut into pixel
/// chunks of `part` bytes, after the chunks in `before`.
std::string HandMadePng(PixelSize size, uint8_t type, std::string_view rows, const std::vector<std::string>& before,
                        size_t part, uint8_t depth = 8, uint8_t interlace = 0) {
    std::string packed(compressBound(rows.size()), '\0');
    uLongf length = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    packed.resize(length);
    std::string png =
        "\x89PNG\r\n\x1a\n" + Chunk("IHDR", BigEndian(size.width) + BigEndian(size.height) +
                                                std::string{static_cast<char>(depth), static_cast<char>(type), 0, 0,
                                                            static_cast<char>(interlace)});
    for (const std::string& chunk : before) png += chunk;
    for (size_t at = 0; at < packed.size(); at += part) png += Chunk("IDAT", std::string_view(packed).substr(at, part));
    return png + Chunk("IEND", "");
}

/// What the general decoder makes of the same bytes.
std::optional<Bitmap> GeneralDecode(std::string_view png) {
    PixelSize size;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &size.width,
                              &size.height, nullptr, Bitmap::Channels),
        stbi_image_free);
    if (!pixels) return std::nullopt;
    return Bitmap{size, {pixels.get(), pixels.get() + size.Area() * Bitmap::Channels}};
}

void ExpectSamePicture(const std::optional<Bitmap>& read, const std::optional<Bitmap>& expected,
                       const std::string& what) {
    ASSERT_TRUE(read) << what;
    ASSERT_TRUE(expected) << what;
    EXPECT_EQ(read->size, expected->size) << what;
    EXPECT_TRUE(read->pixels == expected->pixels) << what;
}

std::vector<uint8_t> Noise(size_t count, uint32_t seed) {
    std::vector<uint8_t> bytes(count);
    std::mt19937 random(seed);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random() >> 24);
    return bytes;
}

// Every kind of 8-bit picture that the encoder writes, under each of the five row filters and the encoder's own choice,
// reads as the general decoder reads it. Half the pixels repeat their neighbours, so that the filters have work.
TEST(PlainPngs, ReadAsTheGeneralDecoderReadsThem) {
    const int chosenFilter = stbi_write_force_png_filter;
    for (const int channels : {1, 2, 3, 4})
        for (const int filter : {-1, 0, 1, 2, 3, 4})
            for (const PixelSize size : {PixelSize{1, 1}, PixelSize{37, 23}, PixelSize{300, 5}}) {
                std::vector<uint8_t> pixels = Noise(size.Area() * channels, channels * 7 + filter);
                for (size_t i = channels; i < pixels.size(); i += 2) pixels[i] = pixels[i - channels];
                // The wide picture takes few values, so that the predictors often tie.
                if (size.width == 300) std::ranges::for_each(pixels, [](uint8_t& value) { value &= 0x60; });
                stbi_write_force_png_filter = filter;
                std::string bytes;
                stbi_write_png_to_func(
                    [](void* to, void* data, int count) {
                        static_cast<std::string*>(to)->append(static_cast<char*>(data), count);
                    },
                    &bytes, size.width, size.height, channels, pixels.data(), 0);
                stbi_write_force_png_filter = chosenFilter;
                ExpectSamePicture(ReadPlainPng(bytes), GeneralDecode(bytes),
                                  fmt::format("{} channels, filter {}, {} wide", channels, filter, size.width));
            }
}

// A transparency list shorter than the palette; a transparent colour key in
// grey and in RGB; pixel data cut into chunks of one byte, of seven, and whole.
TEST(PlainPngs, ReadPalettesKeysAndDataCutAnywhere) {
    const PixelSize size{5, 3};
    const std::string palette = Chunk("PLTE", "\x10\x20\x30\x40\x50\x60\x70\x80\x90"),
                      fewAlphas = Chunk("tRNS", "\x00\x7f");
    const std::string indexed =
        std::string("\0\0\1\2\1\0", 6) + std::string("\1\1\1\0\0\0", 6) + std::string("\4\0\0\0\0\0", 6);
    std::string rgb, gray;
    for (int y = 0; y < size.height; ++y) {
        rgb += std::string(1, '\2');
        gray += std::string(1, '\1');
        for (int x = 0; x < size.width; ++x) {
            rgb += x == 2 ? std::string("\x0a\x0b\x0c") : std::string{static_cast<char>(x), 9, 9};
            gray += static_cast<char>(x == 1 ? 0x20 : 1);
        }
    }
    const struct {
        const char* name;
        uint8_t type;
        std::string rows;
        std::vector<std::string> before;
    } cases[] = {
        {"indexed", 3, indexed, {palette, fewAlphas}},
        {"rgb with a key", 2, rgb, {Chunk("tRNS", std::string("\0\x0a\0\x0b\0\x0c", 6))}},
        {"grey with a key", 0, gray, {Chunk("tRNS", std::string("\0\x21", 2))}},
    };
    for (const auto& kind : cases)
        for (const size_t part : {size_t{1}, size_t{7}, size_t{1000}}) {
            const std::string png = HandMadePng(size, kind.type, kind.rows, kind.before, part);
            ExpectSamePicture(ReadPlainPng(png), GeneralDecode(png), fmt::format("{}, parts of {}", kind.name, part));
        }
}

// Other kinds are left to the general decoder, which still reads them; damage is refused at any length, never read
// past, and never mistaken for a picture other than the whole.
TEST(PlainPngs, LeaveOtherKindsAndRefuseDamage) {
    const PixelSize size{4, 2};
    const std::string deep = HandMadePng(size, 0, std::string(2 * (1 + 4 * 2), '\0'), {}, 1000, 16);
    EXPECT_FALSE(ReadPlainPng(deep));
    EXPECT_TRUE(Bitmap::Decode(deep));
    EXPECT_FALSE(ReadPlainPng(HandMadePng(size, 6, std::string(100, '\0'), {}, 1000, 8, 1)));

    const std::string rows =
        std::string(1, '\0') + std::string(16, '\x55') + std::string(1, '\4') + std::string(16, '\x66');
    const std::string whole = HandMadePng(size, 6, rows, {}, 5);
    const std::optional<Bitmap> picture = ReadPlainPng(whole);
    ASSERT_TRUE(picture);
    for (size_t length = 0; length < whole.size(); ++length) {
        const std::string cut = whole.substr(0, length);
        const std::optional<Bitmap> read = ReadPlainPng(cut);
        if (read) {
            EXPECT_TRUE(read->pixels == picture->pixels) << length;
        }
    }
    const struct {
        const char* fault;
        std::string png;
    } damaged[] = {
        {"a filter that does not exist", HandMadePng(size, 6, std::string(1, '\5') + rows.substr(1), {}, 1000)},
        {"a row too few", HandMadePng(size, 6, rows.substr(0, 17), {}, 1000)},
        {"pixels before a palette", HandMadePng(size, 3, std::string(10, '\0'), {}, 1000)},
        {"a chunk longer than the file", whole.substr(0, 33) + BigEndian(1u << 31) + "IDAT" + std::string(8, 'x')},
        {"a part it cannot skip", HandMadePng(size, 6, rows, {Chunk("ZZZZ", "")}, 1000)},
    };
    for (const auto& [fault, png] : damaged) EXPECT_FALSE(ReadPlainPng(png)) << fault;
}

}  // namespace
}  // namespace keepsake
