/*
 * Shows the current combo and runs its clock. SetGameCombo fills the time for each new step,
 * Update drains it and tells the match when it is gone, and a hold, a pause or the match's prop
 * combo time stops the clock without losing what is left.
 */
#include "game/gaming/screen/hud/ComboBadge.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ComboBadge);

namespace {

constexpr int LeastShownCombo = 2;
constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 0.3f;

}  // namespace

void ComboBadge::Bind(Binder& layout) {
    Behaviour::Bind(layout);
    layout.Field("_objCombo", _objCombo);
    layout.Field("_txtCombo", _txtCombo);
    layout.Field("_imgComboProgress", _imgComboProgress);
}

void ComboBadge::Reset() {
    SetGameCombo(0);
    SetHeld(false);
}

void ComboBadge::PrepareGlyphs() const {
    for (const Label* label : _objCombo->FindAllInChildren<Label>()) label->PrepareGlyphs();
    // The label holds only one number at a time, so every digit it may come to need is named here.
    _txtCombo->PrepareGlyphs("X0123456789");
}

void ComboBadge::SetGameCombo(int combo) {
    // A combo of 0 or 1 hides the badge, and Update then leaves the old times alone.
    _isCombo = combo >= LeastShownCombo;
    _objCombo->SetActive(_isCombo);
    if (!_isCombo) return;

    const ComboData& step = GameEntry::Gaming->GetComboData(combo);
    _comboTime = _comboTotalTime = static_cast<float>(step.comboTime);
    _txtCombo->SetText(Format("X{0}", combo));
    _imgComboProgress->SetFillAmount(1);
    Pulse();
}

Vec2 ComboBadge::StarSource() const {
    return _imgComboProgress->GetNode().WorldPosition();
}

void ComboBadge::Update() {
    if (!_isCombo || _isNextGameAnim) return;
    GamingComponent& match = *GameEntry::Gaming;
    if (match.IsPropComboTime() || match.IsGamePause()) return;

    _comboTime -= Clock::Delta();
    // With 2 of 5 seconds left the bar is filled to 0.4.
    if (_comboTime > 0) return _imgComboProgress->SetFillAmount(_comboTime / _comboTotalTime);
    // Cleared before the match is told, so the end is reported once and not again on each
    // following frame.
    _isCombo = false;
    match.ResetGameCombo();
}

void ComboBadge::Pulse() {
    // A new combo may arrive in the middle of a pulse. Without the kill and the return to scale 1,
    // the next pulse would start from, and swing back to, an enlarged badge.
    _pulse.Kill();
    _objCombo->SetScale(1);
    _pulse = Tweens::Scale(*_objCombo, PulseScale, PulseSeconds).SetLoops(2, LoopType::Yoyo);
}

}  // namespace keepsake
