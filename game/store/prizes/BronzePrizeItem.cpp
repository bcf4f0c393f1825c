/*
 * Adds a free single draw to the common chest cell, choosing the button's look from the state that
 * PrizeComponent keeps. A free draw goes through the same opening show as a paid one, but takes no
 * keys.
 */
#include "game/store/prizes/BronzePrizeItem.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "game/shell/GameEntry.h"
#include "game/store/prizes/OpenChest.h"
#include "game/store/prizes/PrizeComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(BronzePrizeItem);

void BronzePrizeItem::Bind(Binder& layout) {
    PrizeItem::Bind(layout);
    layout.Field("_objFree", _objFree);
    layout.Field("_objNormal", _objNormal);
    layout.Action("OnFreeDrawBtnClick", &BronzePrizeItem::OnFreeDrawBtnClick);
}

void BronzePrizeItem::Draw() {
    PrizeItem::Draw();
    const bool isFree = GameEntry::Prize->CheckBronzeFreeDraw();
    _objFree->SetActive(isFree);
    _objNormal->SetActive(!isFree);
}

// Asks again on the click, since the look may be out of date; a draw no longer free is paid for
// with a key.
void BronzePrizeItem::OnFreeDrawBtnClick() {
    if (IsOpening()) return;
    if (GameEntry::Prize->CheckBronzeFreeDraw())
        OpenPrizeView({this, &BronzePrizeItem::TakeFreeDraw});
    else
        OnOneDrawBtnClick();
}

// Runs when the opening show ends, so the free draw is not used up before then.
void BronzePrizeItem::TakeFreeDraw() {
    constexpr bool IsFree = true;
    GameEntry::Prize->SetBronzeFreeDraw();
    ReportKeysSpent(0);
    OpenChest(PrizeType::Bronze, 1, IsFree);
}

}  // namespace keepsake
