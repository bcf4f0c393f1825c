#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "game/girls/album/AlbumData.h"
#include "game/girls/list/HorizontalScrollList.h"

namespace keepsake {

class ScrollView;

/// Brings a row of pages to rest on one of them. A slow swipe goes on to the neighbour of the nearest page; a fling
/// glides until it has slowed down, and then takes the nearest. A notch of the wheel turns one page.
class PageTurner final : public Object {
public:
    /// With the page's index, shortly after it has come to rest.
    Signal<int> Arrived;

    explicit PageTurner(HorizontalScrollList<AlbumData>& pages);

    /// That many pages on from the nearest, as far as there are any. Does nothing while no page is shown.
    void Turn(int pages);
    /// Leaves the row where it is, with no arrival.
    void Stop();
    /// Every frame, since a tap can stop a glide without the row reporting any change.
    void Update();

    // The row's drags, which its owner passes on.
    void OnBeginDrag() { Stop(); }
    void OnEndDrag();

private:
    bool IsSlow() const;
    void OnWheel(float notches);

    Ref<HorizontalScrollList<AlbumData>> _pages;
    Ref<ScrollView> _scroll;
    Tween _arrival;
    bool _isGliding = false;
    float _wheelNotches = 0;
};

}  // namespace keepsake
