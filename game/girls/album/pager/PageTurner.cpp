#include "game/girls/album/pager/PageTurner.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "game/girls/list/BaseScrollList.h"

namespace keepsake {

namespace {

constexpr float SpeedLimit = 700;
constexpr float MoveSeconds = 0.1f;
constexpr float SettleSeconds = 0.1f;

}  // namespace

PageTurner::PageTurner(BaseScrollList& pages, RecyclingList& view) : _pages(pages), _scroll(view.Scroll()) {
    _scroll->DragBegan.Add(this, &PageTurner::Stop);
    _scroll->DragEnded.Add(this, &PageTurner::OnDragEnded);
    // The wheel turns pages by the list's own snapping.
    view.SnapFinished.Add({this, [this](int index) { Arrived.Emit(index); }});
}

void PageTurner::Turn(int pages) {
    const std::optional<int> nearest = _pages->GetInPosMinItem();
    if (!nearest) return;
    Stop();
    const int index = std::clamp(*nearest + pages, 0, _pages->ItemCount() - 1);
    _pages->ScrollToItemLerp(index, MoveSeconds);
    _arrival = Tweens::Delay(MoveSeconds + SettleSeconds, {this, [this, index] { Arrived.Emit(index); }});
}

void PageTurner::Stop() {
    _isGliding = false;
    _arrival.Kill();
    _pages->Stop();
}

void PageTurner::OnDragEnded() {
    if (IsSlow())
        Turn(_scroll->Velocity().x <= 0 ? 1 : -1);
    else
        _isGliding = true;
}

void PageTurner::Update() {
    if (_isGliding && IsSlow()) Turn(0);
}

bool PageTurner::IsSlow() const {
    return std::abs(_scroll->Velocity().x) <= SpeedLimit;
}

}  // namespace keepsake
