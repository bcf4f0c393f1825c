#include "game/shell/rewards/CommonRewardView.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/shell/rewards/CommonRewardItem.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CommonRewardView);

namespace {

constexpr float LoneCellScale = 1.3f;
constexpr float PopSeconds = 0.3f;
constexpr float PopStagger = 0.06f;
/// From the centre of the outermost cells.
constexpr float BannerDistance = 185, ButtonDistance = 180;
/// How far the banner and the button stay apart for a few cells.
constexpr float LeastReach = 80;

/// Empty for more than ten, which stay where the template is.
std::vector<Vec2> CellPositions(size_t count, Vec2 cell) {
    const Vec2 half = cell * 0.5f;
    // clang-format off
    switch (count) {
        case 1: return {{0, 0}};
        case 2: return {{-half.x, 0}, {half.x, 0}};
        case 3: return {{0, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
        case 4: return {{-150, 100}, {150, 100}, {-150, -150}, {150, -150}};
        case 5: return {{-110, 100}, {110, 100}, {-220, -150}, {0, -150}, {220, -150}};
        case 6: return {{-220, 100}, {0, 100}, {220, 100}, {-220, -150}, {0, -150}, {220, -150}};
        case 7: return {{0, 320}, {-220, 100}, {0, 100}, {220, 100}, {-220, -150}, {0, -150}, {220, -150}};
        case 8: return {{-180, 360}, {180, 360}, {-180, 110}, {180, 110},
                        {-180, -140}, {180, -140}, {-180, -390}, {180, -390}};
        case 9: return {{-180, 360}, {180, 360}, {-180, 110}, {0, 0}, {180, 110},
                        {-180, -140}, {180, -140}, {-180, -390}, {180, -390}};
        case 10: return {{-180, 360}, {180, 360}, {-180, 110}, {0, 240}, {180, 110},
                         {-180, -140}, {180, -140}, {-180, -390}, {0, -280}, {180, -390}};
        default: return {};
    }
    // clang-format on
}

}  // namespace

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
    _data = UserDataOr<CommonRewardData>(userData);
    _txtTitle->SetKey(_data.titleKey.empty() ? "UI/Yougot" : _data.titleKey);
    BuildCells();
    FrameCells();
}

void CommonRewardView::BuildCells() {
    const size_t count = std::min(_data.rewardTypes.size(), _data.rewardCounts.size());
    const std::vector<Vec2> positions = CellPositions(count, _cellTemplate->GetNode().Size());
    for (size_t i = 0; i < count; ++i) {
        CommonRewardItem& item = Layouts::Clone(*_cellTemplate, *_rewardGroup);
        Node& cell = item.GetNode();
        _cells.emplace_back(cell);
        if (i < positions.size()) cell.SetPosition(positions[i]);
        item.Init(_data.rewardTypes[i], _data.rewardCounts[i]);

        cell.SetScale(0);
        Tweens::Scale(cell, count == 1 ? LoneCellScale : 1, PopSeconds)
            .SetDelay(i * PopStagger)
            .SetEase(Ease::OutBack)
            .SetUnscaled();
    }
}

void CommonRewardView::FrameCells() {
    float top = LeastReach, bottom = -LeastReach;
    for (const Ref<Node>& cell : _cells) {
        top = std::max(top, cell->Position().y);
        bottom = std::min(bottom, cell->Position().y);
    }
    _banner->SetPosition({0, top + BannerDistance});
    _btnConfirm->SetPosition({0, bottom - ButtonDistance});
}

void CommonRewardView::OnConfirmClick() {
    Guarded(_data.closeAction.Take());
    Close();
}

void CommonRewardView::OnClose(bool isShutdown, const std::any& userData) {
    for (const Ref<Node>& cell : std::exchange(_cells, {}))
        if (cell) cell->Destroy();
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

}  // namespace keepsake
