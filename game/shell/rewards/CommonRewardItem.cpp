#include "game/shell/rewards/CommonRewardItem.h"

#include "engine/core/Format.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/foundation/CorvaneEngineExtension.h"
#include "game/shell/CommonTools.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CommonRewardItem);

namespace {

constexpr int GemsForOwnedGift = 10;
constexpr float GiftShownSeconds = 0.6f;
constexpr float TurnSeconds = 0.3f;

}  // namespace

void CommonRewardItem::Bind(Binder& layout) {
    layout.Field("_icon", _icon);
    layout.Field("_txtCount", _txtCount);
    layout.OptionalField("_txtSale", _txtSale);
    layout.Value("centreLoneIcon", _centreLoneIcon);
}

void CommonRewardItem::Init(RewardType type, double count) {
    _turning.Kill();
    _icon->GetNode().SetScale(1);
    Show(type, count);
    if (type == RewardType::GiftToGem) TurnIntoGems();
}

void CommonRewardItem::Show(RewardType type, double count) {
    using enum RewardType;
    const int whole = TruncateToInt(count);
    if (type == Girl)
        CommonTools::SetIcon(_icon, Format("{0}_cover", whole), "LimitPack");
    else
        CommonTools::SetRewardIcon(_icon, type, whole);

    const bool isOneThing = type == Gift || type == GiftToGem || type == Girl;
    _txtCount->SetText(isOneThing || type == Coupon ? "" : Format("+{0}", whole));
    TrySetActive(_txtSale, type == Coupon);
    if (_txtSale && type == Coupon) _txtSale->SetText(Format("{0:0.##}%", count * 100));
    FitIcon(isOneThing);
}

void CommonRewardItem::FitIcon(bool hasNoText) {
    Node& icon = _icon->GetNode();
    if (!_iconHeight) _iconHeight = icon.Position().y;
    icon.SetPosition({icon.Position().x, hasNoText && _centreLoneIcon ? 0 : *_iconHeight});
}

void CommonRewardItem::TurnIntoGems() {
    Node& icon = _icon->GetNode();
    _turning = Tweens::MakeSequence(*this)
                   .AppendInterval(GiftShownSeconds)
                   .Append(Tweens::Scale(icon, 0, TurnSeconds))
                   .AppendCallback({this, [this] { Show(RewardType::Gem, GemsForOwnedGift); }})
                   .Append(Tweens::Scale(icon, 1, TurnSeconds))
                   .SetUnscaled()
                   .SetLink(GetNode(), keepsake::OnDisable::Kill);
}

}  // namespace keepsake
