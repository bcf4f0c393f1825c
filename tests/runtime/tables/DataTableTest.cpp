/*
 * Loads small tables from text and from length-prefixed binary assets, and checks that both give
 * the same rows, or none at all after a fault. Each load passes the fixture as user data and runs
 * one frame, after which the outcome stands in a recorder as a success or a failure event.
 */
#include <gmock/gmock.h>

#include "engine/core/Parse.h"
#include "tests/runtime/TestRuntime.h"

namespace keepsake {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

/// In either encoding, a digit for the id and then the name.
struct Fruit {
    int Id = 0;
    std::string Name;

    void ParseDataRow(std::string_view source, TableEncoding) {
        Id = Parse<int>(source.substr(0, 1));
        Name = source.substr(1);
    }
};

struct DataTables : testing::Test, TestRuntime {
    Table<Fruit>& Load(const std::string& assetName) {
        Table<Fruit>& table = tables.CreateTable<Fruit>();
        tables.ReadData(table, assetName, this);
        Step();
        return table;
    }

    EventRecorder<LoadDataTableSuccessEventArgs> loaded;
    EventRecorder<LoadDataTableFailureEventArgs> failed;
};

TEST_F(DataTables, BothEncodingsGiveTheRowsInFileOrder) {
    const std::string longName(299, 'x');
    // The byte order mark, the comment and the blank line give no row, and a lone \r ends one.
    assets.Put("Fruit.txt", "\xEF\xBB\xBF# comment\r\n3pear\r\n\n1fig\r2" + longName);
    // Lengths come in groups of 7 bits, lowest first: AC 02 is 44 + 2 * 128 = 300, the id digit
    // and 299 letters.
    assets.Put("Fruit.bytes", "\x05"s + "3pear" + "\x04" + "1fig" + "\xAC\x02" + "2" + longName);
    for (const char* assetName : {"Fruit.txt", "Fruit.bytes"}) {
        const Table<Fruit>& table = Load(assetName);
        ASSERT_EQ(table.size(), 3u) << assetName;
        EXPECT_EQ(table.Rows()[0].Name, "pear");
        EXPECT_EQ(table.At(2).Name, longName);
        // Ids 1 and 2 both match, and the first in file order wins.
        EXPECT_EQ(table.Find([](const Fruit& fruit) { return fruit.Id < 3; }), tables.FindRow<Fruit>(1));
        EXPECT_EQ(table.Find(4), nullptr);
        EXPECT_EQ(loaded.heard.back().assetName, assetName);
        EXPECT_TRUE(UserDataIs<DataTables*>(loaded.heard.back().userData, this));
    }
    EXPECT_EQ(tables.FindTable<Fruit>("Extra"), nullptr);
}

TEST_F(DataTables, AnyFaultFailsTheWholeTable) {
    struct Case {
        std::string assetName, file, message;
    };
    // The third case promises nine bytes where two are left, the fourth has a length with all 32
    // bits set, and the fifth runs on to a sixth length byte.
    for (const auto& [assetName, file, message] : {
             Case{"a.txt", "1fig\nplum", "Row 2"},
             Case{"a.txt", "1fig\n1plum", "Id 1 is repeated"},
             Case{"a.bytes", "\x02"s + "1a" + "\x09" + "2b", "ends inside"},
             Case{"a.bytes", "\xFF\xFF\xFF\xFF\x0F", "ends inside"},
             Case{"a.bytes", "\x80\x80\x80\x80\x80\x01", "7 bit encoded int is invalid."},
             Case{"missing.txt", "", "no such asset"},
         }) {
        if (!file.empty()) assets.Put(assetName, file);
        failed.heard.clear();
        // Some of these files begin with a sound row, which must not remain either.
        EXPECT_TRUE(Load(assetName).empty()) << message;
        EXPECT_THAT(failed.heard.at(0).errorMessage, HasSubstr(message));
    }
    EXPECT_TRUE(loaded.heard.empty());
}

}  // namespace
}  // namespace keepsake
