#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/foundation/Aes.h"
#include "framework/foundation/CorvaneString.h"

namespace keepsake {

/// Texts for time left and sizes, checks of names and versions, and text in Base64, compressed or encrypted. It has the
/// duration texts of `CorvaneString` too. Bad input throws, unless an operation says otherwise.
class CorvaneStringUtils : public CorvaneString {
public:
    enum class Period { Day = 1, Week = 2, Month = 3 };
    /// The bytes that stand for a text. UTF-16 is little-endian, as on the phone.
    enum class Encoding { Utf8, Utf16 };

    template <class T>
    static std::vector<T> GetArray(std::string_view text, char separator = '|') {
        return ToArray<T>(text, separator);
    }
    template <class T>
    static OrderedMap<T, int> GetDictionary(std::string_view text, char separator = '|') {
        return ToDictionary<T>(text, separator);
    }
    template <class Key, class Value>
    static std::vector<std::pair<Key, Value>> GetKeyValArray(std::string_view text) {
        return ToKeyValArray<Key, Value>(text);
    }
    template <class Key, class Value>
    static std::optional<std::pair<Key, Value>> TryGetKeyVal(std::string_view item) {
        if (Split(item, '|').size() == 2) return CorvaneString::TryGetKeyVal<Key, Value>(item);
        Log::Error("CorvaneStringUtils.GetArray.keyValue.count is error");
        return std::nullopt;
    }
    static std::string Wrap(std::string_view text) { return CorvaneStringExt::ToWrap(text); }
    static std::string SpecialCharacters(std::string_view text) { return CorvaneStringExt::ToBlank(Wrap(text)); }

    /// The digits and minus signs of a name, read as one number: "lv-12a3" gives -123.
    static int GetNumbers(std::string_view name);

    /// Until the end of the day, of Sunday or of the month, on the framework's clock.
    static std::string GetSurplusTime(Period period, bool showDay = true);
    /// Empty once the moment has come.
    static std::string GetSurplusTime(int64_t endMillis, bool showDay = true);
    /// "1023 B", "1.00 KB" and so on.
    static std::string GetLengthString(int64_t length);

    /// Whether the first is at least the second as a text, so "1.10" is below "1.9".
    static bool CompareVersion(std::string_view first, std::string_view second) { return first >= second; }
    /// Only Chinese characters, ASCII letters and digits, and at least one.
    static bool IsLegalName(std::string_view input);

    /// The text's bytes in that encoding, as Base64. A text that is not UTF-8 comes back as it is.
    static std::string Base64Encode(std::string_view input) { return Base64Encode(Encoding::Utf8, input); }
    static std::string Base64Encode(Encoding encodeType, std::string_view input);
    /// Throws `ParseError` for a text that is not Base64; bytes that do not read in that encoding give the input back.
    static std::string Base64Decode(std::string_view input) { return Base64Decode(Encoding::Utf8, input); }
    static std::string Base64Decode(Encoding encodeType, std::string_view input);
    /// Base64 of gzip.
    static std::string CompressString(std::string_view text);
    static std::string DecompressString(std::string_view text);

    /// As hexadecimal pairs joined by '-'. The key is the first 32 characters of `key`, and the initialisation vector
    /// the configuration's "AesIv", or the game's own when there is none.
    static std::string EncryptByAES(std::string_view input, std::string_view key);
    static std::string DecryptByAES(std::string_view input, std::string_view key);
    /// As Base64. Both give none for an empty text, and decrypting also for any failure.
    static std::optional<std::string> AesEncrypt(std::string_view text, const Aes& cipher);
    static std::optional<std::string> AesDecrypt(std::string_view text, const Aes& cipher);
};

}  // namespace keepsake
