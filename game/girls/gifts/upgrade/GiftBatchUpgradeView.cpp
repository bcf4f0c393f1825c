/*
 * Lets the player pick entries of an upgrade plan and carries out the picked ones. Row taps and
 * the all button change only the set of ids; `RefreshView` then derives the rows, the count and
 * the totals from the plan and that set. The upgrade button hands the plan from `OnOpen` and the
 * ids to the gift component, and closes the dialog whatever the answer is. A guide step may point
 * at that button, and is cleared by a press or on closing.
 */
#include "game/girls/gifts/upgrade/GiftBatchUpgradeView.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/Localized.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/gifts/upgrade/GiftBatchUpgradeItem.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/notices/MessageView.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/store/shortage/CurrencyShortageData.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GiftBatchUpgradeView);

namespace {

constexpr float GuideTextRise = 150;

}  // namespace

void GiftBatchUpgradeView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_list", _list);
    layout.Field("_itemRoot", _itemRoot);
    layout.Field("_itemTemplate", _itemTemplate);
    layout.Field("_btnUpgrade", _btnUpgrade);
    layout.Field("_allDoneNote", _allDoneNote);
    layout.Field("_txtSelected", _txtSelected);
    layout.Field("_txtTotalCost", _txtTotalCost);
    layout.Field("_txtCurTotal", _txtCurTotal);
    layout.Field("_txtNextTotal", _txtNextTotal);
    layout.Action("OnAllBtnClick", &GiftBatchUpgradeView::OnAllBtnClick);
    layout.Action("OnUpgradeBtnClick", &GiftBatchUpgradeView::OnUpgradeBtnClick);
    layout.Action("OnCloseBtnClick", {this, [this] { Close(); }});
}

void GiftBatchUpgradeView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _initialPlan = GameEntry::Gift->CreateBatchUpgradePlan();
    _selectedGiftIds.clear();
    // Otherwise nothing is selected at first. The player can still tick the listed rows, and the
    // gold is checked when the upgrade button is pressed.
    if (_initialPlan.HasAffordableUpgrade) SelectAll();
    RefreshView();
    _list->SetVerticalPosition(1);
    if (UserDataOr(userData, false)) StartRoutine(ContinueGuide());
}

void GiftBatchUpgradeView::OnClose(bool isShutdown, const std::any& userData) {
    if (!isShutdown) _guide.Clear();
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void GiftBatchUpgradeView::OnSelectedChanged(int giftId, bool isSelected) {
    if (isSelected)
        _selectedGiftIds.insert(giftId);
    else
        _selectedGiftIds.erase(giftId);
    RefreshView();
}

void GiftBatchUpgradeView::OnAllBtnClick() {
    // One missing gift is enough to select all; only a full selection is cleared. With 3 of 4
    // selected, the first tap gives 4 and the second 0. Comparing sizes works because ids enter
    // the set only from the plan's items.
    if (_selectedGiftIds.size() < _initialPlan.Items.size())
        SelectAll();
    else
        _selectedGiftIds.clear();
    RefreshView();
}

void GiftBatchUpgradeView::OnUpgradeBtnClick() {
    // Stops a `ContinueGuide` that is still waiting for its frame, which would otherwise bring up
    // the finger after the guide has been cleared.
    StopAllRoutines();
    _guide.Clear();
    if (_selectedGiftIds.empty()) return;

    const int cost = SelectedTotals().cost;
    // On a shortage the dialog stays open beneath with its selection kept, and the plan is not
    // touched.
    if (GameEntry::Currency->Get(CurrencyType::Gold) < cost) {
        UIExtension::OpenUIForm(UIFormId::CurrencyShortageView, CurrencyShortageData{CurrencyType::Gold, cost});
        return;
    }
    if (GameEntry::Gift->ExecuteBatchUpgradePlan(_initialPlan, {_selectedGiftIds.begin(), _selectedGiftIds.end()}))
        SoundExtension::PlaySound(SoundID::SmallChestOpen);
    else
        MessageView::ShowMessage("Gift status has changed. Please reopen the view.", false);
    Close();
}

Routine GiftBatchUpgradeView::ContinueGuide() {
    co_await NextFrame();
    _guide.Show(*_btnUpgrade, "UI/Gift/Guide/UpgradeTips2", GuideTextRise);
}

void GiftBatchUpgradeView::SelectAll() {
    for (const GiftBatchUpgradeItemData& item : _initialPlan.Items) _selectedGiftIds.insert(item.Id);
}

// Saturating sums stop at the limit of `int`; a total that wrapped to a negative number would pass
// the gold check. A selected item that goes from 120 to 150 adds 30 to the gain.
GiftBatchUpgradeView::Totals GiftBatchUpgradeView::SelectedTotals() const {
    Totals totals;
    for (const GiftBatchUpgradeItemData& item : _initialPlan.Items) {
        if (!_selectedGiftIds.contains(item.Id)) continue;
        totals.cost = SaturatingAdd(totals.cost, item.Cost);
        totals.gain = SaturatingAdd(totals.gain, item.TargetValue - item.StartValue);
    }
    return totals;
}

void GiftBatchUpgradeView::RefreshView() {
    ShowRows();
    const Totals totals = SelectedTotals();
    const int value = GameEntry::Gift->GetAllGiftValue();
    _txtSelected->SetText(
        Format("{0} {1}/{2}", Localized("UI/Gift/GiftSelect"), _selectedGiftIds.size(), _initialPlan.Items.size()));
    _txtTotalCost->SetText(std::to_string(totals.cost));
    _txtCurTotal->SetText(std::to_string(value));
    _txtNextTotal->SetText(std::to_string(SaturatingAdd(value, totals.gain)));
}

void GiftBatchUpgradeView::ShowRows() {
    const std::vector<GiftBatchUpgradeItemData>& planned = _initialPlan.Items;
    // Rows are only ever added and are kept between openings. If an earlier plan needed 8 and this
    // one has 5, rows 0 to 4 are filled again and 5 to 7 are hidden.
    while (_items.size() < planned.size())
        _items.emplace_back(Layouts::Clone(*_itemTemplate, *_itemRoot).Get<GiftBatchUpgradeItem>());
    for (size_t i = 0; i < _items.size(); ++i) _items[i]->GetNode().SetActive(i < planned.size());
    for (size_t i = 0; i < planned.size(); ++i) {
        _items[i]->SetData(planned[i], _selectedGiftIds.contains(planned[i].Id),
                           {this, &GiftBatchUpgradeView::OnSelectedChanged});
    }
    _allDoneNote->SetActive(planned.empty());
}

}  // namespace keepsake
