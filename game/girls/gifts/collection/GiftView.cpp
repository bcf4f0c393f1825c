/*
 * Runs the gift tab: it fills a recycling grid from a sorted copy of the gifts, shows the player's
 * power and keeps both current through the refresh event. Ids of upgraded gifts gather in a
 * pending set until the form is uncovered, and then the visible cells play their arrows. On the
 * first visit a guide dialog opens, whose callback points the player to the batch upgrade button.
 * Callbacks that may arrive late go through WhileOpen, which ties them to one opening of the form.
 */
#include "game/girls/gifts/collection/GiftView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/events/ProgressEvents.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/gifts/collection/GiftItem.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/home/HomeComponent.h"
#include "game/shell/loading/LoadingView.h"
#include "game/shell/main/MainView.h"
#include "game/shell/topbar/TopContainer.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GiftView);

namespace {

/// The down button brings at least this many new cells into view.
constexpr int CellsPerStep = 4;
constexpr float GuideTextRise = 200;

// Rounds up, so 5 cells in 4 columns take 2 rows. The columns must be above 0.
int RowsFor(int cells, int columns) {
    return (cells + columns - 1) / columns;
}

}  // namespace

void GiftView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_loopGridView", _loopGridView);
    layout.Field("_txtGiftValue", _txtGiftValue);
    layout.Field("_topContainer", _topContainer);
    layout.Field("_btnBatchUpgrade", _btnBatchUpgrade);
    layout.Action("OnBatchUpgradeBtnClick", &GiftView::OnBatchUpgradeBtnClick);
    layout.Action("OnDownBtnClick", &GiftView::OnDownBtnClick);
    layout.Action("OnCloseBtnClick", {this, [this] { MainView::CloseTabForm(HomeTabType::Gift, *this); }});
}

void GiftView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _topContainer->OnOpen();
    _pendingUpgradeGiftIds.clear();
    ShowGifts(true);
    GameEntry::Event->Subscribe(this, &GiftView::OnGiftRefresh);

    // Under the loading view the guide waits for loading to finish, and by then the form may have
    // closed.
    if (LoadingView::IsLoadingViewActive())
        LoadingView::FinishLoad(WhileOpen(&GiftView::StartFirstGiftGuide));
    else
        StartFirstGiftGuide();
}

void GiftView::OnClose(bool isShutdown, const std::any& userData) {
    if (!isShutdown) {
        GameEntry::Home->ReleaseGiftPreloads();
        // Emptied as it is read, so that a later close does not cancel the same request again.
        if (const std::optional<int> serial = std::exchange(_giftGuideSerialId, {}))
            UIExtension::CancelHomeUIRequest(*serial, UIFormId::GiftUpgradeGuideView);
        GameEntry::Event->Unsubscribe(this, &GiftView::OnGiftRefresh);
        _guide.Clear();
        _topContainer->OnClose();
    }
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void GiftView::OnReveal() {
    VessikBaseUIForm::OnReveal();
    PlayPendingMarks();
}

void GiftView::Localization() {
    VessikBaseUIForm::Localization();
    // Before the first ShowGifts the grid has no cells to refresh.
    if (_loopGridView->IsInitialised()) _loopGridView->RefreshShown();
}

void GiftView::OnGiftRefresh(const GiftRefreshEventArgs& event) {
    // The cells are refreshed before the marks play: an unlock can reorder the gifts, and a cell
    // that changes its gift resets its mark.
    ShowGifts(false);
    _pendingUpgradeGiftIds.insert(event.UpgradedGiftIds.begin(), event.UpgradedGiftIds.end());
    if (!IsCovered()) PlayPendingMarks();
}

void GiftView::OnBatchUpgradeBtnClick() {
    // Must be read before the guide is cleared on the next line, which ends its showing.
    const bool continuesGuide = _guide.IsShowing() && !GameEntry::Gift->CreateBatchUpgradePlan().Items.empty();
    _guide.Clear();
    UIExtension::OpenUIForm(UIFormId::GiftBatchUpgradeView, continuesGuide);
}

int GiftView::DownButtonRow(float offset, float rowHeight, int count, int cellsPerRow) {
    if (rowHeight <= 0) return 0;
    cellsPerRow = count < 2 ? 1 : std::max(cellsPerRow, 1);
    // One unit further, so that a row which rounding left just short of the top counts as there.
    const int topRow = std::max(static_cast<int>(std::floor((offset + 1) / rowHeight)), 0);
    const int step = std::max(RowsFor(CellsPerStep, cellsPerRow), 1);
    // The furthest row still leaves a full step of rows below it. With 20 cells, 3 to a row and
    // rows 300 high, the step is 2 and the last row 5: offset 650 leads from row 2 to row 4, and
    // offset 1200 from row 4 to 5 instead of 6.
    const int lastRow = std::max(RowsFor(count, cellsPerRow) - step, 0);
    return std::clamp(topRow + step, 0, lastRow);
}

void GiftView::OnDownBtnClick() {
    RecyclingList& grid = *_loopGridView;
    // A grid's first row is full unless it holds every cell.
    const int cellsPerRow = std::min(grid.Columns(), grid.Count());
    const int row =
        DownButtonRow(grid.Scroll().Offset().y, grid.ItemSize().y + grid.Spacing().y, grid.Count(), cellsPerRow);
    // The grid jumps to a cell, not a row: row 4 of 3 columns is cell 12. The lower bound of 1
    // covers an empty grid.
    grid.JumpTo(row * std::max(cellsPerRow, 1));
}

void GiftView::ShowGifts(bool resetPosition) {
    // Replaced before the grid is touched, because MakeCell reads this list by index.
    _giftItemDatas = GiftItemData::ListOf(*GameEntry::Gift);
    const int count = static_cast<int>(_giftItemDatas.size());
    if (_loopGridView->IsInitialised()) {
        // A refresh while open leaves the count alone: the list holds locked gifts too, so an
        // unlock does not change its length.
        if (resetPosition) _loopGridView->SetCount(count);
        _loopGridView->RefreshShown();
    } else {
        _loopGridView->Init(count, {this, &GiftView::MakeCell});
    }
    _txtGiftValue->SetText(CommonTools::FormatNumber(static_cast<float>(GameEntry::Gift->GetMoneyPowerValue())));
}

void GiftView::MakeCell(int index) {
    _loopGridView->NewItem<GiftItem>("GiftItem").SetData(_giftItemDatas.at(index));
}

void GiftView::PlayPendingMarks() {
    for (const RecyclingList::Item& shown : _loopGridView->ShownItems()) {
        GiftItem& cell = shown.node->Get<GiftItem>();
        if (_pendingUpgradeGiftIds.contains(cell.GiftId())) cell.PlayUpgradeAnimation();
    }
    // Gifts scrolled out of view are dropped as well, so their marks do not play later.
    _pendingUpgradeGiftIds.clear();
}

void GiftView::StartFirstGiftGuide() {
    SettingComponent& settings = *GameEntry::Setting;
    if (settings.GetBool(Constant::Setting::GiftFirstItemGuideCompletedKey)) return;
    // Noted first: a guide that is interrupted does not come again.
    settings.SetBool(Constant::Setting::GiftFirstItemGuideCompletedKey, true);
    // The serial is kept so that OnClose can cancel the request.
    _giftGuideSerialId =
        UIExtension::OpenUIForm(UIFormId::GiftUpgradeGuideView, WhileOpen(&GiftView::GuideToBatchButton));
}

void GiftView::GuideToBatchButton() {
    // Looked up again when the guide dialog calls back; without a step that the gold can pay for,
    // the button is not pointed out.
    if (!GameEntry::Gift->CreateBatchUpgradePlan().Items.empty())
        _guide.Show(*_btnBatchUpgrade, "UI/Guide/Gift", GuideTextRise);
}

Callback<> GiftView::WhileOpen(void (GiftView::*method)()) {
    // The serial is taken when the callback is made. If the form closes and opens again in
    // between, IsOpen alone would let the old call through, but the serial no longer matches.
    return {this, [this, method, serial = SerialId()] {
                if (IsOpen() && SerialId() == serial) (this->*method)();
            }};
}

}  // namespace keepsake
