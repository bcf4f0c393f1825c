/*
 * Changes the language against dictionaries held in memory and checks what is in force once the
 * loading has settled. `OneTextHelper` stands in for the real parser, so a dictionary's content is
 * also the text that the tests look up. `Settled` joins the current language, the saved one and
 * that text, which must agree after success and failure alike.
 */
#include <gmock/gmock.h>

#include "framework/platform/CorvaneConstant.h"
#include "framework/ui/CorvaneNotification.h"
#include "game/data/constants/Languages.h"
#include "runtime/localization/LocalizationHelper.h"
#include "tests/framework/TestFramework.h"

namespace keepsake {

namespace {

using Constant::Languages::SetLanguage;

/// A dictionary is the one text of the key "Hello". One that ends in '!' fails after adding it.
struct OneTextHelper : LocalizationHelper {
    // The text is added before the failure is reported, so a failed load leaves a wrong text
    // behind that has to be undone.
    bool ParseData(LocalizationComponent& localization, std::string_view dictionary) override {
        return localization.AddRawString("Hello", std::string(dictionary)) && !dictionary.ends_with('!');
    }
};

struct LanguageChange : testing::Test, TestFramework, Object {
    // Korean has no dictionary and the Spanish one ends in '!', which gives one failure of each
    // kind. The same listener is added twice, yet a change must be heard once.
    LanguageChange() {
        localization.GetNode().Add<OneTextHelper>();
        for (const auto& [language, text] :
             {std::pair{"English", "Hello"}, {"French", "Salut"}, {"German", "Hallo"}, {"Spanish", "Hola!"}})
            assets.Put(Format("Assets/GameMain/Keepsake/Localization/{0}/Dictionaries/Default.json", language), text);
        for (int i = 0; i < 2; ++i)
            CorvaneNotification::AddNotification(CorvaneConstant::Notification::EID_UI_BASE, this,
                                                 &LanguageChange::OnNotified);
    }

    void OnNotified(const CorvaneEventArgs& notification) {
        // The text is looked up during the notification, which shows that the new dictionary is in
        // place by then.
        heard.push_back(notification.EventType + " " + localization.GetString("Hello"));
    }
    std::string Settled() {
        Step(3);
        return Format("{0} {1} {2}", localization.CurrentLanguage(), settings.GetString("Setting.Language"),
                      localization.GetString("Hello"));
    }

    std::vector<std::string> heard;
};

TEST_F(LanguageChange, ChineseBecomesEnglish) {
    SetLanguage(Language::ChineseTraditional);
    EXPECT_EQ(Settled(), "English English Hello");
}

TEST_F(LanguageChange, OnlyTheLatestOfOverlappingChangesCounts) {
    for (const Language language : {Language::French, Language::Korean, Language::German}) SetLanguage(language);
    EXPECT_EQ(Settled(), "German German Hallo");
    EXPECT_THAT(heard, testing::ElementsAre("Language Hallo"));
}

TEST_F(LanguageChange, AMissingOrBrokenDictionaryBringsBackTheLastOneThatLoaded) {
    SetLanguage(Language::French);
    Settled();
    // Were the French file read again on the way back, this text would show instead of "Salut".
    assets.Put("Assets/GameMain/Keepsake/Localization/French/Dictionaries/Default.json", "Read again");

    for (const Language failing : {Language::Korean, Language::Spanish}) {
        // German is overtaken before any frame runs, so the way back leads to French and not to
        // German.
        SetLanguage(Language::German);
        SetLanguage(failing);
        EXPECT_EQ(Settled(), "French French Salut");
        EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(testing::HasSubstr("Can not load dictionary")));
    }
}

}  // namespace

}  // namespace keepsake
