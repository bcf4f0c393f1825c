/*
 * Turns drags, glides and wheel notches into a timed scroll to one page, announced by a delayed
 * tween. These routes end in Turn, which first stops whatever is running, so a newer move replaces
 * the arrival of an older one.
 */
#include "game/girls/album/pager/PageTurner.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/ScrollView.h"

namespace keepsake {

namespace {

constexpr float SpeedLimit = 700;
constexpr float MoveSeconds = 0.1f;
constexpr float SettleSeconds = 0.1f;

}  // namespace

PageTurner::PageTurner(HorizontalScrollList<AlbumData>& pages) : _pages(pages), _scroll(pages.scrollRect()) {
    _scroll->SetWheelHandler({this, &PageTurner::OnWheel});
}

void PageTurner::Turn(int pages) {
    const auto* nearest = _pages->GetInPosMinItem();
    if (!nearest) return;
    Stop();
    const int index = std::clamp(nearest->index + pages, 0, _pages->ItemCount() - 1);
    _pages->ScrollToItemLerp(index, MoveSeconds);
    _arrival = Tweens::Delay(MoveSeconds + SettleSeconds, {this, [this, index] { Arrived.Emit(index); }});
}

void PageTurner::Stop() {
    _isGliding = false;
    _arrival.Kill();
    _pages->Stop();
}

void PageTurner::OnEndDrag() {
    // At 700 or less the sign of the velocity picks the neighbour, and a standstill counts as
    // forward.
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

void PageTurner::OnWheel(float notches) {
    // A touch pad sends fractions of a notch.
    _wheelNotches += notches;
    if (std::abs(_wheelNotches) < 1) return;
    // The exchange drops the leftover: 0.6 and another 0.6 turn one page and leave 0, not 0.2.
    Turn(std::exchange(_wheelNotches, 0) > 0 ? -1 : 1);
}

}  // namespace keepsake
