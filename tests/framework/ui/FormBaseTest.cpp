/*
 * Opens a bare form on a simulated phone and checks what the base classes add to it: the notch
 * inset, the fade on closing, button listeners, lookup by id and localized texts. Most tests go
 * through Open(), which asks for the form, runs two frames and fetches it back by the same row.
 * Strings are put straight into the localization, and log problems are taken at the end where a
 * test causes them on purpose.
 */
#include <gmock/gmock.h>

#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/ui/CorvaneNotification.h"
#include "framework/ui/CorvaneUIExtensionBase.h"
#include "framework/ui/CorvaneUIFormHBase.h"
#include "framework/ui/CorvaneUILocalization.h"
#include "tests/framework/platform/TestPhone.h"

namespace keepsake {
namespace {

class BareTestForm final : public CorvaneUIFormHBase {};
KEEPSAKE_SCRIPT(BareTestForm);

// The form's layout holds only what the tests look up by name: a stretched BgImage and a Count
// label that has no button and no localized text of its own.
struct FormBase : testing::Test, TestPhone<> {
    FormBase() {
        ui.GetNode().FillParent();
        Layouts::Define("Bare", R"(
            <Node script="BareTestForm" canvas="5"><Node name="BgImage" stretch="both"/><Label name="Count"/></Node>)");
    }

    BareTestForm& Open() {
        const CorvaneUIFormBaseInfo row{.AssetName = "Bare", .UIGroupName = "Dialog"};
        CorvaneUIExtensionBase::OpenUIForm(ui, row);
        // The form is not there as soon as it is asked for, so frames must pass before it is
        // looked up.
        Step(2);
        return dynamic_cast<BareTestForm&>(*CorvaneUIExtensionBase::GetUIForm(ui, row));
    }
};

TEST_F(FormBase, EndsBelowANotchThatItsBackgroundCovers) {
    bridge.answer = [](const std::string& call) { return call == "isIphoneX"; };
    BareTestForm& form = Open();
    const int depth = form.Depth();
    for (const bool takenOver : {false, true}) {
        if (takenOver) form.OnHotfixInit("Script", {});
        // The form loses 64 units at the top (1280 - 1216) and keeps its bottom edge at -640,
        // while the background still fills the whole root. The second round repeats this after
        // OnHotfixInit, so the inset must not be taken off twice, nor the depth move.
        EXPECT_EQ(form.GetNode().WorldRect(), (Rect{-360, -640, 720, 1216})) << takenOver;
        EXPECT_EQ(form.GetNode().FindChild("BgImage")->WorldRect(), Root().WorldRect()) << takenOver;
        EXPECT_EQ(form.Depth(), depth);
    }
}

TEST_F(FormBase, FadesOutThenClosesAndComesBackWhole) {
    BareTestForm& form = Open();
    form.Close(false);
    // Here the fade is over but the form still counts as open and leaving. It closes only later,
    // so code that reacts to closing must not rely on the alpha.
    Wait(0.5);
    EXPECT_TRUE(form.IsOpen() && form.IsLeave());
    EXPECT_EQ(form.GetNode().Alpha(), 0);
    Wait(0.6);
    EXPECT_FALSE(form.IsOpen());
    // Opening again must not show a form still at the alpha of 0 that the fade left.
    EXPECT_EQ(Open().GetNode().Alpha(), 1);
}

TEST_F(FormBase, AddsAMissingButtonOnlyWhenAsked) {
    BareTestForm& form = Open();
    int clicks = 0;
    const Callback<> count(&form, [&] { ++clicks; });
    // Count exists but has no button, and Nothing does not exist at all, so even the flag cannot
    // help there. The single click at the end also proves that the refused calls registered no
    // listener.
    EXPECT_FALSE(form.AddButtonListener("Count", count));
    EXPECT_FALSE(form.AddButtonListener("Nothing", count, true));
    form.AddButtonListener("Count", count, true)->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(FormBase, ALocalizedTextKeepsItsArgumentsUnderANewKey) {
    localization.AddRawString("Left", "{0} of {1} left");
    localization.AddRawString("Used", "{0} of {1} used");
    auto& text = Open().GetNode().FindChild("Count")->Add<CorvaneUILocalization>();
    text.SetKey("Left", {2, std::string("five")});
    // Setting a key without arguments keeps the earlier ones: {0} stays 2 and {1} stays "five",
    // now in the new sentence.
    text.SetKey("Used");
    EXPECT_EQ(text.Text()->Text(), "2 of five used");
}

TEST_F(FormBase, ByIdAFormOpensUnderTheUIRootAndIsFoundByItsNameAlone) {
    // It is static so that the lambda below, which captures nothing, can return its address.
    static const CorvaneUIFormBaseInfo module{
        .RootName = "Story", .ModuleName = "Album", .AssetName = "Bare", .UIGroupName = "Dialog"};
    // Only id 7 has a row; other ids give null.
    CorvaneUIExtensionBase::SetFormInfoSource([](int id) { return id == 7 ? &module : nullptr; });
    const auto isOpenAt = [&](std::string_view module, std::string_view root) {
        return ui.HasUIForm(CorvaneAssetUtility::GetUIFormAsset("Bare", module, root));
    };

    // Opening by row honours RootName and puts the form under Story. HasUIForm by id sees it
    // there, whereas GetUIFormBase by id finds nothing yet.
    CorvaneUIExtensionBase::OpenUIForm(ui, module);
    Step(2);
    EXPECT_TRUE(isOpenAt("Album", "Story"));
    EXPECT_TRUE(CorvaneUIExtensionBase::HasUIForm(ui, 7));
    EXPECT_FALSE(CorvaneUIExtensionBase::GetUIFormBase(ui, 7));

    // Opening by id ignores the root and uses UI, so the open Story form does not block it. The
    // second call comes before any frame has passed and is refused, so a form that is still being
    // opened counts too.
    EXPECT_TRUE(CorvaneUIExtensionBase::OpenUIForm(ui, 7));
    EXPECT_FALSE(CorvaneUIExtensionBase::OpenUIForm(ui, 7));
    Step(2);
    EXPECT_TRUE(isOpenAt("Album", "UI"));

    // Closing by id takes the form of that name in the UI folder, and only that one.
    BareTestForm& plain = Open();
    EXPECT_EQ(CorvaneUIExtensionBase::GetUIFormBase(ui, 7), &plain);
    CorvaneUIExtensionBase::CloseUIForm(ui, 7);
    EXPECT_FALSE(isOpenAt("", "UI"));
    EXPECT_TRUE(isOpenAt("Album", "Story") && isOpenAt("Album", "UI"));
    // The source is static and would otherwise outlast this test.
    CorvaneUIExtensionBase::SetFormInfoSource(nullptr);
}

TEST_F(FormBase, ATextTakenInAgainKeepsItsPlaceForTheNextLanguage) {
    localization.AddRawString("First", "first");
    localization.AddRawString("Second", "second");
    BareTestForm& form = Open();
    // Two texts on one label: the one set last shows.
    Node& count = *form.GetNode().FindChild("Count");
    auto& first = count.Add<CorvaneUILocalization>();
    auto& second = count.Add<CorvaneUILocalization>();
    first.SetKey("First");
    second.SetKey("Second");
    // Taking first in again shows its text at once but must not move it behind second. After the
    // language change the texts are set in their old order, so second is written last and wins;
    // had first moved, "first" would show.
    form.ReLocalization(first);
    form.ReLocalization(second);
    form.ReLocalization(first);
    EXPECT_EQ(first.Text()->Text(), "first");

    localization.SetLanguage(Language::Spanish);
    CorvaneNotification::Push(CorvaneConstant::Notification::EID_UI_BASE, "Language");
    Step();
    EXPECT_EQ(first.Text()->Text(), "second");
}

TEST_F(FormBase, ALocalizedTextKeepsNewArgumentsOnlyWhereItSays) {
    localization.AddRawString("Left", "{0} left");
    BareTestForm& form = Open();
    using Give = void (*)(CorvaneUILocalization&);
    // Each row gives a text the argument 7 in one way, then sets the key Left without arguments.
    // "7 left" means that the argument was kept, "{0} left" that it was dropped. SetText keeps it
    // only with both a key and a label; SetKey keeps it even with an empty key or no label.
    const struct {
        const char* name;
        bool label;
        Give give;
        bool kept;
    } cases[] = {
        {"shown", true, [](auto& text) { text.SetKey("Left"), text.SetText({7}); }, true},
        {"no key to show", true, [](auto& text) { text.SetText({7}); }, false},
        {"no label to show on", false, [](auto& text) { text.SetKey("Left"), text.SetText({7}); }, false},
        {"new key, no label yet", false, [](auto& text) { text.SetKey("Left", {7}); }, true},
        {"empty key", true, [](auto& text) { text.SetKey("", {7}); }, true},
    };
    for (const auto& [name, label, give, kept] : cases) {
        Node& node = form.GetNode().AddChild(name);
        if (label) node.Add<Label>();
        auto& text = node.Add<CorvaneUILocalization>();
        give(text);
        // In the rows without a label it is added only after the arguments were given, so that the
        // final SetKey has something to show on.
        if (!label) node.Add<Label>();
        text.SetKey("Left");
        EXPECT_EQ(text.Text()->Text(), kept ? "7 left" : "{0} left") << name;
    }
    const auto keyless = testing::HasSubstr("Key is null or empty!");
    // Two of the rows work without a key, and they account for both messages.
    EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(keyless, keyless));
}

}  // namespace
}  // namespace keepsake
