/*
 * Fills one row with a gift's planned upgrade and turns a tap into a request. The tap does not
 * change the row: it sends the gift's id and the opposite of the shown state to the callback from
 * the last `SetData`, and the row looks different only once its owner calls `SetData` again. Each
 * fill replaces id, state and callback together, so a row can be reused for another gift.
 */
#include "game/girls/gifts/upgrade/GiftBatchUpgradeItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/girls/gifts/GiftBatchUpgradePlan.h"
#include "game/girls/gifts/upgrade/GiftPortrait.h"
#include "game/shell/CommonTools.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GiftBatchUpgradeItem);

namespace {

constexpr Color SelectedSeparator = Color::FromRgb(0xD30CFF), NormalSeparator = Color::FromRgb(0x5A7AFF);

}  // namespace

void GiftBatchUpgradeItem::Bind(Binder& layout) {
    layout.Field("_portrait", _portrait);
    layout.Field("_normalBg", _normalBg);
    layout.Field("_selectedBg", _selectedBg);
    layout.Field("_checkMark", _checkMark);
    layout.Field("_separator", _separator);
    layout.Field("_txtCurValue", _txtCurValue);
    layout.Field("_txtNextValue", _txtNextValue);
    layout.Field("_txtCost", _txtCost);
    layout.Action("OnPointerClick", &GiftBatchUpgradeItem::OnPointerClick);
}

void GiftBatchUpgradeItem::SetData(const GiftBatchUpgradeItemData& item, bool isSelected,
                                   Callback<int, bool> onSelectedChanged) {
    _giftId = item.Id;
    _isSelected = isSelected;
    _onSelectedChanged = std::move(onSelectedChanged);

    _portrait->Show(item.Id, item.StartGrade);
    _txtCurValue->SetText(CommonTools::FormatNumber(static_cast<float>(item.StartValue)));
    _txtNextValue->SetText(CommonTools::FormatNumber(static_cast<float>(item.TargetValue)));
    _txtCost->SetText(std::to_string(item.Cost));
    _normalBg->SetActive(!isSelected);
    _selectedBg->SetActive(isSelected);
    _checkMark->SetActive(isSelected);
    _separator->SetColor(isSelected ? SelectedSeparator : NormalSeparator);
}

void GiftBatchUpgradeItem::OnPointerClick() {
    // The copy keeps the callback alive while it runs, since that `SetData` assigns a new one to
    // `_onSelectedChanged` in the middle of the call.
    const Callback<int, bool> report = _onSelectedChanged;  // The dialog answers with `SetData`.
    report(_giftId, !_isSelected);
}

}  // namespace keepsake
