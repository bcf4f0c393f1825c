/*
 * Checks the data tables from single cells up to whole files, in their text and byte forms.
 * `SampleTable` writes rows for a row class from its columns, `Load` sends a file through the
 * asset and event path, and `ShowTable` writes the loaded rows back in the same form, so that a
 * round trip is a comparison of strings. The tests of `Cells` call the parsers and the binary
 * reader directly.
 */
#include <gmock/gmock.h>

#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/foundation/CorvaneBinaryReader.h"
#include "game/data/Cells.h"
#include "game/data/CorvaneDataTableNameList.h"
#include "game/data/DataTableExtension.h"
#include "game/data/TableWriter.h"
#include "game/data/rows/AllRows.h"
#include "tests/framework/TestFramework.h"

namespace keepsake {

namespace {

using namespace std::string_literals;
using testing::HasSubstr;

/// A cell for a field of that type, different for every seed, and written as `Show` would.
template <class T>
std::string SampleCell(const T*, int seed) {
    // Odd seeds give negative numbers and even ones large numbers: 3 becomes -3 and 4 becomes
    // 1200.
    if constexpr (std::same_as<T, int>) return ToString(seed % 2 ? -seed : seed * 300);
    // A quarter is exact in binary, so the number reads back as the same text.
    if constexpr (std::same_as<T, float>) return Format("{0}.25", seed);
    if constexpr (std::same_as<T, bool>) return ToString(seed % 2 == 0);
    if constexpr (std::same_as<T, std::string>) return Format(" é, {0} ", seed);
    return Format("{0}|{1}", seed, -seed);
}

template <class T>
std::string Show(const T& value) {
    return ToString(value);
}

template <class T>
std::string Show(const std::vector<T>& values) {
    return Join(values, "|");
}

// The seed runs on across columns and rows, so swapped columns or rows show up. Each cell is led
// by a tab, which leaves the first cell of the line empty, outside the columns.
template <class Row>
std::string SampleTable() {
    std::string text;
    int seed = 0;
    for (Row row : std::array<Row, 3>{}) {
        for (const TableColumn& column : row.Columns())
            text += '\t' + std::visit([&](auto* field) { return SampleCell(field, ++seed); }, column.field);
        text += '\n';
    }
    return text;
}

template <class Row>
std::string ShowTable(const Table<Row>& table) {
    std::string text;
    for (Row row : table) {
        for (const TableColumn& column : row.Columns())
            text += '\t' + std::visit([](auto* field) { return Show(*field); }, column.field);
        text += '\n';
    }
    return text;
}

struct Tables : testing::Test, TestFramework, Object {
    Tables() { events.Subscribe(this, &Tables::OnFailure); }

    void OnFailure(const LoadDataTableFailureEventArgs& event) { failure = event.errorMessage; }
    /// Why it failed, or nothing.
    std::string Load(std::string_view name, CorvaneLoadType type, const std::string& file) {
        const std::string asset = CorvaneAssetUtility::GetDataTableAsset(name, type);
        assets.Put(asset, file);
        DataTableExtension::LoadDataTable(tables, name, asset);
        Step(2);
        // Hands over the reason and clears it for the next load. An empty result means only that
        // no failure was announced, not that a table was loaded.
        return std::exchange(failure, {});
    }

    std::string failure;
};

TEST_F(Tables, EveryRowClassLoadsTheSameRowsFromTextAndFromBytes) {
    EXPECT_EQ(CorvaneDataTableNameList::DataTableNames().size(), 26u);
    ForEachRowClass([this]<class Row>(Row) {
        SCOPED_TRACE(Row::TableName);
        const std::string name(Row::TableName), text = SampleTable<Row>();
        ASSERT_EQ(Load(name, CorvaneLoadType::Text, "# A comment\n" + text), "");
        // The suffix becomes the table's own name, so both forms of one row class are loaded side
        // by side.
        ASSERT_EQ(Load(name + "_Bytes", CorvaneLoadType::Bytes, TableTextToBytes<Row>(text)), "");
        EXPECT_EQ(ShowTable(tables.GetTable<Row>()), text);
        EXPECT_EQ(ShowTable(tables.GetTable<Row>("Bytes")), text);
    });
}

TEST_F(Tables, TheByteFormIsFixed) {
    // The literal is split because a hex escape takes in every hex digit that follows: the `a`
    // after `\x03` would become part of it. The suffix `s` keeps the zero bytes, at which a plain
    // literal would end.
    const std::string body =
        "\xAC\x02\x03"
        "a\"b"
        "\0\0\x80\x3F"
        "\xFF\xFF\xFF\xFF\x0F"
        "\x02\x01"s;
    // The first cell is dropped, outer quotes go while the inner one stays, and the cell past the
    // last column is ignored. The row is led by its length, 2 + 1 + 3 + 4 + 5 + 1 + 1 = 17, or
    // 0x11.
    EXPECT_EQ(TableTextToBytes<CorvaneSoundInfo>("note\t\"300\"\t\"a\"b\"\t1\t-1\t2\t TRUE \tspare"), "\x11" + body);

    // The length is 19 here, so the two extra bytes belong to the row and are skipped.
    ASSERT_EQ(Load("SoundInfo", CorvaneLoadType::Bytes, "\x13" + body + "??"), "");
    EXPECT_EQ(tables.GetTable<CorvaneSoundInfo>().At(300).Type, -1);
}

TEST_F(Tables, ADamagedOneFailsWholeAndSaysWhy) {
    struct Case {
        CorvaneLoadType type;
        std::string file, reason;
    };
    using enum CorvaneLoadType;
    // The first case has a good first row, which must not survive the failure of the second. In
    // the fifth, the row's length of 3 leaves one byte for the text, and the bytes after the row
    // must not be used to fill it.
    for (const auto& [type, file, reason] :
         {Case{Text, "\t1\t1\t1\t7\n\t2\t1\t1", "Row 2: Column TotalDays: The line ends"},
          Case{Text, "\t", "Row 1: Column Id"}, Case{Text, "\t1\t\t1\t7", "Column Item: '' is not a number"},
          Case{Bytes, "\x7F\x01", "The file ends inside the row"},
          Case{Bytes,
               "\x03\x01\x09"
               "1"
               "spare bytes",
               "Column Item: 9 bytes are needed and 1 are left"},
          Case{Bytes, "\x06\x01\xFF\xFF\xFF\xFF\x0F", "Column Item: 4294967295 bytes are needed"},
          Case{Bytes, "\x06\x80\x80\x80\x80\x80\x01", "Column Id: 7 bit encoded int is invalid."}}) {
        EXPECT_THAT(Load("SignTotalInfo", type, file), HasSubstr(reason));
        EXPECT_TRUE(tables.GetTable<CorvaneSignTotalInfo>().empty());
    }
}

TEST_F(Tables, ANameThatFitsNoRowClassLoadsNothing) {
    for (const char* name : {"", "Sound", "SoundInfo_A_B"})
        EXPECT_EQ(Load(name, CorvaneLoadType::Text, "bad"), "") << name;
    // Needed because `Load` returns the same empty text for a name that was passed over.
    EXPECT_FALSE(tables.FindTable<CorvaneSoundInfo>());
}

template <class T>
std::string Read(std::string_view cell) {
    try {
        T value{};
        ReadCell(cell, value);
        // Only `ParseError` counts as a refusal; any other exception fails the test.
        return Show(value);
    } catch (const ParseError&) {
        return "refused";
    }
}

TEST(Cells, NumbersTakeASpreadsheetsFormsAndNoOthers) {
    EXPECT_EQ(Read<float>(" 1,000.5- "), "-1000.5");
    EXPECT_EQ(Read<float>("+.5"), "0.5");
    for (const char* cell : {"1e3", "-1-", "", ".", ",1", "1.2.3", "1.0,0", "nan"})
        EXPECT_EQ(Read<float>(cell), "refused") << cell;
    // A single whole number is stricter than a float: no point, separator or trailing minus, and
    // nothing above 2147483647.
    for (const char* cell : {"5.0", "1,000", "5-", "2147483648"}) EXPECT_EQ(Read<int>(cell), "refused") << cell;

    // In a list the comma parts the numbers instead of grouping digits, and `5.0` passes as 5.
    // 16777217 is 2^24 + 1, which a float can't hold, so a detour through float would change it.
    EXPECT_EQ(Read<std::vector<int>>("16777217,5.0| 3-"), "16777217|5|-3");
    for (const char* cell : {"5.5", "1,,2", "2147483648"}) EXPECT_EQ(Read<std::vector<int>>(cell), "refused") << cell;
    // Lists of strings keep empty parts and spaces.
    EXPECT_EQ(Read<std::vector<std::string>>("a,| b"), "a|| b");
    EXPECT_EQ(Read<bool>("1"), "refused");
}

TEST(Cells, ACompoundKeepsItsPartsInOrderAsTextAndAsBytes) {
    EXPECT_EQ(ParseVector3("1, 2,3"), Vec3(1, 2, 3));
    EXPECT_THROW(ParseVector4("1,2,3"), ParseError);
    EXPECT_THROW(ParseColor32("0,0,256,0"), ParseError);

    const std::string bytes = "\xFF\0\0\xFF"s + "\0\0\x80\x3F"s + "\0\0\0\x40"s;
    CorvaneBinaryReader reader(bytes);
    // The reads follow the order of the bytes: four for the colour, then four for each part of the
    // vector.
    EXPECT_EQ(reader.ReadColor32(), ParseColor32("255,0,0,255"));
    EXPECT_EQ(reader.ReadVector2(), ParseVector2("1,2"));
}

}  // namespace

}  // namespace keepsake
