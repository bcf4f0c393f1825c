/*
 * Draws one gift of the collection and answers a tap on it. SetData keeps a copy of the cell's
 * data and switches the parts between the locked and the unlocked look; the tap later reads that
 * same copy. The upgrade arrow runs apart from this, and ResetUpgradeMark brings it back to rest
 * when it completes, restarts, is disabled or the cell turns to another gift.
 */
#include "game/girls/gifts/collection/GiftItem.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/girls/gifts/GiftSprites.h"
#include "game/girls/gifts/collection/GiftSource.h"
#include "game/girls/gifts/upgrade/GiftUpgradeViewData.h"
#include "game/shell/CommonTools.h"
#include "game/shell/forms/UIExtension.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GiftItem);

namespace {

constexpr float MarkRise = 35;
constexpr float RiseSeconds = 0.5f, HoldSeconds = 0.2f, FadeSeconds = 0.3f;
constexpr Color LockedTint = Color::FromRgb(0xC4BACE);

}  // namespace

void GiftItem::Bind(Binder& layout) {
    layout.Field("_frame", _frame);
    layout.Field("_icon", _icon);
    layout.Field("_txtValue", _txtValue);
    layout.Field("_txtLock", _txtLock);
    layout.Field("_valueBadge", _valueBadge);
    layout.Field("_starGroup", _starGroup);
    layout.Field("_lockGroup", _lockGroup);
    layout.Field("_upgradeMark", _upgradeMark);
    layout.Field("_stars", _stars);
    layout.Field("_qualityEffects", _qualityEffects);
    layout.Action("OnPointerClick", &GiftItem::OnPointerClick);
    // The resting place is read before an animation can move the mark; each rise and each reset is
    // measured from it.
    layout.Finally([this] { _markStart = _upgradeMark->Position(); });
}

void GiftItem::SetData(const GiftItemData& data) {
    // A cell that now shows another gift must not carry on the old one's arrow, while a refresh of
    // the same gift lets it run.
    if (data.Id != _data.Id) ResetUpgradeMark();
    _data = data;
    _frame->SetSpriteName(GiftSprites::Frame(data.Quality, data.IsUnlock));
    _icon->SetSpriteName(GiftSprites::Icon(data.Id, data.Grade));
    _icon->SetColor(data.IsUnlock ? Color() : LockedTint);

    _lockGroup->SetActive(!data.IsUnlock);
    _valueBadge->SetActive(data.IsUnlock);
    if (data.IsUnlock)
        _txtValue->SetText(CommonTools::FormatNumber(static_cast<float>(data.Value)));
    else
        _txtLock->SetText(GiftSource::Describe(data.Id, data.Type));

    // An unlocked gift of grade 0 hides the whole group; a locked one keeps it, with each star
    // off.
    _starGroup->SetActive(!data.IsUnlock || data.Grade > 0);
    for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->SetActive(data.IsUnlock && i < data.Grade);
    // Qualities count from 1 and the list from 0, so quality 3 lights the effect at index 2.
    for (int i = 0; i < std::ssize(_qualityEffects); ++i)
        _qualityEffects[i]->SetActive(data.IsUnlock && i == data.Quality - 1);
}

void GiftItem::PlayUpgradeAnimation() {
    ResetUpgradeMark();
    // The last fade left the mark transparent, and the reset does not restore its alpha.
    _upgradeMark->SetAlpha(1);
    _upgradeMark->SetActive(true);
    _markAnimation =
        Tweens::MakeSequence(*this)
            .Append(Tweens::MoveY(*_upgradeMark, _markStart.y + MarkRise, RiseSeconds).SetEase(Ease::OutBack))
            .AppendInterval(HoldSeconds)
            .Append(Tweens::Fade(*_upgradeMark, 0, FadeSeconds))
            .OnComplete({this, &GiftItem::ResetUpgradeMark});
}

void GiftItem::OnPointerClick() {
    if (_data.IsUnlock)
        UIExtension::OpenUIForm(UIFormId::GiftUpgradeView, GiftUpgradeViewData{_data.Id, _data.Grade});
    else
        GiftSource::Visit(_data.Id, _data.Type);
}

void GiftItem::ResetUpgradeMark() {
    // Killed first, or a running tween could move the mark away from its place again.
    _markAnimation.Kill();
    _upgradeMark->SetPosition(_markStart);
    _upgradeMark->SetActive(false);
}

}  // namespace keepsake
