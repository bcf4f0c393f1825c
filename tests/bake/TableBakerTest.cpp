/*
 * Spoils a temporary copy of the game's tables and boards and checks that BakeTables blames the
 * right place for the right reason. SetCell edits one cell on disk, and Errors bakes the folder
 * from scratch and gives what was reported. Faults that the baker throws instead pass through
 * Errors to the test. The last test bakes the tables unspoilt and compares their two encodings.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/core/BakePlan.h"
#include "bake/core/FileIo.h"
#include "bake/tables/TableBaker.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/data/rows/AllRows.h"
#include "runtime/tables/Table.h"
#include "tests/support/TestStage.h"

namespace keepsake::bake {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A copy of the game's tables and boards to spoil.
class TableBakerTest : public testing::Test {
protected:
    TableBakerTest() {
        // The originals are reached by a relative path, so the tests must run from the folder that
        // holds content. Later writes go to the copy.
        for (const char* folder : {"tables", "levels"})
            std::filesystem::copy(std::filesystem::path("content") / folder, _content / folder);
    }

    std::vector<std::string> Errors() const {
        // A new plan for each call keeps the faults of an earlier bake out of the list.
        BakePlan plan(_content.Get());
        BakeTables(plan);
        return plan.Errors();
    }

    /// Sets one cell, and gives its line number.
    int SetCell(const std::string& file, const std::string& id, const std::string& column, const std::string& value) {
        std::vector<std::string> lines = Split(ReadWhole(_content / file), '\n');
        // Gives the index of the first line with this start, or the number of lines if there is
        // none, in which case lines.at throws.
        const auto lineOf = [&](const std::string& start) {
            return std::ranges::find_if(lines, [&](auto& line) { return line.starts_with(start); }) - lines.begin();
        };
        // The heading line starts with # and a row with an empty cell, so a column has the same
        // index in both. The tab after the id keeps a search for 1 from stopping at 10 or 101.
        const std::vector<std::string> columns = Split(lines.at(lineOf("#\tId\t")), '\t');
        const auto row = lineOf("\t" + id + "\t");
        std::vector<std::string> cells = Split(lines.at(row), '\t');
        // A column name that is not in the heading gives an index past its end, so a misspelt name
        // normally throws here.
        cells.at(std::ranges::find(columns, column) - columns.begin()) = value;
        lines[row] = Join(cells, "\t");
        WriteWhole(_content / file, Join(lines, "\n"));
        // The index counts from 0 and the line numbers in faults from 1.
        return static_cast<int>(row) + 1;
    }

    TempFolder _content;
};

TEST_F(TableBakerTest, BlamesTheRowThatBreaksARule) {
    struct Case {
        std::string table, id, column, value, reason;
    };
    // Each case changes one cell of a table that is otherwise in order, and names the start or a
    // part of the fault expected for that row. Many rules span rows or files: repeating id 1 in
    // row 2 blames the later row, and level 61 fails for want of a board. In "$0,99" the unit
    // comes off, and the comma is what keeps the rest from being a number.
    const Case cases[] = {
        {"SignInfo", "2", "Number", "", "Column Number"},
        {"SignInfo", "2", "Id", "1", "the id is repeated"},
        {"SignInfo", "2", "Number", "1,2", "there must be one count for each reward kind"},
        {"GirlsInfo", "112", "Value", "100,100,300", "Value must be three rising thresholds"},
        {"GirlsInfo", "112", "NormalPictures", "1011", "media id 1011"},
        {"GirlsInfo", "211", "Unlock", "4", "a character's first grade must have Unlock 1"},
        {"GirlsInfo", "121", "Unlock", "40", "it opens at player level 40"},
        {"GirlsInfo", "453", "Value", "1,2,99999", "the last threshold is out of reach"},
        {"GirlsInfo", "453", "Level", "61", "there is no board for level 61"},
        {"GiftInfo", "9", "From", "5", "nothing gives this gift"},
        {"GiftvalueInfo", "102", "Value", "1", "a gift's Value must rise"},
        {"ShopInfo", "27", "RewardType", "4", "no gift can be given here"},
        {"ShopInfo", "27", "LocalPrice", "$0,99", "LocalPrice, less its unit, must be a number"},
        {"ShopInfo", "31", "RewardNum", "1", "gem products must ascend"},
        {"SignTotalInfo", "1", "Number", "25,40", "gift 25 is given here, but its From is 4"},
        {"TreasureBoxInfo", "105", "Item", "1", "Item does not fit Type"},
        {"BankInfo", "1", "GetMin", "999", "it must hold that"},
        {"AdWeeklyRewardInfo", "6", "Item", "1,6", "a coupon can only"},
        {"UIFormInfo", "1051", "UIGroupName", "Third", "group Third"},
        {"UIFormInfo", "1051", "AssetName", "LostView", "there is no layout LostView"},
        {"SoundInfo", "0", "AssetName", "Hush", "there is no asset Sounds/Hush.ogg"},
        {"ShopInfo", "2", "ShopText", "Shop/Lost", "there is no text key Shop/Lost"},
    };
    for (const auto& [table, id, column, value, reason] : cases) {
        const std::string file = "tables/" + table + ".txt";
        // The untouched text is kept and written back after the check, so that the next case
        // starts from good tables.
        const std::string sound = ReadWhole(_content / file);
        const int line = SetCell(file, id, column, value);
        // One changed cell can break more than one rule, so the expected fault need only be among
        // those reported. It must carry the line that SetCell changed.
        EXPECT_THAT(Errors(), Contains(HasSubstr(fmt::format("{}:{}: {}", file, line, reason))));
        WriteWhole(_content / file, sound);
    }
}

TEST_F(TableBakerTest, RefusesWeightsThatDifferFromTheOddsShown) {
    // The weight of one row alters the share of its reward kind in the whole chest, so the fault
    // names the chest and the odds and no line.
    SetCell("tables/TreasureBoxInfo.txt", "101", "Probability", "1");
    EXPECT_THAT(Errors(), Contains(HasSubstr("chest 1 must give reward kind 1 in 70% of draws")));
}

TEST_F(TableBakerTest, RefusesAFirstBoardThatHidesTheTutorialsTiles) {
    // Blank lines part the layers. The first holds three rows of six, 18 tiles, so tile 19 lies in
    // the second layer, beneath the third.
    WriteWhole(_content / "levels/Level_1.txt", "kinds 3\nXXXXXX\nXXXXXX\nXXXXXX\n\nXXX\n\nXXX\n");
    // This fault is thrown and not reported, so it ends the bake and is caught here.
    EXPECT_THAT([&] { Errors(); }, testing::ThrowsMessage<BakeError>(HasSubstr("tile 19, which is covered")));
}

TEST_F(TableBakerTest, WritesTheSameRowsInBothEncodings) {
    BakePlan plan(_content.Get());
    BakeTables(plan);
    const auto asset = [&](const std::string& path) {
        return plan.Groups().at(BakePlan::BaseGroup).assets.at(BakePlan::AssetRoot + path).MakeNow();
    };
    // The row passed in serves only to give its type, from which come the table name and the
    // parser. A row class added to the list is therefore tested without a change here.
    ForEachRowClass([&]<class Row>(const Row&) {
        Table<Row> text;
        Table<Row> bytes;
        text.Parse(asset(fmt::format("DataTables/Txt/{}.txt", Row::TableName)), TableEncoding::Text);
        bytes.Parse(asset(fmt::format("DataTables/Bytes/{}.bytes", Row::TableName)), TableEncoding::Bytes);
        // Rows are matched by Id and in order, and a table with rows left over also fails.
        EXPECT_TRUE(std::ranges::equal(text, bytes, {}, &Row::Id, &Row::Id)) << Row::TableName;
    });
}

}  // namespace
}  // namespace keepsake::bake
