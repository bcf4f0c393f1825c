/*
 * Shows a gift alone or beside its next grade, and plays a bounce or a grade's effect over it.
 * `Show` sets only sprites and panels, so a refresh does not cut off a running effect. Bounce and
 * effect hold one tween each, which is ended before the next one starts, and disabling the node
 * ends both.
 */
#include "game/girls/gifts/upgrade/GiftShowcase.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/gifts/GiftSprites.h"
#include "game/girls/gifts/upgrade/GiftPortrait.h"
#include "game/shell/GameEntry.h"
#include "game/shell/sound/SoundExtension.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GiftShowcase);

namespace {

constexpr float BouncePunch = 0.14f, BounceSeconds = 0.4f;
constexpr int BounceVibrato = 6;
constexpr float GradeEffectSeconds = 2;

}  // namespace

void GiftShowcase::Bind(Binder& layout) {
    layout.Field("_frame", _frame);
    layout.Field("_gifts", _gifts);
    layout.Field("_singlePanel", _singlePanel);
    layout.Field("_twoGiftPanel", _twoGiftPanel);
    layout.Field("_single", _single);
    layout.Field("_current", _current);
    layout.Field("_next", _next);
    layout.Field("_gradeEffects", _gradeEffects);
}

void GiftShowcase::Show(int giftId, int grade, bool withNextGrade) {
    _frame->SetSpriteName(GiftSprites::Frame(GameEntry::Gift->GetGiftQuality(giftId)));
    _singlePanel->SetActive(!withNextGrade);
    _twoGiftPanel->SetActive(withNextGrade);
    if (withNextGrade) {
        _current->Show(giftId, grade);
        _next->Show(giftId, grade + 1);
    } else {
        _single->Show(giftId, grade);
    }
}

void GiftShowcase::Bounce() {
    _bounce.Complete();
    _bounce = Tweens::PunchScale(*_gifts, BouncePunch, BounceSeconds, BounceVibrato);
}

void GiftShowcase::PlayGradeEffect(int grade) {
    // Grade 1 plays effect 0. A grade without an effect of its own plays no sound either, and
    // leaves a running effect alone.
    if (grade < 1 || grade > std::ssize(_gradeEffects)) return;
    StopGradeEffect();
    _gradeEffects[grade - 1]->SetActive(true);  // Its emitters start afresh whenever they are shown.
    SoundExtension::PlaySound(SoundID::SmallChestOpen);
    _gradeUpgradeEffectTween = Tweens::Delay(GradeEffectSeconds, {this, &GiftShowcase::StopGradeEffect});
}

void GiftShowcase::OnDisable() {
    _bounce.Complete();
    StopGradeEffect();
}

void GiftShowcase::StopGradeEffect() {
    // Without this, the timer of an earlier effect would hide a newer one: if a second starts
    // after 1.5 seconds, it would vanish half a second later.
    _gradeUpgradeEffectTween.Kill();
    for (const Ref<Node>& effect : _gradeEffects) effect->SetActive(false);
}

}  // namespace keepsake
