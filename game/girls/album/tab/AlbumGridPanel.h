#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Slides the album tab's grid and its two buttons in and out. They are shown where the layout puts them.
///
/// In a layout: `hiddenPanelY`, `hiddenHideY` and `hiddenEnterY`, where each goes.
class AlbumGridPanel final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    bool IsShown() const { return _isShown; }
    /// At once for 0 seconds.
    void SetShown(bool isShown, float seconds);

private:
    struct Part {
        Ref<Node> node;
        float shownY = 0, hiddenY = 0;
    };

    void OnCreate() override;

    Part _panel, _btnHide, _btnEnter;
    Ref<Node> _objArrow;
    bool _isShown = true;
};

}  // namespace keepsake
