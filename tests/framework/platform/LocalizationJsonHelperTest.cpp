#include <gtest/gtest.h>

#include "framework/platform/CorvaneLocalizationJsonHelper.h"
#include "tests/runtime/TestRuntime.h"

namespace keepsake {
namespace {

TEST(LocalizationJsonHelper, TakesTheCurrentLanguageAndStopsAtTheFirstFault) {
    struct Case {
        std::string dictionary;
        bool succeeds;
        LocalizationComponent::Texts added;
    };
    TestRuntime runtime;
    runtime.localization.SetLanguage(Language::German);
    auto& helper = runtime.Root().Add<CorvaneLocalizationJsonHelper>();
    for (const auto& [dictionary, succeeds, added] : {
             Case{R"([{"Language":"English","a":"one","b":"two"},{"a":"eins","Language":"German"}])",
                  true,
                  {{"a", "eins"}}},
             Case{R"([{"Language":"German","a":12},{"Language":"German","b":"x"}])", true, {{"a", "12"}, {"b", "x"}}},
             Case{R"([{"Language":"English","a":"one"}])", true, {}},
             Case{"", true, {}},
             Case{"null", true, {}},
             Case{R"([{"Language":"German","a":"eins","a":"zwei","b":"drei"}])", false, {{"a", "eins"}}},
             Case{R"([{"Language":"German","a":"eins"},{"b":"two"}])", false, {{"a", "eins"}}},
             Case{R"([{"Language":"German","a":[["deep"]],"b":{"c":{"d":1}},"e":"f"}])",
                  true,
                  {{"a", R"([["deep"]])"}, {"b", R"({"c":{"d":1}})"}, {"e", "f"}}},
             Case{R"([{"Language":"English","a":{"b":[1]}},{"Language":"German","a":"eins"}])", true, {{"a", "eins"}}},
             Case{R"({"Language":"German"})", false, {}},
             Case{"[7]", false, {}},
             Case{"<html>", false, {}},
         }) {
        runtime.localization.RemoveAllRawStrings();
        EXPECT_EQ(helper.ParseData(runtime.localization, dictionary), succeeds) << dictionary;
        EXPECT_EQ(runtime.localization.RawStrings(), added) << dictionary;
    }
}

}  // namespace
}  // namespace keepsake
