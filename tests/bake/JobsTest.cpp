/*
 * Checks that a job runs only if its result is not cached yet, and that an output folder ends up
 * with just the files asked for. The fixture's products raise one shared counter whenever they
 * run, so a test can tell jobs run from files written, which is what Bake returns.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "bake/core/BakeError.h"
#include "bake/core/OutputFolder.h"
#include "tests/support/TestStage.h"

namespace keepsake::bake {
namespace {

class BakeJobs : public testing::Test {
protected:
    // The word is part of the key, so two products of the same word are one job.
    Product Word(const std::string& word) {
        return Product(word, JobKey("word", 1).Add(word), [this, word] {
            ++runs;
            // Gives other threads a chance to ask for the same job while it is still running.
            std::this_thread::yield();
            return word;
        });
    }

    Product Joined(std::vector<Product> words) {
        return Product("joined", JobKey("join", 1), std::move(words), [this](const std::vector<std::string>& inputs) {
            ++runs;
            return inputs.at(0) + inputs.at(1);
        });
    }

    size_t Bake(const std::map<std::string, Product>& files, const std::string& out = "out") {
        return OutputFolder(folder / out).Update(files, cache);
    }

    // Must stay ahead of the cache, whose path is built from it: members are initialised in the
    // order of declaration.
    TempFolder folder;
    JobCache cache{folder / "cache"};
    std::atomic<int> runs = 0;
};

TEST_F(BakeJobs, KeysTellApartWhereOneInputEndsAndWhichVersionMadeIt) {
    const auto key = [](int version, const char* a, const char* b) {
        return JobKey("b", version).Add(a).Add(b).Text();
    };
    EXPECT_EQ(key(1, "ab", "c"), key(1, "ab", "c"));
    EXPECT_NE(key(1, "ab", "c"), key(1, "a", "bc"));
    EXPECT_NE(key(1, "ab", "c"), key(2, "ab", "c"));
}

TEST_F(BakeJobs, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    EXPECT_EQ(Bake({{"a/one", Joined({Word("x"), Word("y")})}, {"two", Word("y")}, {"old", Word("o")}}), 3u);
    // Three words and one join; "y" is used twice but made once.
    EXPECT_EQ(runs.exchange(0), 4);

    const std::map<std::string, Product> changed = {{"a/one", Joined({Word("z"), Word("y")})}, {"two", Word("y")}};
    EXPECT_EQ(Bake(changed), 1u);
    // Only "z" and the join that takes it are new, since "y" comes from the cache.
    EXPECT_EQ(runs.exchange(0), 2);
    EXPECT_EQ(ReadFile(folder / "out/a/one"), "zy");
    EXPECT_EQ(ReadFile(folder / "out/old"), std::nullopt);
    EXPECT_EQ(Bake(changed), 0u);

    // "y" stays as an input of the product kept, so both files below can be restored without a
    // run, while "x" is dropped.
    cache.KeepOnly({changed.at("a/one")});
    EXPECT_FALSE(cache.Has(Word("x")));
    std::filesystem::remove(folder / "out/two");
    WriteFile(folder / "out/a/one", "damaged");
    EXPECT_EQ(Bake(changed), 2u);
    EXPECT_EQ(runs, 0);
}

TEST_F(BakeJobs, BakesThatShareACacheDoEachJobOnce) {
    constexpr int Count = 40;
    std::map<std::string, Product> files;
    for (int i = 0; i < Count; ++i) files.emplace(std::to_string(i), Joined({Word(std::to_string(i)), Word("!")}));
    {
        // The threads join where this block ends, so the counter and the files are read after all
        // three bakes.
        std::vector<std::jthread> bakes;
        for (const char* out : {"a", "b", "c"}) bakes.emplace_back([&, out] { Bake(files, out); });
    }
    // 40 numbers, 40 joins and one shared "!" make 81 runs, however many bakes ask for them.
    EXPECT_EQ(runs, 2 * Count + 1);
    for (const char* out : {"a", "b", "c"}) EXPECT_EQ(ReadFile(folder / out / "17"), "17!");
}

TEST_F(BakeJobs, AFailedJobIsNamedAndLeavesTheOutputAsItWas) {
    Bake({{"file", Word("old")}});
    const Product broken("clip", JobKey("clip", 1), []() -> std::string { throw std::runtime_error("no encoder"); });
    const std::map<std::string, Product> files = {{"file", Word("new")}, {"other", Joined({Word("x"), broken})}};
    EXPECT_THAT([&] { Bake(files); }, testing::ThrowsMessage<BakeError>(testing::StrEq("clip: no encoder")));
    // The new word could be made, yet it is not written, because another file of the same bake
    // failed.
    EXPECT_EQ(ReadFile(folder / "out/file"), "old");
    EXPECT_FALSE(cache.Has(broken));
}

}  // namespace
}  // namespace keepsake::bake
