/*
 * Feeds small dictionaries to the localization component and looks at the strings, labels and
 * failure events that come out. Switch clears the old strings and asks for an asset, whose text
 * goes through PairsHelper into AddRawString, and a Step lets the load finish. Two switches
 * without a Step between them show what becomes of a load that is overtaken.
 */
#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/text/Label.h"
#include "runtime/localization/LocalizationHelper.h"
#include "tests/runtime/TestRuntime.h"

namespace keepsake {
namespace {

/// Reads "key=text;key=text".
struct PairsHelper : LocalizationHelper {
    bool ParseData(LocalizationComponent& localization, std::string_view dictionary) override {
        // Stops at the first pair that is refused and reports failure, but the pairs before it
        // stay added. A pair without "=" makes at(1) throw.
        return std::ranges::all_of(Split(dictionary, ';'), [&](const std::string& pair) {
            const auto halves = Split(pair, '=');
            return localization.AddRawString(halves.at(0), halves.at(1));
        });
    }
};

struct Localization : testing::Test, TestRuntime {
    Localization() {
        localization.GetNode().Add<PairsHelper>();
        assets.Put("en", "Hi=Hello;Level=Level {0} of {1:D2}");
        assets.Put("de", "Hi=Hallo");
    }

    void Switch(const std::string& assetName) {
        // Has to come first: AddRawString refuses a key that is already there, so the "Hi" of the
        // old language would block the new one.
        localization.RemoveAllRawStrings();
        localization.ReadData(assetName);
    }

    EventRecorder<LoadDictionaryFailureEventArgs> failed;
};

TEST_F(Localization, FillsInArgumentsAndShowsWhatItCanOfABadRequest) {
    Switch("en");
    Step();
    EXPECT_EQ(localization.GetString("Level", "one", 3), "Level one of 03");
    EXPECT_EQ(localization.GetString("Absent"), "Absent");
    // {1} has no argument here, so the text comes back with nothing filled in, not even {0}.
    EXPECT_EQ(localization.GetString("Level", 1), "Level {0} of {1:D2}");
    EXPECT_EQ(log.TakeProblems().size(), 1u);
}

TEST_F(Localization, LabelsFollowTheLastOfSeveralQuickSwitches) {
    Label& label = Add<Label>();
    label.SetKey("Hi");
    Switch("en");
    Switch("de");
    Step();
    EXPECT_EQ(label.Text(), "Hallo");
    EXPECT_FALSE(localization.HasRawString("Level"));
    EXPECT_TRUE(failed.heard.empty());
}

TEST_F(Localization, AMissingOrRefusedDictionaryEndsInTheFailureEvent) {
    assets.Put("twice", "Hi=a;Hi=b");
    Switch("missing");
    Switch("twice");
    Step();
    EXPECT_EQ(failed.heard.size(), 2u);
    // "Hi=a" was added before the second "Hi" was refused.
    EXPECT_EQ(localization.GetString("Hi"), "a");
}

}  // namespace
}  // namespace keepsake
