#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"

namespace keepsake {

class BaseScrollList;
class RecyclingList;
class ScrollView;

/// Brings a row of pages to rest on one of them. A slow swipe goes on to the neighbour of the nearest page; a fling
/// glides until it has slowed down, and then takes the nearest.
class PageTurner final : public Object {
public:
    /// With the page's index, shortly after it has come to rest.
    Signal<int> Arrived;

    /// `view` is what shows `pages`.
    PageTurner(BaseScrollList& pages, RecyclingList& view);

    /// That many pages on from the nearest, as far as there are any. Does nothing while no page is shown.
    void Turn(int pages);
    /// Leaves the row where it is, with no arrival.
    void Stop();
    /// Every frame, since a tap can stop a glide without the row reporting any change.
    void Update();

private:
    void OnDragEnded();
    bool IsSlow() const;

    Ref<BaseScrollList> _pages;
    Ref<ScrollView> _scroll;
    Tween _arrival;
    bool _isGliding = false;
};

}  // namespace keepsake
