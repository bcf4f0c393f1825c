/*
 * Keeps a form of level rewards in step with the player's level, experience and purchases. The
 * level ids are read from the table and sorted once at init; the list, the full length of the bar
 * and the row to scroll to all come from them. While the form is open, events for experience,
 * level and purchases redraw the parts they affect, and closing drops those subscriptions and both
 * timers. The experience bar stays hidden until its button is clicked, then goes away after a
 * delay, on a second click, or on a press elsewhere.
 */
#include "game/offers/track/LevelGiftView.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/device/Input.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/Constant.h"
#include "game/data/events/ProgressEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/data/rows/GiftRows.h"
#include "game/girls/level/ExpComponent.h"
#include "game/offers/track/LevelGiftItem.h"
#include "game/offers/track/LevelGiftScrollManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/topbar/CountingBar.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

using Constant::IAP::LevelGiftTier1;
using Constant::IAP::LevelGiftTier2;

namespace {

/// Of the marker at the first level, in the list's content.
constexpr float MarkerStart = -80;
/// The list lays itself out in the first frame; the scroll waits for that.
constexpr double ScrollDelaySeconds = 0.05;
// How long the bar stays up if no click or press hides it sooner.
constexpr double ExpBarSeconds = 2;

// A null node contains nothing, so optional nodes can be passed in unchecked. The world point is
// first turned into the node's own space, where its rectangle is measured.
bool Contains(const Node* node, Vec2 world) {
    return node && node->LocalRect().Contains(node->ToLocal(world));
}

}  // namespace

KEEPSAKE_SCRIPT(LevelGiftView);

// The optional nodes are tested before use, so a layout may leave them out. Those bound with Field
// are used untested in OnOpen and RefreshAll, so the layout has to supply them.
void LevelGiftView::Bind(Binder& layout) {
    GameUIForm::Bind(layout);
    layout.OptionalField("_scrollManager", _scrollManager);
    layout.OptionalField("_imgExpBar", _imgExpBar);
    layout.OptionalField("_imgExpBarBackground", _imgExpBarBackground);
    layout.OptionalField("_expIndicator", _expIndicator);
    layout.OptionalField("_txtExpProgress", _txtExpProgress);
    layout.OptionalField("_btnExpBarTrigger", _btnExpBarTrigger);
    layout.OptionalField("_expBarContainer", _expBarContainer);
    layout.Field("_goldCurrencyBar", _goldCurrencyBar);
    layout.Field("_moneyBar", _moneyBar);
    layout.Field("_txtPurchase1Price", _txtPurchase1Price);
    layout.Field("_txtPurchase2Price", _txtPurchase2Price);
    layout.Field("_btnPurchase1", _btnPurchase1);
    layout.Field("_btnPurchase2", _btnPurchase2);
    layout.Action("OnPurchase1Click", [] {
        // The button is hidden only by the next RefreshAll, so the tier is tested again at the
        // click.
        if (!GameEntry::Exp->IsPurchase1Unlocked()) GameEntry::Exp->BuyLevelGift(LevelGiftTier1);
    });
    layout.Action("OnPurchase2Click", [] {
        if (!GameEntry::Exp->IsPurchase2Unlocked()) GameEntry::Exp->BuyLevelGift(LevelGiftTier2);
    });
    layout.Action("OnExpBarClick", &LevelGiftView::OnExpBarClick);
}

void LevelGiftView::OnInit(const std::any& userData) {
    GameUIForm::OnInit(userData);
    for (const CorvaneExpInfo& row : GameEntry::DataTable->GetTable<CorvaneExpInfo>()) _levels.push_back(row.Id);
    // TargetLevel takes the first match as the lowest level and RefreshExpBar takes the last entry
    // as the highest, so the order has to be rising.
    std::ranges::sort(_levels);

    // When the layout binds no manager, one is looked for among the children.
    if (!_scrollManager) _scrollManager = GetNode().FindInChildren<LevelGiftScrollManager>();
    if (_scrollManager) {
        _scrollManager->Initialize();
        if (_expIndicator) _scrollManager->SetExpIndicator(*_expIndicator);
    }
    HideExpBar();
}

void LevelGiftView::OnOpen(const std::any& userData) {
    GameUIForm::OnOpen(userData);
    _goldCurrencyBar->OnOpen();
    _moneyBar->OnOpen();

    EventComponent& events = *GameEntry::Event;
    events.Subscribe<LevelExpChangeEventArgs>(this, &LevelGiftView::RefreshExpBar);
    // After a level change the list goes to the new level, even if a lower one can still be
    // claimed. Only the scroll at opening uses TargetLevel.
    events.Subscribe<LevelChangeEventArgs>(this, [this] {
        RefreshAll();
        if (_scrollManager) _scrollManager->ScrollToLevel(GameEntry::Exp->CurLevel());
    });
    events.Subscribe<IAPSuccessEventArgs>(this, [this](const IAPSuccessEventArgs& purchase) {
        if (purchase.iapType == IAPType::LevelGift) RefreshAll();
    });
    RefreshAll();
    _scrollRoutine = StartRoutine(ScrollToTargetSoon());
}

void LevelGiftView::OnClose(bool isShutdown, const std::any& userData) {
    // Both routines act on this view after a wait, so they are stopped before the form closes.
    _hideRoutine.Stop();
    _scrollRoutine.Stop();
    _goldCurrencyBar->OnClose();
    _moneyBar->OnClose();
    GameEntry::Event->UnsubscribeAll(this);
    GameUIForm::OnClose(isShutdown, userData);
}

void LevelGiftView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    GameUIForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // A press on the bar or its button is left alone. If a press on the button hid the bar here,
    // the click that follows would find it hidden and show it again.
    if (_isExpBarVisible && Input::Happened(InputEvent::Kind::PointerDown) && !IsOnExpBar(Input::PointerWorld()))
        HideExpBar();
}

void LevelGiftView::RefreshAll() {
    RefreshExpBar();
    if (_scrollManager) _scrollManager->SetData(_levels);
    _txtPurchase1Price->SetText(GameEntry::Shop->GetShopItemPrice(LevelGiftTier1));
    _txtPurchase2Price->SetText(GameEntry::Shop->GetShopItemPrice(LevelGiftTier2));
    _btnPurchase1->SetActive(!GameEntry::Exp->IsPurchase1Unlocked());
    _btnPurchase2->SetActive(!GameEntry::Exp->IsPurchase2Unlocked());
}

// With level 3 starting at 200, level 4 at 300 and the player at 250, progress is 50 of a span of
// 100. The length is 2 * 150 + 0.5 * 150 = 375, the marker goes to -80 - 375 = -455, and the text
// reads 250/300.
void LevelGiftView::RefreshExpBar() {
    if (!_imgExpBar || !_txtExpProgress || _levels.empty()) return;
    const int level = GameEntry::Exp->CurLevel(), exp = GameEntry::Exp->CurExp();
    const auto* current = GameEntry::DataTable->FindRow<CorvaneExpInfo>(level);
    if (!current) return;
    const auto* next = GameEntry::DataTable->FindRow<CorvaneExpInfo>(level + 1);
    // With no next row, the level's own threshold is shown and progress is 0, so the bar ends
    // exactly at that level.
    const int threshold = (next ? next : current)->Exp;
    const int progress = next ? std::max(exp - current->Exp, 0) : 0;
    // At least 1, so a missing next row or two rows with equal Exp can't cause a division by zero.
    const int span = std::max(threshold - current->Exp, 1);

    const float length = static_cast<float>(level - 1) * UnitsPerLevel +
                         static_cast<float>(progress) / static_cast<float>(span) * UnitsPerLevel;
    if (_imgExpBarBackground) _imgExpBarBackground->SetWidth(static_cast<float>(_levels.back() - 1) * UnitsPerLevel);
    _imgExpBar->SetWidth(length);
    if (_expIndicator) _expIndicator->SetPosition({_expIndicator->Position().x, MarkerStart - length});
    _txtExpProgress->SetText(Format("{0}/{1}", exp, threshold));
}

int LevelGiftView::TargetLevel() const {
    // The levels rise, so the first match is the lowest. With nothing to claim, the current level
    // is used.
    const auto claimable = std::ranges::find_if(_levels, &LevelGiftItem::IsClaimable);
    return claimable != _levels.end() ? *claimable : GameEntry::Exp->CurLevel();
}

Routine LevelGiftView::ScrollToTargetSoon() {
    co_await Seconds(ScrollDelaySeconds);
    if (_scrollManager) _scrollManager->ScrollToLevel(TargetLevel());
}

void LevelGiftView::OnExpBarClick() {
    if (_isExpBarVisible) return HideExpBar();
    ShowExpBar();
}

void LevelGiftView::ShowExpBar() {
    _hideRoutine.Stop();
    SetExpBarShown(true);
    RefreshExpBar();
    _hideRoutine = StartRoutine(HideExpBarLater());
}

void LevelGiftView::HideExpBar() {
    _hideRoutine.Stop();
    SetExpBarShown(false);
}

// A container takes its contents with it; without one, the parts are switched one by one.
// IsOnExpBar makes the same choice, so a part added here belongs there too.
void LevelGiftView::SetExpBarShown(bool shown) {
    _isExpBarVisible = shown;
    if (_expBarContainer) return _expBarContainer->SetActive(shown);
    for (Node* part : {_imgExpBar.Get(), _imgExpBarBackground.Get(), _expIndicator.Get()})
        if (part) part->SetActive(shown);
    if (_txtExpProgress) _txtExpProgress->GetNode().SetActive(shown);
}

Routine LevelGiftView::HideExpBarLater() {
    co_await Seconds(ExpBarSeconds);
    HideExpBar();
}

bool LevelGiftView::IsOnExpBar(Vec2 press) const {
    if (Contains(_btnExpBarTrigger.Get(), press)) return true;
    if (_expBarContainer) return Contains(_expBarContainer.Get(), press);
    return Contains(_imgExpBar.Get(), press) || Contains(_imgExpBarBackground.Get(), press) ||
           Contains(_expIndicator.Get(), press) || (_txtExpProgress && Contains(&_txtExpProgress->GetNode(), press));
}

}  // namespace keepsake
