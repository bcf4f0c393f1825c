/*
 * Shows the packs on offer as cards and keeps them current while the form is open. Opening builds
 * the cards, fits the panel, then hooks up the heartbeat for the clocks and the pack event for
 * sales and expiries. Closing undoes both hooks and destroys the cards, so the next opening starts
 * from a fresh list.
 */
#include "game/offers/pushed/LimitPackView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/ScrollView.h"
#include "game/data/events/OfferEvents.h"
#include "game/offers/pushed/LimitPackComponent.h"
#include "game/offers/pushed/LimitPackItem.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(LimitPackView);

void LimitPackView::Bind(Binder& layout) {
    HomeStepForm::Bind(layout);
    layout.Field("_panel", _panel);
    layout.Field("_scroll", _scroll);
    layout.Field("_templates", _templates);
    layout.Value("cardSpacing", _cardSpacing);
    // Taken before `FitPanel` first changes the panel, because this height is its upper limit.
    layout.Finally([this] { _fullHeight = _panel->Size().y; });
}

void LimitPackView::OnOpen(const std::any& userData) {
    HomeStepForm::OnOpen(userData);
    BuildCards();
    FitPanel();
    _scroll->SetOffset({0, 0});
    GameEntry::Time->onHeartBeat.Add(this, &LimitPackView::RefreshTimes);
    GameEntry::Event->Subscribe<LimitPackEvent>(this, &LimitPackView::OnPacksChanged);
}

void LimitPackView::OnClose(bool isShutdown, const std::any& userData) {
    // `exchange` empties `_cards` before the nodes are destroyed, so no later call can reach a
    // dead card.
    for (const auto& card : std::exchange(_cards, {})) card->GetNode().Destroy();
    GameEntry::Time->onHeartBeat.Remove(this, &LimitPackView::RefreshTimes);
    GameEntry::Event->UnsubscribeAll(this);
    HomeStepForm::OnClose(isShutdown, userData);
}

void LimitPackView::BuildCards() {
    // This call also starts the hours of new packs. A pack whose type has no template gets no
    // card.
    for (const auto& pack : GameEntry::LimitPack->GetLimitPackListByViewOpen())
        for (const auto& original : _templates)
            if (original->PackType() == pack->PackType())
                _cards.emplace_back(&Layouts::Clone(*original, _scroll->Content()))->Init(pack);
}

void LimitPackView::FitPanel() {
    // Starts from the part of the panel outside the viewport plus one gap. With a panel of 900, a
    // viewport of 700 and a spacing of 20, that is 220; two cards of 300 make 860, while a third
    // would make 1180, which is cut to a full height of 900.
    float needed = _panel->Size().y - _scroll->Viewport().Size().y + _cardSpacing;
    for (const auto& card : _cards)
        if (card->IsOnSale()) needed += card->GetNode().Size().y + _cardSpacing;
    _panel->SetHeight(std::min(needed, _fullHeight));
}

void LimitPackView::RefreshTimes() {
    for (const auto& card : _cards) card->RefreshTime();
}

void LimitPackView::OnPacksChanged() {
    if (!GameEntry::LimitPack->IsShowLimitPackBtn()) return Close();
    // Sold and ended cards are hidden, not destroyed, and `FitPanel` leaves them out by the same
    // `IsOnSale` test.
    for (const auto& card : _cards) card->GetNode().SetActive(card->IsOnSale());
    FitPanel();
}

}  // namespace keepsake
