/*
 * Checks the settings form and what is reached from it: languages, sound switches, links, redeem
 * codes, and also the update prompt and the gender form. Most tests act through the buttons and
 * then look at the open forms, the saved settings, the opened links or the reports. Where a choice
 * has to last, the game is restarted and the value is read again. Several checks depend on the
 * exact wait before them, because some forms slide out and others close at once.
 */
#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Toggle.h"
#include "game/data/constants/Languages.h"
#include "game/data/enums/UIFormId.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/main/MainView.h"
#include "game/shell/prompts/GameUpdateManager.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/shell/sound/SoundExtension.h"
#include "runtime/settings/SettingComponent.h"
#include "tests/game/home/HomeGame.h"

namespace keepsake {

namespace {

using namespace Constant::Setting;

TEST(SettingView, ALanguageChangesEveryOpenTextAndNoneIsCutOff) {
    HomeGame game({.settings = HomeGame::Regular()});
    game.PressAndWait("OnSettingButtonClick");
    game.PressAndWait("OnLanguageClick");
    // Each language must differ from the one before it, or the comparison of the button's text
    // would prove nothing. German comes last because the words below and the text after the
    // restart are checked in it.
    for (const char* language :
         {"日本語", "Русский", "Español", "Français", "Português", "한국어", "English", "Deutsch"}) {
        const std::string play = game.TextOf("_txtButton");
        game.Tap(language);
        game.Wait(0.5);
        EXPECT_NE(game.TextOf("_txtButton"), play) << language;
        // These forms are opened only to have their texts measured in the new language. Going back
        // three times uncovers the language list again for the next round.
        for (const UIFormId form : {UIFormId::RedeemCodeView, UIFormId::FeedBackView, UIFormId::GenderView})
            game.Open(form);
        game.Wait(0.5);
        for (const NodeInfo& node : game.Nodes()) EXPECT_FALSE(node.clipped) << node;
        for (int dialog = 0; dialog < 3; ++dialog) game.Back();
    }
    for (const char* text :
         {"Sprache", "Einstellungen", "Untertitel", "3 bereit", "Kapitel 1-2", "Leicht", "Geschenke"})
        EXPECT_TRUE(game.Shows(text)) << text;

    game.Restart();
    EXPECT_EQ(game.TextOf("_txtButton"), "Spielen");
}

TEST(SettingView, SwitchesAreKeptAndTheMusicComesBack) {
    HomeGame game({.settings = {{MusicMuted, true}}});
    game.PressAndWait("OnSettingButtonClick");
    EXPECT_FALSE(game.Get("_musicSwitch").node->Get<Toggle>().IsOn());
    // Each press turns a switch over. Music was saved as muted and comes on, while the other three
    // go from on to muted.
    for (const char* action : {"OnSoundClick", "OnMusicClick", "OnVoiceClick", "OnSubtitleClick"}) game.Press(action);
    EXPECT_TRUE(SoundExtension::IsPlayingMusic());

    game.Back();
    // The form takes between 0.5 and 0.8 seconds to slide out. It is still open at the first look,
    // and its alpha of 1 shows that it does not fade meanwhile.
    game.Wait(0.5);
    EXPECT_TRUE(game.IsOpen(UIFormId::SettingView)) << "still sliding";
    EXPECT_EQ(game.Form(UIFormId::SettingView).GetNode().Alpha(), 1) << "it slides without a fade";
    game.Wait(0.3);
    EXPECT_FALSE(game.IsOpen(UIFormId::SettingView));

    game.Restart();
    EXPECT_FALSE(game.Settings().GetBool(MusicMuted));
    for (const char* key : {SoundMuted, VoiceMuted, SubtitleMuted}) EXPECT_TRUE(game.Settings().GetBool(key)) << key;
}

TEST(SettingView, TheLanguageListAndOtherDialogsCloseAtOnceOnTheBackKey) {
    HomeGame game;
    game.Open(UIFormId::SettingView);
    for (const UIFormId form : {UIFormId::LanguageView, UIFormId::PrizeOpenView, UIFormId::ReserveGoldView}) {
        game.Open(form);
        game.Wait(0.2);
        game.Back();
        // There is no wait after the back key on purpose: unlike the settings form, these must be
        // gone in the same moment.
        EXPECT_FALSE(game.IsOpen(form)) << static_cast<int>(form);
    }
    // Three presses closed three dialogs, so none of them may have reached the form beneath.
    EXPECT_TRUE(game.IsOpen(UIFormId::SettingView));
}

TEST(SettingView, OpensTheMailAndThePages) {
    HomeGame game;
    const OpenedLinks links;
    game.PressAndWait("OnSettingButtonClick");
    for (const char* action : {"OnFeedbackClick", "OnPrivacyClick", "OnTermsClick"}) game.Press(action);
    // An ASSERT, since the links are read by index from here on.
    ASSERT_EQ(links.all.size(), 3u);
    // Subject and body are percent-encoded: the body begins with a dash, %E2%80%94, and the
    // version stands on a line of its own between two %0A, with %3A for the colon.
    EXPECT_TRUE(links.all[0].starts_with("mailto:support@example.com?subject=Keepsake%20feedback&body=%E2%80%94"));
    EXPECT_TRUE(Contains(links.all[0], "%0AVERSION%3A1.0.0%0A")) << links.all[0];
    EXPECT_EQ(links.all[1], "https://example.com/privacy-policy.html");
    EXPECT_EQ(links.all[2], "https://example.com/terms-of-service.html");

    // The shop opens as a form over the settings instead of by a change of tab, so closing it can
    // lead back to them.
    game.PressAndWait("OnNoAdsClick");
    EXPECT_TRUE(game.IsOpen(UIFormId::ShopView));
    EXPECT_TRUE(game.IsOpen(UIFormId::SettingView));
    EXPECT_TRUE(MainView::IsOnTab(HomeTabType::Home)) << "the tab bar is not switched";
}

TEST(RedeemCodeView, TakesOnlyTheExactCodeAndNeverAnEmptyOne) {
    HomeGame game({.overrides = {"RedeemManager.goldCode=sunflower", "RedeemManager.autoPlayCode=tulip",
                                 "RedeemManager.developerCode=daisy"}});
    game.PressAndWait("OnSettingButtonClick");
    // Needs the settings form in front, so the redeem form must be closed before the next call.
    const auto redeem = [&](const char* code) {
        game.PressAndWait("OnRedeemClick");
        game.Tap("_input");
        game.Type(code);
        game.PressAndWait("OnConfirmClick");
    };
    // The gold is the running total. A wrong capital or an empty code adds nothing, and the right
    // code pays 1000 each time it is entered, so the second use brings 2000.
    for (const auto& [code, gold] : {std::pair{"", 0}, {"Sunflower", 0}, {"sunflower", 1000}, {"sunflower", 2000}}) {
        redeem(code);
        EXPECT_EQ(GameEntry::Currency->Get(CurrencyType::Gold), gold) << code;
        game.Press("Close");
    }
    EXPECT_FALSE(GameEntry::Level->IsAutoLevelModel());
    // Taking the reports also removes them. The count of 3 at the end therefore covers only what
    // follows: one for tulip, one for daisy and one from the panel.
    EXPECT_EQ(game.TakeReports("code_success").size(), 2u);

    redeem("Tulip");
    EXPECT_FALSE(GameEntry::Level->IsAutoLevelModel());
    game.Press("Close");
    redeem("tulip");
    EXPECT_TRUE(GameEntry::Level->IsAutoLevelModel());
    EXPECT_TRUE(game.IsOpen(UIFormId::RedeemCodeView)) << "the form stays for another code";
    game.Press("Close");
    redeem("daisy");
    EXPECT_TRUE(game.IsOpen(UIFormId::GMView));
    EXPECT_EQ(game.TakeReports("code_success").size(), 3u) << "the panel tells of its opening too";
}

TEST(GameUpdate, ComparesVersionsAsNumbers) {
    const HomeGame game;
    for (const char* newer : {"1.10.4", "1.11.0", "2.0.0"})
        EXPECT_TRUE(GameUpdateManager::IsNewer(newer, "1.10.3")) << newer;
    // Compared as text, 1.9.9 would come after 1.10.3. A version also counts as not newer when it
    // cannot be read as three numbers: 2.0 lacks a part, 1.x.9 has a letter, and 99999999999 does
    // not fit into 32 bits.
    for (const char* other : {"1.10.3", "1.9.9", "0.99.99", "2.0", "", "1.x.9", "1.10.99999999999"})
        EXPECT_FALSE(GameUpdateManager::IsNewer(other, "1.10.3")) << other;
}

TEST(GameUpdate, PromptsOnceARunAndOnlyForAStoreLink) {
    HomeGame game;
    // The refused file link uses up this run's one prompt, so the web link after it opens nothing,
    // though the same address is accepted after the restart.
    game.AnnounceUpdate("file:///etc/passwd", 1);
    game.AnnounceUpdate("https://example.com/new", 1);
    EXPECT_FALSE(game.IsOpen(UIFormId::GameUpdateView));

    game.Restart();
    game.AnnounceUpdate("https://example.com/new", 0);
    game.Press("Close");
    EXPECT_FALSE(game.IsOpen(UIFormId::GameUpdateView));

    game.Restart();
    game.AnnounceUpdate("https://example.com/new", 0);
    game.Back();
    game.Step(2);
    EXPECT_FALSE(game.IsOpen(UIFormId::GameUpdateView));

    game.Restart();
    const OpenedLinks links;
    game.Open(UIFormId::SettingView);
    // With 1 the update is forced and the prompt has no Close; with 0, as above, it can be closed
    // by the button or the back key.
    game.AnnounceUpdate("market://details?id=keepsake", 1);
    EXPECT_FALSE(game.CanPress("Close"));
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.IsOpen(UIFormId::SettingView)) << "the key went past the forced prompt";
    game.Press("OnUpdateClick");
    EXPECT_EQ(links.all, std::vector<std::string>{"market://details?id=keepsake"});
    // Following the link does not dismiss a forced prompt.
    EXPECT_TRUE(game.IsOpen(UIFormId::GameUpdateView));
}

TEST(GenderView, LetsThePlayerInAfterBothAnswers) {
    HomeGame game;
    game.Open(UIFormId::GenderView);
    game.Wait(1);
    game.Tap("objMaleButton");
    // The second choice replaces the first: the female image appears, and the male button is back
    // in place of its image. The answer about age is still open, so OK stays blocked.
    game.Tap("objFemaleButton");
    EXPECT_TRUE(game.Find("objFemaleImage") && game.Find("objMaleButton") && !game.Find("objMaleImage"));
    EXPECT_FALSE(game.CanPress("OnOKClick"));
    game.Press("OnAgeClick");
    game.Press("OnOKClick");
    EXPECT_FALSE(game.IsOpen(UIFormId::GenderView));
}

}  // namespace

}  // namespace keepsake
