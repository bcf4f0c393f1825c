#pragma once

#include "engine/core/Geometry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class Image;
class Label;

/// Shows a combo of two or more, counts its time down, and tells the match when that has run out.
class ComboBadge final : public Behaviour {
public:
    void Bind(Binder& layout) override;
    void Update() override;

    void Reset();
    /// Of the badge's texts, which show only once a combo is under way.
    void PrepareGlyphs() const;
    void SetGameCombo(int combo);
    /// Stops the countdown between two boards.
    void SetHeld(bool held) { _isNextGameAnim = held; }
    /// Where the stars of the combo's bonus set off, in the world.
    Vec2 StarSource() const;

private:
    void Pulse();

    Ref<Node> _objCombo;
    Ref<Label> _txtCombo;
    Ref<Image> _imgComboProgress;

    bool _isCombo = false;
    bool _isNextGameAnim = false;
    float _comboTime = 0, _comboTotalTime = 0;
    Tween _pulse;
};

}  // namespace keepsake
