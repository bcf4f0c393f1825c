#include "tools/gm/GMView.h"

#include "engine/core/OrderedMap.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/enums/PlatformEnums.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GMView);

namespace {

using enum GMIAPSimulatePayResultType;

const OrderedMap<GMIAPSimulatePayResultType, std::string> SimulateIAPPayResultTypeNameDic{
    {None, "none"},
    {ImmediateSuccess, "now success"},
    {ImmediateFail, "now fail"},
    {DelaySuccessPaymentReturn, "wait success"},
    {DelaySuccessRecheckReturn, "wait success brk"},
    {DelayFail, "wait fail"},
    {PayThenRestartRecheck, "restart recheck"}};

constexpr std::array Commands{"OnGameButtonClick",
                              "OnLevelButtonClick",
                              "OnGoldButtonClick",
                              "OnGemButtonClick",
                              "OnAddPropItemClick",
                              "OnAddDayBtnClick",
                              "OnSubDayBtnClick",
                              "OnResetDayBtnClick",
                              "OnSwitchIAPStateBtnClick",
                              "RemoveAds",
                              "StopAutoGame",
                              "UpdateGreenTexture",
                              "DownLoadPic",
                              "OnCompleteLevelClick",
                              "OnCompleteGradeClick",
                              "OnUnlockAllGiftClick",
                              "GetChrGirlPiece",
                              "CheckVideoClick"};

}  // namespace

void GMView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_txtIAPState", _txtIAPState);
    layout.Action("OnCloseButtonClick", Callback<>(this, [this] { Close(); }));
    for (const char* command : Commands) layout.Action(command, Callback<>());
}

void GMView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    // The panel's purchase modes are not built, so none is chosen.
    _txtIAPState->SetText(SimulateIAPPayResultTypeNameDic.At(None));
    GameEntry::Analytics->OnShuShuGMCodeEvent(Constant::AnalyticsID::CODESUCCESS);
}

}  // namespace keepsake
