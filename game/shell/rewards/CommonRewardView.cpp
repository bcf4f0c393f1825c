/*
 * Shows a list of rewards, one cell cloned from a template for each, with a title and a confirm
 * button. The cells live from OnOpen to OnClose and are built anew at each opening. The action to
 * run afterwards comes with the data and is called by the confirm button alone, not by closing in
 * another way.
 */
#include "game/shell/rewards/CommonRewardView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/shell/rewards/CommonRewardItem.h"
#include "game/shell/rewards/RewardCellLayout.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CommonRewardView);

void CommonRewardView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_rewardGroup", _rewardGroup);
    layout.Field("_banner", _banner);
    layout.Field("_btnConfirm", _btnConfirm);
    layout.Field("_txtTitle", _txtTitle);
    layout.Field("_cellTemplate", _cellTemplate);
    layout.Action("OnConfirmClick", &CommonRewardView::OnConfirmClick);
}

void CommonRewardView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    const auto* data = std::any_cast<CommonRewardData>(&userData);
    _data = data ? *data : CommonRewardData{};
    // Opened with anything else, it shows nothing but its button.
    if (data)
        _txtTitle->SetKey(_data.titleKey.empty() ? "UI/Yougot" : _data.titleKey);
    else
        _txtTitle->SetText("");
    BuildCells();
}

void CommonRewardView::BuildCells() {
    // The two lists are read in step, so the shorter one sets the number of cells: three types
    // with two counts give two.
    const size_t count = std::min(_data.rewardTypes.size(), _data.rewardCounts.size());
    for (size_t i = 0; i < count; ++i) {
        CommonRewardItem& item = Layouts::Clone(*_cellTemplate, *_rewardGroup);
        item.Init(_data.rewardTypes[i], _data.rewardCounts[i]);
        _cells.emplace_back(item.GetNode());
    }
    PresentRewardCells(_cells, *_banner, *_btnConfirm);
}

void CommonRewardView::OnConfirmClick() {
    // Taken out, so a second click finds no action to repeat, and guarded, so a failing action
    // does not keep the form open.
    Guarded(_data.closeAction.Take());
    Close();
}

void CommonRewardView::OnClose(bool isShutdown, const std::any& userData) {
    // The list is emptied before the cells are destroyed, so the next opening starts from none. A
    // cell that is already gone is skipped.
    for (const Ref<Node>& cell : std::exchange(_cells, {}))
        if (cell) cell->Destroy();
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

}  // namespace keepsake
