// Shows every form in every language on a short and a tall screen. With KEEPSAKE_SHOTS set to a folder, each is also
// saved there as a picture.
#include <cstdlib>

#include "engine/device/Screen.h"
#include "engine/text/Label.h"
#include "game/data/constants/Languages.h"
#include "game/shell/main/MainView.h"
#include "runtime/localization/LocalizationComponent.h"
#include "tests/game/offers/PacksGame.h"
#include "tests/system/forms/FormCases.h"

namespace keepsake {
namespace {

/// In design units.
constexpr float SmallestReadableFont = 13;

// Fails when a form is in the table but has no case, so a new form cannot miss the checks below.
TEST(FormCases, CoverTheFormTable) {
    const TestGame game;
    for (const auto& row : GameEntry::DataTable->GetTable<CorvaneUIFormInfo>())
        EXPECT_THAT(FormCases(), testing::Contains(testing::Field(&FormCase::form, UIFormId{row.Id}))) << row.AssetName;
}

/// Empty when the label reads well.
std::string FaultOf(const Label& label) {
    // Reports the first fault found, and the text's own faults come before those of its layout.
    const std::string& text = label.Text();
    if (text.empty()) return {};
    // A text that is itself a key was shown without being translated.
    if (GameEntry::Localization->HasRawString(text)) return "is a raw key";
    if (text.find("{0}") != std::string::npos) return "has an unfilled placeholder";
    if (label.IsClipped()) return "does not fit";
    if (label.Layout().splitsWord) return "breaks inside a word";
    if (label.Layout().fontSize < SmallestReadableFont) return Format("has shrunk to {0}", label.Layout().fontSize);
    return {};
}

// One instance for each pair of language and screen height; all forms are then shown in a single
// game.
class EveryForm : public testing::TestWithParam<std::tuple<Language, int>> {
protected:
    // MakeRegularPlayer ends with a restart, and the test's first assertion checks that the
    // language set here has outlasted it.
    EveryForm() {
        Constant::Languages::SetLanguage(std::get<Language>(GetParam()));
        MakeRegularPlayer(game);
        Screen::SetSize({720, std::get<int>(GetParam())});
    }

    /// Also what has scrolled out of view.
    void CheckTexts(const FormCase& shown) const {
        for (const Label* label : game.Form(shown.form).GetNode().FindAllInChildren<Label>()) {
            // Labels that are not running are passed over.
            const std::string fault = label->IsRunning() ? FaultOf(*label) : "";
            if (!fault.empty())
                ADD_FAILURE() << label->GetNode().FullPath() << " \"" << label->Text() << "\" " << fault;
        }
    }

    /// A missing sprite is an error, and a missing key a warning.
    void CheckLog() {
        for (const auto& [type, text] : game.TakeLog()) {
            // Plain log lines pass, a warning counts only if it tells of a missing key, and any
            // other type is a fault.
            const bool isFault = type == LogType::Warning ? text.find("has no key") != text.npos : type != LogType::Log;
            EXPECT_FALSE(isFault) << text;
        }
    }

    void SaveShot(const FormCase& shown) const {
        const char* folder = std::getenv("KEEPSAKE_SHOTS");
        if (!folder) return;
        const auto [language, height] = GetParam();
        // Each pair of language and height has its own folder, so equal case names do not
        // overwrite each other.
        const Path subfolder = Path(folder) / Format("{0}-{1}", EnumName(language), height);
        std::filesystem::create_directories(subfolder);
        game.Shot(subfolder / (shown.Name() + ".png"));
    }

    /// Leaves the bare match if one is on, or else the bare home screen.
    void ClearScreen() {
        // One case removes this key to bring up the gift guide; setting it again keeps the guide
        // out of the cases that follow.
        game.Settings().SetBool(Constant::Setting::GiftFirstItemGuideCompletedKey, true);
        for (const int id : game.Forms()) {
            const std::string& group = UIExtension::GetUIFormInfo(UIFormId{id})->UIGroupName;
            if (group != "Default" && group != "TabBar") UIExtension::CloseUIForm(UIFormId{id});
        }
        // Whatever tab the last case left, the default view is entered from the Vip tab, after two
        // frames there.
        MainView::OpenTabView(HomeTabType::Vip);
        game.Step(2);
        MainView::OpenDefaultView();
        game.Wait(0.4);
    }

    PacksGame game;
};

TEST_P(EveryForm, OpensCleanlyAndItsTextsFit) {
    ASSERT_EQ(GameEntry::Localization->CurrentLanguage(), std::get<Language>(GetParam()));
    for (const FormCase& shown : FormCases()) {
        SCOPED_TRACE(shown.Name());
        ClearScreen();
        // A form that does not open becomes a failure of its own case, and the loop goes on to the
        // next.
        EXPECT_NO_THROW({
            shown.show(game);
            game.Until(shown.form, 5);
            game.Wait(shown.settleSeconds);
            SaveShot(shown);
            CheckTexts(shown);
        });
        // Stands outside the block above so that it also runs after an exception, and charges the
        // messages to the case that caused them.
        CheckLog();
    }
}

// Test names may not hold a dash, so language and height are joined directly, unlike in the
// picture folders.
INSTANTIATE_TEST_SUITE_P(
    , EveryForm, testing::Combine(testing::ValuesIn(Constant::Languages::LanguagesList), testing::Values(1280, 1600)),
    [](const auto& run) { return Format("{0}{1}", EnumName(std::get<0>(run.param)), std::get<1>(run.param)); });

}  // namespace
}  // namespace keepsake
