#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class GamingCollectionBar;
class Graphic;

/// Slides all that surrounds the board off the screen for a video, and back: the nodes bound to `_objTopContent`
/// upwards, those bound to `_objBottomContent` and the holding bar downwards. Unless they are at rest they take no
/// taps.
///
/// In a layout: `pictureTint`, which tones the `_pictures` down behind the tiles except during a video.
class PlayAreas final : public Behaviour {
public:
    static constexpr float LeastSlideSeconds = 0.3f;

    void Bind(Binder& layout) override;
    /// Once, while everything is where the layout put it.
    void SetCollectionBar(GamingCollectionBar& bar);

    /// Each does nothing when the areas are there already, or on their way.
    void SlideAway(float seconds = LeastSlideSeconds);
    void SlideBack();
    /// Puts them back at once.
    void ResetFinishVideoUIState();

private:
    struct Area {
        Ref<Node> node;
        Vec2 rest;
        float direction;  // Up is 1.
    };

    Sequence BeginSlide(Color pictureTint);
    Vec2 HiddenPosition(const Area& area) const;
    void SetShown(bool shown);
    void ComeToRest();

    std::vector<Ref<Node>> _objTopContent, _objBottomContent;
    std::vector<Ref<Graphic>> _pictures;
    Color _pictureTint;
    Ref<GamingCollectionBar> _bar;
    std::vector<Area> _areas;
    bool _isHideUIForFinishVideo = false;
    Tween _slide;
};

}  // namespace keepsake
