#pragma once

#include <optional>
#include <set>
#include <vector>

#include "game/girls/gifts/collection/GiftItemData.h"
#include "game/girls/gifts/upgrade/GiftGuideStep.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Label;
class RecyclingList;
class TopContainer;
struct GiftRefreshEventArgs;

/// The gift tab: the whole collection under the player's power. Its first visit explains upgrading, and then leads the
/// player through a batch upgrade.
class GiftView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

    /// The row that the down button moves the grid to, from the content's scroll offset, the height of a row with its
    /// spacing, the cell count and the cells in the first row.
    static int DownButtonRow(float offset, float rowHeight, int count, int cellsPerRow);

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnReveal() override;
    void Localization() override;

    void OnGiftRefresh(const GiftRefreshEventArgs& event);
    void OnBatchUpgradeBtnClick();
    void OnDownBtnClick();

    void ShowGifts(bool resetPosition);
    void MakeCell(int index);
    void PlayPendingMarks();

    void StartFirstGiftGuide();
    void GuideToBatchButton();
    /// A call that is dropped once the form has closed, even if it has opened again.
    Callback<> WhileOpen(void (GiftView::*method)());

    Ref<RecyclingList> _loopGridView;
    Ref<Label> _txtGiftValue;
    Ref<TopContainer> _topContainer;
    Ref<Node> _btnBatchUpgrade;

    std::vector<GiftItemData> _giftItemDatas;
    /// Upgraded under a dialog: their marks wait until they can be seen.
    std::set<int> _pendingUpgradeGiftIds;
    std::optional<int> _giftGuideSerialId;
    GiftGuideStep _guide;
};

}  // namespace keepsake
