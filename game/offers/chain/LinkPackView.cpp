/*
 * Lays out the remaining steps as a column of cards and keeps the countdown going while the form
 * is open. On opening, and whenever a new chain starts, it first claims the waiting steps, then
 * refreshes the timer and the cards. A taken step plays an animation, after which the cards are
 * filled again from the component, whose list has already advanced. Once the time has run out, the
 * form asks for the network time, whose arrival starts the next chain.
 */
#include "game/offers/chain/LinkPackView.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/events/OfferEvents.h"
#include "game/offers/chain/LinkPackComponent.h"
#include "game/offers/chain/LinkPackItem.h"
#include "game/offers/common/Countdown.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

constexpr float TakeSeconds = 0.4f;
constexpr double NextChainDelaySeconds = 1;

}  // namespace

KEEPSAKE_SCRIPT(LinkPackView);

void LinkPackView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_txtTitle", _txtTitle);
    layout.Field("_txtCountDown", _txtCountDown);
    layout.Field("_endNode", _endNode);
    layout.Field("_scroll", _scroll);
    layout.Field("_items", _items);
    layout.Value("cardPitch", _cardPitch);
    // The first card's place in the layout is the origin for `PlaceOf`, so it is read before any
    // card is moved.
    layout.Finally([this] { _firstPlace = _items.at(0)->GetNode().Position(); });
}

void LinkPackView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    GameEntry::Time->onHeartBeat.Add(this, &LinkPackView::CountDown);
    GameEntry::Event->Subscribe(this, &LinkPackView::OnLinkPackEvent);
    // Lifts a block that an unfinished purchase may have left behind; otherwise no card would
    // react.
    GameEntry::LinkPack->IsGettingReward = false;
    ShowChain();
}

void LinkPackView::OnClose(bool isShutdown, const std::any& userData) {
    // Stopped first, so that no animation goes on to refresh a form that is closing.
    _taking.Kill();
    GameEntry::Time->onHeartBeat.Remove(this, &LinkPackView::CountDown);
    GameEntry::Event->Unsubscribe(this, &LinkPackView::OnLinkPackEvent);
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void LinkPackView::ShowChain() {
    GameEntry::LinkPack->GetWaitClaimReward();
    CountDown();
    RefreshView();
}

void LinkPackView::RefreshView() {
    // The cards are about to be put back in place, which a running animation would undo.
    _taking.Kill();
    const std::vector<CorvaneLinkInfo>& steps = GameEntry::LinkPack->CurLinkInfos();
    if (steps.empty()) return Close();

    _txtTitle->SetKey(Format("UI/Infinite/Title{0}", GameEntry::LinkPack->CurLinkId()));
    while (_items.size() < steps.size()) _items.emplace_back(&Layouts::Clone(*_items.front(), _scroll->Content()));
    // Runs over the cards, not the steps: cards beyond the last step get null and hide, ready for
    // a longer chain. Place and scale are reset because the take animation changes both.
    for (int index = 0; index < std::ssize(_items); ++index) {
        Node& card = _items[index]->GetNode();
        card.SetPosition(PlaceOf(index));
        card.SetScale(1);
        _items[index]->OnShow(index, index < std::ssize(steps) ? &steps[index] : nullptr);
    }
    // Leaves as much room below the last card's position as above the first. With the first at
    // -100, a pitch of 200 and three steps, the last is at -500 and the height is 100 + 500 = 600.
    _scroll->Content().SetHeight(-_firstPlace.y - PlaceOf(static_cast<int>(steps.size()) - 1).y);
    _scroll->SetOffset({0, 0});
}

Vec2 LinkPackView::PlaceOf(int index) const {
    return _firstPlace - Vec2(0, _cardPitch * static_cast<float>(index));
}

// The first card shrinks while each of the others moves up one place, all at the same time. The
// cards keep their old steps until the end.
void LinkPackView::PlayTakeAnimation() {
    _taking.Kill();
    const Sequence taking = Tweens::MakeSequence(*this);
    taking.Append(Tweens::Scale(_items.front()->GetNode(), 0, TakeSeconds));
    for (int index = 1; index < std::ssize(_items); ++index)
        taking.Join(Tweens::Move(_items[index]->GetNode(), PlaceOf(index - 1), TakeSeconds).SetEase(Ease::InOutBack));
    _taking = taking.OnComplete({this, [this] {
                                     GameEntry::LinkPack->IsGettingReward = false;
                                     // Card 0, shrunk to nothing, returns to full size at the top
                                     // with the next step on it, so the column looks unchanged. If
                                     // no step is left, the form closes instead.
                                     RefreshView();
                                 }});
}

void LinkPackView::OnLinkPackEvent(const LinkPackEventArgs& event) {
    if (event.eventType == LinkPackEventType::GetReward) return PlayTakeAnimation();
    CorvaneDebug::Log("Linkpackview RefreshPack");
    ShowChain();
}

void LinkPackView::CountDown() {
    const TimeSpan left = GameEntry::LinkPack->GetLinkPackCountDown();
    const bool hasEnded = left < TimeSpan();
    _txtCountDown->SetText(DaysAndClockText(left));
    _endNode->SetActive(hasEnded);
    if (hasEnded) StartRoutine(AskForNextChain());
}

// The chain changes only when the network time arrives.
Routine LinkPackView::AskForNextChain() {
    // The time left is read again after the wait, as a new chain may have begun meanwhile.
    co_await RealSeconds(NextChainDelaySeconds);
    if (GameEntry::LinkPack->GetLinkPackCountDown() < TimeSpan()) GameEntry::Time->GetNetworkTime();
}

}  // namespace keepsake
