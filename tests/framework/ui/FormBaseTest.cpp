#include <gmock/gmock.h>

#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ui/CorvaneUIExtensionBase.h"
#include "framework/ui/CorvaneUIFormHBase.h"
#include "framework/ui/CorvaneUILocalization.h"
#include "tests/framework/platform/TestPhone.h"

namespace keepsake {
namespace {

class BareTestForm final : public CorvaneUIFormHBase {};
KEEPSAKE_SCRIPT(BareTestForm);

struct FormBase : testing::Test, TestPhone<> {
    FormBase() {
        ui.GetNode().FillParent();
        Layouts::Define("Bare", R"(
            <Node script="BareTestForm" canvas="5"><Node name="BgImage" stretch="both"/><Label name="Count"/></Node>)");
    }

    BareTestForm& Open() {
        const CorvaneUIFormBaseInfo row{.AssetName = "Bare", .UIGroupName = "Dialog"};
        CorvaneUIExtensionBase::OpenUIForm(ui, row);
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
        EXPECT_EQ(form.GetNode().WorldRect(), (Rect{-360, -640, 720, 1216})) << takenOver;
        EXPECT_EQ(form.GetNode().FindChild("BgImage")->WorldRect(), Root().WorldRect()) << takenOver;
        EXPECT_EQ(form.Depth(), depth);
    }
}

TEST_F(FormBase, FadesOutThenClosesAndComesBackWhole) {
    BareTestForm& form = Open();
    form.Close(false);
    Wait(0.5);
    EXPECT_TRUE(form.IsOpen() && form.IsLeave());
    EXPECT_EQ(form.GetNode().Alpha(), 0);
    Wait(0.6);
    EXPECT_FALSE(form.IsOpen());
    EXPECT_EQ(Open().GetNode().Alpha(), 1);
}

TEST_F(FormBase, AddsAMissingButtonOnlyWhenAsked) {
    BareTestForm& form = Open();
    int clicks = 0;
    const Callback<> count(&form, [&] { ++clicks; });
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
    text.SetKey("Used");
    EXPECT_EQ(text.Text()->Text(), "2 of five used");
}

}  // namespace
}  // namespace keepsake
