/*
 * Gathers text helpers for remaining time, sizes, names, Base64, gzip and AES. The binary results
 * are turned into text, as Base64 or as hyphenated hexadecimal pairs, and the matching decoder
 * undoes those steps in reverse. The AES methods come in two kinds: one derives its cipher from a
 * key text and the configured IV and throws on bad input, the other takes a finished `Aes` and
 * reports failure as an empty optional.
 */
#include "framework/foundation/CorvaneStringUtils.h"

#include <charconv>

#include "engine/core/Base64.h"
#include "engine/core/Gzip.h"
#include "engine/core/Regex.h"
#include "framework/foundation/CorvaneTimeUtils.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/CorvaneGameEntryBase.h"

namespace keepsake {
namespace {

constexpr int SecondsPerDay = 86'400;
constexpr size_t KeyCharacters = 32;
/// What the configuration's "AesIv" holds, so that a configuration without it still ciphers alike.
constexpr char DefaultIv[] = "q31Hivrex-784392";
constexpr char32_t HighSurrogate = 0xD800, LowSurrogate = 0xDC00, SurrogateEnd = 0xE000;
constexpr char32_t FirstSupplementary = 0x10000, SurrogateCount = 0x400;

// Today is not counted. For a week, day number 1 leaves 6 days, and the final `% 7` makes day
// number 0 leave none instead of 7.
int DaysLeftAfterToday(CorvaneStringUtils::Period period, DateTime now) {
    switch (period) {
        case CorvaneStringUtils::Period::Week: return (7 - now.DayOfWeek()) % 7;
        case CorvaneStringUtils::Period::Month: return DateTime::DaysInMonth(now.Year(), now.Month()) - now.Day();
        default: return 0;
    }
}

// Counts decoded characters, not bytes, so the cut never splits a UTF-8 sequence. Characters after
// the 32nd have no effect.
std::string KeyOf(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    if (characters.size() < KeyCharacters) throw std::invalid_argument("The key has fewer than 32 characters.");
    return EncodeUtf8(characters.substr(0, KeyCharacters));
}

// Read afresh on each call, so a text must be decrypted under the same configured value it was
// encrypted with. A missing configuration and an empty entry both give the default.
std::string ConfiguredIv() {
    const auto& config = CorvaneGameEntryBase::CorvaneConfig;
    std::string iv = config ? config->CustomStr(CorvaneConstant::Config::AesIv) : std::string();
    return iv.empty() ? DefaultIv : iv;
}

// Low byte first, so 'A' becomes 41 00. The unit must be below 0x10000.
void AppendUnit(std::string& bytes, char32_t unit) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
}

std::string ToUtf16(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        if (character < FirstSupplementary) {
            AppendUnit(bytes, character);
        } else {
            // U+1F600 is 0xF600 above the first supplementary character, which splits into 0x3D
            // and 0x200 and gives D83D DE00.
            AppendUnit(bytes, HighSurrogate + (character - FirstSupplementary) / SurrogateCount);
            AppendUnit(bytes, LowSurrogate + (character - FirstSupplementary) % SurrogateCount);
        }
    }
    return bytes;
}

/// None for an odd count of bytes or a surrogate out of its pair.
std::optional<std::u32string> FromUtf16(std::string_view bytes) {
    if (bytes.size() % 2) return std::nullopt;
    std::u32string text;
    // Holds a high surrogate until its partner arrives. Zero can mean "none" because no high
    // surrogate is zero.
    char32_t high = 0;
    for (size_t at = 0; at < bytes.size(); at += 2) {
        const char32_t unit = static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
        const bool isHigh = unit >= HighSurrogate && unit < LowSurrogate;
        const bool isLow = unit >= LowSurrogate && unit < SurrogateEnd;
        if (high && !isLow) return std::nullopt;
        if (high) {
            text += static_cast<char32_t>(FirstSupplementary + (high - HighSurrogate) * SurrogateCount +
                                          (unit - LowSurrogate));
            high = 0;
        } else if (isHigh) {
            high = unit;
        } else if (isLow) {
            return std::nullopt;
        } else {
            text += unit;
        }
    }
    if (high) return std::nullopt;
    return text;
}

// The whole text must be digits that fit a byte: "1FF", "0x1F" and an empty text all throw, while
// a single digit is accepted.
char ReadHexByte(std::string_view text) {
    uint8_t byte = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), byte, 16);
    if (error != std::errc{} || end != text.data() + text.size()) throw ParseError("Not a hexadecimal byte.");
    return static_cast<char>(byte);
}

}  // namespace

// Digits and hyphens are kept and joined across gaps before parsing: "item-12_3" gives -123.
int CorvaneStringUtils::GetNumbers(std::string_view name) {
    static const Regex numbers(R"((?<kept>[\p{N}-]+))");
    std::string kept;
    for (const Regex::Groups& match : numbers.Matches(name)) kept += match.at("kept");
    return Parse<int>(kept);
}

std::string CorvaneStringUtils::GetSurplusTime(Period period, bool showDay) {
    const DateTime now = CorvaneTimeUtils::GetDateTimeM(CorvaneTimeUtils::CurrentTimeMillis());
    const int64_t leftToday = SecondsPerDay - now.TimeOfDay().Ticks() / TimeSpan::TicksPerSecond;
    const int days = DaysLeftAfterToday(period, now);
    if (showDay && days > 0) return Format("{0}天 {1}", days, GetHourAndMinAndSec(leftToday));
    // With 2 days to come and 7200 seconds left today, this is 180000 seconds, so the hours carry
    // the days.
    return GetHourAndMinAndSec(days * SecondsPerDay + leftToday);
}

std::string CorvaneStringUtils::GetSurplusTime(int64_t endMillis, bool showDay) {
    const int64_t now = CorvaneTimeUtils::CurrentTimeMillis();
    // Whole seconds only, so 999 ms left gives the same empty text as a time already past.
    const int64_t seconds = endMillis > now ? (endMillis - now) / 1000 : 0;
    if (seconds == 0) return {};
    return showDay ? GetDayAndHourAndMinAndSec(seconds) : GetHourAndMinAndSec(seconds);
}

std::string CorvaneStringUtils::GetLengthString(int64_t length) {
    // Must run from largest to smallest, as the first unit that fits is taken: 1536 is 1.5 KB, and
    // 1023 stays in bytes.
    constexpr std::pair<int64_t, const char*> Units[] = {{1 << 30, "GB"}, {1 << 20, "MB"}, {1 << 10, "KB"}};
    for (const auto& [size, unit] : Units)
        if (length >= size) return Format("{0:F2} {1}", static_cast<float>(length) / size, unit);
    return Format("{0} B", length);
}

bool CorvaneStringUtils::IsLegalName(std::string_view input) {
    // `\z` matches only at the very end, whereas `$` would also allow a trailing line break in
    // many regex dialects. An empty name is refused by the `+`.
    static const Regex legal(R"(^[一-龥a-zA-Z0-9]+\z)");
    return legal.IsMatch(input);
}

std::string CorvaneStringUtils::Base64Encode(Encoding encodeType, std::string_view input) {
    if (!IsValidUtf8(input)) return std::string(input);
    return ToBase64(encodeType == Encoding::Utf16 ? ToUtf16(DecodeUtf8(input)) : std::string(input));
}

// Bytes that are not valid in the chosen encoding give back the input unchanged, as `Base64Encode`
// does for invalid UTF-8.
std::string CorvaneStringUtils::Base64Decode(Encoding encodeType, std::string_view input) {
    std::string bytes = FromBase64(input);
    if (encodeType == Encoding::Utf16) {
        const auto text = FromUtf16(bytes);
        return text ? EncodeUtf8(*text) : std::string(input);
    }
    return IsValidUtf8(bytes) ? bytes : std::string(input);
}

std::string CorvaneStringUtils::CompressString(std::string_view text) {
    return ToBase64(Gzip(text));
}

std::string CorvaneStringUtils::DecompressString(std::string_view text) {
    if (auto unzipped = Gunzip(FromBase64(text))) return std::move(*unzipped);
    throw ParseError("The text is not compressed with gzip.");
}

std::string CorvaneStringUtils::EncryptByAES(std::string_view input, std::string_view key) {
    std::vector<std::string> pairs;
    // The cast to an unsigned byte keeps bytes from 0x80 up from being formatted as negative
    // numbers.
    for (const char byte : Aes{KeyOf(key), ConfiguredIv()}.Encrypt(input))
        pairs.push_back(ToString(static_cast<uint8_t>(byte), "X2"));
    return Join(pairs, "-");
}

std::string CorvaneStringUtils::DecryptByAES(std::string_view input, std::string_view key) {
    std::string cipher;
    for (const std::string& pair : Split(input, '-')) cipher += ReadHexByte(Trim(pair));
    return Aes{KeyOf(key), ConfiguredIv()}.Decrypt(cipher);
}

std::optional<std::string> CorvaneStringUtils::AesEncrypt(std::string_view text, const Aes& cipher) {
    if (text.empty()) return std::nullopt;
    return ToBase64(cipher.Encrypt(text));
}

// An empty text and a failed decryption look the same to the caller, since exceptions derived from
// `std::exception` end here.
std::optional<std::string> CorvaneStringUtils::AesDecrypt(std::string_view text, const Aes& cipher) {
    if (text.empty()) return std::nullopt;
    try {
        return cipher.Decrypt(FromBase64(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace keepsake
