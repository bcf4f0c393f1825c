#include "game/shell/home/girls/HomeCarousel.h"

#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/shell/home/girls/HomeGirlItem.h"
#include "game/shell/home/girls/HomeGirlTabContent.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/shell/widgets/CommonScrollRect.h"

namespace keepsake {

namespace {

constexpr float SnapSeconds = 0.1f;
constexpr float DirectionDistance = 20;
/// A drag turns the page when it is this long and this fast, or else covers half of it.
constexpr float FlickDistance = 100, FlickSpeed = 400;

/// 1 for the next card, -1 for the one before, 0 to stay. Upwards is positive.
int PagesTurned(float distance, float speed, float pageHeight) {
    if ((distance > FlickDistance && speed > FlickSpeed) || distance >= pageHeight / 2) return 1;
    if ((distance < -FlickDistance && speed < -FlickSpeed) || distance < -pageHeight / 2) return -1;
    return 0;
}

}  // namespace

KEEPSAKE_SCRIPT(HomeCarousel);

void HomeCarousel::Bind(Binder& layout) {
    layout.Field("_girlList", _girlList);
    layout.Field("_girlScrollRect", _girlScrollRect);
}

void HomeCarousel::Init(HomeGirlTabContent& girlTab) {
    _girlTab = girlTab;
    _girlList->SetSnapSeconds(SnapSeconds);
    _girlList->SnapFinished.Add(this, &HomeCarousel::OnSnapFinished);
    _girlScrollRect->BeginDragStartAction = {this, &HomeCarousel::OnBeginDrag};
    _girlScrollRect->DragStartAction = {this, &HomeCarousel::OnDrag};
    _girlScrollRect->EndDragStartAction = {this, &HomeCarousel::OnEndDrag};
    _girlScrollRect->PointerClickAction = {this, &HomeCarousel::OnClick};
}

void HomeCarousel::Refresh() {
    _ring = GirlRing::Current();
    if (_girlList->IsInitialised())
        _girlList->RefreshShown();
    else
        _girlList->Init(RecyclingList::Endless, {this, &HomeCarousel::OnGetGirlItem});
    RefreshShownGirlVideoAudio();
}

void HomeCarousel::OnGetGirlItem(int index) {
    if (_ring.IsEmpty()) return;
    const auto [girlId, pictureId] = _ring.At(index);
    CorvaneDebug::LogD("init girlitem id={0}", girlId);
    HomeGirlItem& card = _girlList->NewItem<HomeGirlItem>();
    card.SetGirlData(HomeGirlData::Of(girlId), pictureId, _showsStartButtons);
    card.SetVideoAudioMute(true);
}

void HomeCarousel::JumpToGirl(int girlId) {
    if (const int index = _ring.IndexOf(girlId); index >= 0) JumpTo(index);
}

void HomeCarousel::JumpToStartGirl() {
    JumpTo(_ring.StartIndex());
}

// The list puts the card at its start, from where the page snap that ends a drag would glide it to the middle: it is
// put there at once.
void HomeCarousel::JumpTo(int index) {
    _girlList->JumpTo(index);
    const float centred = (_girlList->ItemSize().y - _girlList->Scroll().Viewport().Size().y) / 2;
    _girlList->JumpTo(index, centred - _girlList->CornerInViewport(index).y);
    RefreshShownGirlVideoAudio();
}

void HomeCarousel::OnSnapFinished(int index) {
    RefreshShownGirlVideoAudio();
    if (!_ring.IsEmpty()) GirlShown.Emit(_ring.At(index).girlId);
}

std::vector<HomeGirlItem*> HomeCarousel::ShownCards() const {
    std::vector<HomeGirlItem*> cards;
    for (const auto& [index, node] : _girlList->ShownItems())
        if (node) cards.push_back(&node->Get<HomeGirlItem>());
    return cards;
}

void HomeCarousel::ShowStartButtons(bool isShow) {
    _showsStartButtons = isShow;
    for (HomeGirlItem* card : ShownCards()) card->ShowStartButton(isShow);
}

void HomeCarousel::Localization() {
    for (HomeGirlItem* card : ShownCards()) card->OnLocalization();
}

void HomeCarousel::SetIdleVideoMuteForLoading(bool mute) {
    _isMuteIdleVideoForLoading = mute;
    RefreshShownGirlVideoAudio();
}

void HomeCarousel::RefreshShownGirlVideoAudio() {
    if (!_girlList->IsInitialised()) return;
    const HomeGirlItem* centre = _girlList->ShownItem<HomeGirlItem>(_girlList->NearestIndex());
    for (HomeGirlItem* card : ShownCards()) card->SetVideoAudioMute(card != centre || _isMuteIdleVideoForLoading);
}

// A drag that begins under the open tab moves the cards only if it goes upwards, with the tab.
void HomeCarousel::OnBeginDrag(const PointerEvent& event) {
    _startPosY = event.position.y;
    _isDirectionDecided = false;
    _girlScrollRect->IsCanBaseDrag = !HomeGirlTabContent::IsOpenTanb();
    _girlTab->CloseTab();
    _loopViewIndex = _girlList->NearestIndex();
}

void HomeCarousel::OnDrag(const PointerEvent& event) {
    const float moved = event.position.y - _startPosY;
    if (_isDirectionDecided || std::abs(moved) <= DirectionDistance) return;
    _isDirectionDecided = true;
    if (moved > 0) _girlScrollRect->IsCanBaseDrag = true;
}

void HomeCarousel::OnEndDrag() {
    const float speed = _girlScrollRect->Velocity().y;
    _girlScrollRect->StopMovement();
    const float distance = _girlList->CornerInViewport(_loopViewIndex).y;
    const float pageHeight = _girlList->ItemSize().y;
    // A drag past a whole card goes on by one only, and at once. The card has left the view by then, but its place is
    // known.
    if (std::abs(distance) > pageHeight) return JumpTo(_loopViewIndex + (distance > 0 ? 1 : -1));
    if (!_girlList->ShownItem(_loopViewIndex)) return _girlList->ClearSnap();
    _girlList->SnapTo(_loopViewIndex + PagesTurned(distance, speed, pageHeight));
}

void HomeCarousel::OnClick() {
    if (!HomeGirlTabContent::IsOpenTanb()) return;
    _girlTab->CloseTab();
    SoundExtension::PlaySound(SoundID::Release);
}

}  // namespace keepsake
