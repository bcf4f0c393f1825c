/*
 * Checks encryption, Base64, the wording of times and amounts, vector geometry and saved records.
 * Ciphers are compared with the output of the openssl command, so these two tests need openssl and
 * a POSIX shell. The other expectations are literals. Tests that depend on configuration, the
 * clock or stored settings build a TestFramework first, and the saved-data tests follow values
 * through the store and back.
 */
#include <gmock/gmock.h>

#include "engine/core/Base64.h"
#include "engine/core/Clock.h"
#include "framework/foundation/CorvaneDoubleConvert.h"
#include "framework/foundation/CorvaneMathUtils.h"
#include "framework/foundation/CorvaneStringUtils.h"
#include "framework/foundation/CorvaneTimeUtils.h"
#include "framework/foundation/CorvaneVectorUtils.h"
#include "framework/foundation/saved/CorvaneDataDictionary.h"
#include "framework/foundation/saved/CorvaneGamePlayerData.h"
#include "framework/foundation/saved/CorvanePlayerPrefsExtension.h"
#include "framework/foundation/saved/Data.h"
#include "tests/framework/TestFramework.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = CorvaneStringUtils;

// Runs a shell command and returns what it prints, binary included, up to 4096 bytes. In a
// pipeline the status checked is that of the last command, here openssl.
std::string OutputOf(const std::string& command) {
    std::string output(4096, '\0');
    FILE* pipe = popen(command.c_str(), "r");
    // fread fills the buffer before resize cuts it to the number of bytes read, so zero bytes
    // inside the output survive.
    output.resize(fread(output.data(), 1, output.size(), pipe));
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

std::string Hex(std::string_view bytes) {
    std::string hex;
    // The cast keeps a byte above 7F from being widened as a negative number where char is signed.
    for (const char byte : bytes) hex += ToString(static_cast<uint8_t>(byte), "X2");
    return hex;
}

TEST(StringUtils, TheCipherAgreesWithTheOpensslCommand) {
    TestFramework test;
    // The cipher is AES-256 in CBC mode, so the key has 32 bytes and the vector 16, one block. The
    // plain text has multi-byte characters, so its length in bytes differs from its length in
    // characters.
    const std::string key = "0123456789abcdefghijklmnopqrstuv", iv = "sixteen byte iv!", plain = "Grüße aus 東京";
    // EncryptByAES and DecryptByAES take their vector from here, while AesEncrypt and AesDecrypt
    // are handed theirs.
    test.config.CustomDic["AesIv"].StrValue = iv;
    const std::string cipher =
        OutputOf(Format("printf %s '{0}' | openssl enc -aes-256-cbc -K {1} -iv {2}", plain, Hex(key), Hex(iv)));

    // Bytes of the key past the 32nd are ignored, which is why the bare key decrypts this below.
    const std::string pairs = Texts::EncryptByAES(plain, key + " and a tail that does not count");
    // The result is a list of hex pairs joined by dashes, so the dashes go before it is compared.
    EXPECT_EQ(ReplaceAll(pairs, "-", ""), Hex(cipher));
    EXPECT_EQ(Texts::DecryptByAES(pairs, key), plain);
    EXPECT_EQ(Texts::AesEncrypt(plain, {key, iv}), ToBase64(cipher));
    EXPECT_EQ(Texts::AesDecrypt(ToBase64(cipher), {key, iv}), plain);

    // A short key and a pair that is no hex number both throw.
    EXPECT_ANY_THROW(Texts::EncryptByAES(plain, "short"));
    EXPECT_ANY_THROW(Texts::DecryptByAES("0A-GG", key));
    // "AAAA" is sound Base64 for three bytes, less than one cipher block. This call reports that
    // with an empty result, not an exception.
    EXPECT_FALSE(Texts::AesDecrypt("AAAA", {key, iv}));
}

TEST(StringUtils, TheCipherNeedsNoConfiguration) {
    const std::string key = "0123456789abcdefghijklmnopqrstuv", plain = "Grüße";
    const std::string cipher = OutputOf(
        Format("printf %s '{0}' | openssl enc -aes-256-cbc -K {1} -iv {2}", plain, Hex(key), Hex("q31Hivrex-784392")));
    // With no framework, and with one whose vector is empty, the same built-in vector must be
    // used. Otherwise text encrypted in one state could not be read in the other.
    for (const bool withConfiguration : {false, true}) {
        // Declared inside the loop, so the framework of one pass is gone before the next.
        std::optional<TestFramework> test;
        if (withConfiguration) test.emplace();  // One whose "AesIv" is empty.
        const std::string pairs = Texts::EncryptByAES(plain, key);
        EXPECT_EQ(ReplaceAll(pairs, "-", ""), Hex(cipher)) << withConfiguration;
        EXPECT_EQ(Texts::DecryptByAES(pairs, key), plain) << withConfiguration;
    }
}

TEST(StringUtils, Base64ReadsTextInItsEncodingAndRefusesAnythingElse) {
    using enum Texts::Encoding;
    // Lengths 0 to 3 cover each kind of Base64 padding, and the emoji needs two units in UTF-16.
    for (const char* text : {"", "a", "ab", "abc", "Grüße aus 東京 🎁"}) {
        EXPECT_EQ(Texts::Base64Decode(Texts::Base64Encode(text)), text);
        EXPECT_EQ(Texts::Base64Decode(Utf16, Texts::Base64Encode(Utf16, text)), text);
    }
    struct Case {
        Texts::Encoding encoding;
        std::string text, base64;
    };
    // UTF-16 is written low byte first and without a byte order mark: "é" is E9 00, and the emoji
    // is 3C D8 81 DF.
    for (const auto& [encoding, text, base64] : std::vector<Case>{
             {Utf8, "é🎁", "w6nwn46B"},
             {Utf16, "é🎁", "6QA82IHf"},
         }) {
        EXPECT_EQ(Texts::Base64Encode(encoding, text), base64) << text;
        EXPECT_EQ(Texts::Base64Decode(encoding, base64), text) << base64;
    }

    // Bytes that are no text in the encoding come back as they were given.
    EXPECT_EQ(Texts::Base64Encode("\xFF\xFE花"), "\xFF\xFE花");
    EXPECT_EQ(Texts::Base64Encode(Utf16, "\xC3"), "\xC3");
    for (const auto& [encoding, base64] : std::vector<std::pair<Texts::Encoding, std::string>>{
             {Utf8, ToBase64("\xFF\xFE")},
             {Utf8, ToBase64("\xED\xA0\x80")},                             // A surrogate written as UTF-8.
             {Utf16, ToBase64("a")},                                       // Half a unit.
             {Utf16, ToBase64("\x3D\xD8")},                                // A high surrogate alone.
             {Utf16, ToBase64(std::string{'\x00', '\xDC', 'a', '\x00'})},  // A low surrogate first.
         })
        EXPECT_EQ(Texts::Base64Decode(encoding, base64), base64);

    // Text that is not Base64 throws, unlike sound Base64 whose bytes are no text. "A===" has the
    // right length, but one symbol carries 6 bits, too few for a byte.
    for (const char* text : {"A", "AAA", "A===", "A=AA", "!!!!", "===="}) {
        EXPECT_THROW(Texts::Base64Decode(text), ParseError) << text;
        EXPECT_THROW(Texts::Base64Decode(Utf16, text), ParseError) << text;
    }
    // Sound Base64 again, but its three zero bytes are no compressed data.
    EXPECT_THROW(Texts::DecompressString("AAAA"), ParseError);
}

TEST(StringUtils, TellsTimeLeftSizesAndNames) {
    TestFramework test;
    Clock::SetVirtualUtc({2025, 3, 10, 4});  // A Monday's noon on the framework's clock.
    CorvaneTimeUtils::CheckNowTime();
    // The week ends at midnight before the next Monday, 6 days and 12 hours away. Without days
    // that is 6 * 24 + 12 = 156 hours.
    EXPECT_EQ(Texts::GetSurplusTime(Texts::Period::Week), "6天 12:00:00");
    EXPECT_EQ(Texts::GetSurplusTime(Texts::Period::Week, false), "156:00:00");
    // From noon on the 10th to the start of 1 April.
    EXPECT_EQ(Texts::GetSurplusTime(Texts::Period::Month), "21天 12:00:00");
    // The lowest possible value must give an empty text and not overflow.
    EXPECT_EQ(Texts::GetSurplusTime(INT64_MIN), "");
    EXPECT_EQ(Texts::GetLengthString(1023), "1023 B");
    EXPECT_EQ(Texts::GetLengthString(1 << 20), "1.00 MB");
    // The minus sign counts, and the digits are joined across the letter between them.
    EXPECT_EQ(Texts::GetNumbers("lv-12a3"), -123);
    EXPECT_TRUE(Texts::IsLegalName("小明7a"));
    for (const char* name : {"", "a b", "a_b", "a\n"}) EXPECT_FALSE(Texts::IsLegalName(name)) << name;
}

TEST(NumberUnits, ShortenAmountsAndReadThemBack) {
    using Units = CorvaneMathUtils;
    const auto shortened = CorvaneDoubleConvert::ToMString;
    // ToMString rounds, so 9999 becomes "10K", and leaves a negative amount unshortened. ToFormat
    // with true cuts 1,999,999 down to "1M". The two-letter units begin with AA at 1e30 and move
    // one letter with each factor of 1000, so 26 steps later, at 1e108, comes BA. GetFormattedData
    // cuts instead of rounding and writes its letters in lower case.
    for (const auto& [actual, expected] : std::vector<std::pair<std::string, std::string>>{
             {shortened(999), "999"},
             {shortened(9999), "10K"},
             {shortened(1e28), "10S"},
             {shortened(1e30), "1AA"},
             {shortened(1e108), "1BA"},
             {shortened(-5000), "-5,000"},
             {CorvaneDoubleConvert::ToFormat(1'999'999, 4, true), "1M"},
             {CorvaneDoubleConvert::ToFormat(1'234'567, 4, false, 3), "1,235K"},
             {Units::GetFormattedData(1234567.0, 1), "1M"},
             {Units::GetFormattedData(1234567.0), "1,234K"},
             {Units::GetFormattedData("1e+30", 1), "1aa"},
             {Units::ScientificNotation(1.5e20), "15" + std::string(19, '0')},
             {Units::DoubleToUnit(1234, 2), "1.23K"},
             {Units::DoubleToUnit(2000, 2), "2K"},
             {Units::DoubleToUnit(12.5f, 2), "12.50"},
             {Units::DoubleToUnit(1234, 4), "1234"},
             {Units::CentToDollarString(150), "1.5"}})
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(Units::UnitToDouble("1.5K"), 1500);
    // An unknown unit gives NaN, which equals nothing, itself included, hence isnan.
    EXPECT_TRUE(std::isnan(Units::ScientificNotation("1.5Q")));
}

TEST(VectorUtils, FindsNearestPointsMeetingsAndOverlaps) {
    using Vectors = CorvaneVectorUtils;
    // The point lies past the far end, so the nearest point is that end, at x 10. The offset runs
    // from the point to it: 10 - 12 = -2.
    const auto past = Vectors::PointToSegment({12, 0, 0}, Vec3(0), {10, 0, 0});
    EXPECT_EQ(past.offset, Vec3(-2, 0, 0));
    EXPECT_EQ(past.side, 1);
    // The plane is y = 2, and its normal need not have length 1. From y 5 the line falls by 1 for
    // each 1 in x, so it arrives after 3, at x 4.
    EXPECT_EQ(Vectors::LineOnPlane({1, 5, 0}, {1, -1, 0}, {9, 2, 9}, {0, 3, 0}), Vec3(4, 2, 0));
    EXPECT_FALSE(Vectors::LineOnPlane({1, 5, 0}, {1, 0, 0}, {0, 1, 0}));
    // A faster target coming head on can be met on its way here, or caught by running ahead of it.
    EXPECT_THAT(Vectors::PredictionIntercept({6, 0, 0}, Vec3(0), {-2, 0, 0}, 1),
                ElementsAre(Vec3(2, 0, 0), Vec3(-6, 0, 0)));
    // The target moves away at twice the chaser's speed, so there is no meeting point.
    EXPECT_THAT(Vectors::PredictionIntercept({6, 0, 0}, Vec3(0), {2, 0, 0}, 1), IsEmpty());
    // The tangent points of the unit circle seen from (2, 0) lie at x 0.5 and y ±0.866, and "left"
    // is the lower one.
    EXPECT_NEAR(Vectors::TangencyPoint(1, {2, 0})->left.y, -0.866, 0.001);
    // The rectangle is centred on the origin, so its nearest corner is (2, 1). That is 0.6 away on
    // each axis, about 0.85 in all, which lies between the two radii.
    EXPECT_TRUE(Vectors::CircleAndRectOverlap({4, 2}, {2.6, 1.6}, 1));
    EXPECT_FALSE(Vectors::CircleAndRectOverlap({4, 2}, {2.6, 1.6}, 0.5f));
}

// The smallest useful record: one number, listed under its own name.
struct Tally : Data<Tally> {
    int count = 0;
    std::string Name() const override { return "Tally"; }
    void Fields(JsonFields& json) { json("count", count); }
};

TEST(SavedData, ARecordIsSavedOnPauseButNotAfterAReset) {
    TestFramework test;
    test.Add<CorvaneGamePlayerData>();
    const auto first = Tally::Instance();
    first->count = 3;
    // The pause writes the 3 without any call to Save.
    test.stage.SetPaused(true);
    first->count = 4;
    Tally::Reset();
    // The old record is still held here but has been dropped by Reset, so its Save must not
    // overwrite the stored 3 with 4.
    first->Save();
    EXPECT_EQ(Tally::Instance()->count, 3);
    EXPECT_EQ(DataManager::Instance().datas.size(), 1u);
}

TEST(SavedData, ListsAndRowsSurviveTheStore) {
    TestFramework test;
    using Lists = CorvanePlayerPrefsExtension;
    // A key that was not set yet gives the default 7, repeated twice.
    EXPECT_THAT(Lists::GetIntArray("k", 7, 2), ElementsAre(7, 7));
    // Setting an empty list returns false yet is stored, so the next read is empty and no longer
    // falls back to the default.
    EXPECT_FALSE(Lists::SetIntArray("k", {}));
    EXPECT_THAT(Lists::GetIntArray("k", 7, 2), IsEmpty());
    Lists::SetStringArray("k", {"a", "", "b"});
    EXPECT_THAT(Lists::GetStringArray("k"), ElementsAre("a", "", "b"));

    // The null row is skipped, and of the two rows with id 2 the later one wins. Once row 1 is
    // removed, that is all there is to save.
    test.settings.SetString("Rows", R"([{"mId":2},null,{"mId":1},{"mId":2,"IsAcquire":true}])");
    CorvaneDataDictionary<int, CorvaneDataBase<int>> rows("Rows");
    rows.Remove(rows.Item(1));
    rows.SaveData();
    EXPECT_EQ(test.settings.GetString("Rows"), R"([{"mId":2,"IsAcquire":true}])");
}

struct CountedRow : CorvaneDataBase<int> {
    // Shared by all rows, so it also hears from the copies the dictionary holds, and it must be
    // emptied before each pass.
    static inline std::vector<int> cleared;
    void Clear() override { cleared.push_back(Id); }
};

TEST(SavedData, CleaningRecyclesEachRowOnlyWhenAsked) {
    TestFramework test;
    CorvaneDataDictionary<int, CountedRow> rows;
    for (const bool isRecycle : {false, true}) {
        CountedRow::cleared.clear();
        // The ids are out of numeric order, so the check below shows that rows are cleared in the
        // order they were added.
        for (const int id : {3, 1}) {
            CountedRow row;
            row.Id = id;
            rows.Add(row);
        }
        rows.CleanAlData(isRecycle);
        EXPECT_EQ(rows.Count(), 0);
        EXPECT_FALSE(rows.ContainsKey(3));
        EXPECT_EQ(CountedRow::cleared, (isRecycle ? std::vector{3, 1} : std::vector<int>{}));
    }
}

}  // namespace
}  // namespace keepsake
