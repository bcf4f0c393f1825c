#include "game/offers/track/LevelGiftView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "game/data/Constant.h"
#include "game/data/events/ProgressEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/data/rows/GiftRows.h"
#include "game/girls/level/ExpComponent.h"
#include "game/offers/track/LevelGiftExpBar.h"
#include "game/offers/track/LevelGiftItem.h"
#include "game/shell/GameEntry.h"
#include "game/shell/topbar/CountingBar.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

using Constant::IAP::LevelGiftTier1;
using Constant::IAP::LevelGiftTier2;

KEEPSAKE_SCRIPT(LevelGiftView);

void LevelGiftView::Bind(Binder& layout) {
    GameUIForm::Bind(layout);
    layout.Field("_list", _list);
    layout.Field("_expBar", _expBar);
    layout.Field("_goldCurrencyBar", _goldCurrencyBar);
    layout.Field("_moneyBar", _moneyBar);
    layout.Field("_txtPurchase1Price", _txtPurchase1Price);
    layout.Field("_txtPurchase2Price", _txtPurchase2Price);
    layout.Field("_btnPurchase1", _btnPurchase1);
    layout.Field("_btnPurchase2", _btnPurchase2);
    layout.Action("OnPurchase1Click", [] { GameEntry::Exp->BuyLevelGift(LevelGiftTier1); });
    layout.Action("OnPurchase2Click", [] { GameEntry::Exp->BuyLevelGift(LevelGiftTier2); });
}

void LevelGiftView::OnInit(const std::any& userData) {
    GameUIForm::OnInit(userData);
    for (const CorvaneExpInfo& row : GameEntry::DataTable->GetTable<CorvaneExpInfo>()) _levels.push_back(row.Id);
    std::ranges::sort(_levels);

    // The children of a list are its templates, so the bar can only join the rows now.
    Node& content = _list->Scroll().Content();
    _expBar->GetNode().SetParent(content);
    _expBar->Marker().SetParent(content);
    _list->Init(static_cast<int>(_levels.size()), {this, &LevelGiftView::MakeRow});
}

void LevelGiftView::OnOpen(const std::any& userData) {
    GameUIForm::OnOpen(userData);
    _goldCurrencyBar->OnOpen();
    _moneyBar->OnOpen();

    EventComponent& events = *GameEntry::Event;
    events.Subscribe<LevelExpChangeEventArgs>(this, &LevelGiftView::RefreshExpBar);
    events.Subscribe<LevelChangeEventArgs>(this, [this] {
        RefreshAll();
        ScrollToLevel(GameEntry::Exp->CurLevel());
    });
    events.Subscribe<IAPSuccessEventArgs>(this, [this](const IAPSuccessEventArgs& purchase) {
        if (purchase.iapType == IAPType::LevelGift) RefreshAll();
    });
    RefreshAll();
    ScrollToLevel(TargetLevel());
}

void LevelGiftView::OnClose(bool isShutdown, const std::any& userData) {
    _goldCurrencyBar->OnClose();
    _moneyBar->OnClose();
    GameEntry::Event->UnsubscribeAll(this);
    GameUIForm::OnClose(isShutdown, userData);
}

void LevelGiftView::MakeRow(int index) {
    _list->NewItem<LevelGiftItem>().UpdateDisplay(_levels.at(index));
    _expBar->Marker().SetAsLastSibling();
}

void LevelGiftView::RefreshAll() {
    RefreshExpBar();
    _list->RefreshShown();
    _txtPurchase1Price->SetText(GameEntry::Shop->GetShopItemPrice(LevelGiftTier1));
    _txtPurchase2Price->SetText(GameEntry::Shop->GetShopItemPrice(LevelGiftTier2));
    _btnPurchase1->SetActive(!GameEntry::Exp->IsPurchase1Unlocked());
    _btnPurchase2->SetActive(!GameEntry::Exp->IsPurchase2Unlocked());
}

void LevelGiftView::RefreshExpBar() {
    if (!_levels.empty()) _expBar->Refresh(_levels.back());
}

void LevelGiftView::ScrollToLevel(int level) {
    const auto found = std::ranges::find(_levels, level);
    if (found != _levels.end()) _list->JumpTo(static_cast<int>(found - _levels.begin()));
}

int LevelGiftView::TargetLevel() const {
    const auto claimable = std::ranges::find_if(_levels, &LevelGiftItem::IsClaimable);
    return claimable != _levels.end() ? *claimable : GameEntry::Exp->CurLevel();
}

}  // namespace keepsake
