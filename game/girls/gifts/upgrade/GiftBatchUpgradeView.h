#pragma once

#include <set>
#include <vector>

#include "game/girls/gifts/GiftBatchUpgradePlan.h"
#include "game/girls/gifts/upgrade/GiftGuideStep.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class GiftBatchUpgradeItem;
class Label;
class ScrollView;

/// Offers a plan for all the player's gold, and carries out the part of it that is selected. The plan is made once, on
/// opening. With the argument `true` the dialog continues the gift guide.
class GiftBatchUpgradeView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    struct Totals {
        int cost = 0, gain = 0;
    };

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnSelectedChanged(int giftId, bool isSelected);
    void OnAllBtnClick();
    void OnUpgradeBtnClick();

    Routine ContinueGuide();
    void SelectAll();
    Totals SelectedTotals() const;
    void RefreshView();
    void ShowRows();

    Ref<ScrollView> _list;
    Ref<Node> _itemRoot, _itemTemplate, _btnUpgrade, _allDoneNote;
    Ref<Label> _txtSelected, _txtTotalCost, _txtCurTotal, _txtNextTotal;
    std::vector<Ref<GiftBatchUpgradeItem>> _items;

    GiftBatchUpgradePlan _initialPlan;
    std::set<int> _selectedGiftIds;
    GiftGuideStep _guide;
};

}  // namespace keepsake
