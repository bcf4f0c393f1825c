/*
 * Checks the key-value store that keeps its data as one JSON text in the settings. The first test
 * reads and writes through the store and compares the saved text; the second puts damaged text in
 * the settings before the store is first used.
 */
#include <gtest/gtest.h>

#include "framework/foundation/CorvaneDictionaryData.h"
#include "tests/framework/TestFramework.h"

namespace keepsake {

namespace {

using Store = CorvaneDictionaryData;

TEST(DictionaryData, SavesEveryWriteAndEveryDefaultInOrder) {
    TestFramework run;
    Store& store = Store::Instance();
    EXPECT_EQ(store.GetInt("n", 5), 5);
    // The first read stored its default 5, so the new default 7 has no effect.
    EXPECT_EQ(store.GetInt("n", 7), 5);
    // With `true` the number is added to the stored one: 5 + 3 = 8.
    store.SetValue("n", 3, true);
    store.SetValue("flag", true);
    store.SetValue("a", "text");
    EXPECT_THROW(store.GetInt("a"), ParseError);
    // Adding an existing key throws and leaves its value at 8.
    EXPECT_ANY_THROW(store.AddData({"n", "again"}));
    store.SaveData();

    EXPECT_EQ(run.settings.GetString(Store::SaveDataKey),
              R"({"mList":[{"mKey":"n","mValue":"8"},{"mKey":"flag","mValue":"1"},{"mKey":"a","mValue":"text"}]})");
}

TEST(DictionaryData, ADamagedSaveIsLoggedAndRepairedByTheNextWrite) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"mList":[{"mKey":"k","mValue":"first"},{"mKey":"k","mValue":"second"}]})", "first"},
        {R"({"mList":[{"mKey")", "none"},
        {R"({"mList":3})", "none"}};
    for (const auto& [saved, value] : cases) {
        TestFramework run;
        run.settings.SetString(Store::SaveDataKey, saved);
        // Of two entries with the same key the first is kept. Text that cannot be loaded leaves
        // the store empty, so the default is returned.
        EXPECT_EQ(Store::Instance().GetValue("k", "none"), value);
        EXPECT_EQ(run.log.TakeProblems().size(), 1u) << saved;
        Store::Instance().SetValue("k", "new");
        EXPECT_EQ(run.settings.GetString(Store::SaveDataKey), R"({"mList":[{"mKey":"k","mValue":"new"}]})");
    }
}

}  // namespace

}  // namespace keepsake
