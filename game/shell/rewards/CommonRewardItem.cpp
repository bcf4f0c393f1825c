/*
 * Draws one reward as an icon with a count or a coupon's percentage, and can play a gift's change
 * into gems. Init may be called again on the same item: it stops a running change and resets the
 * scale before it shows the new reward. Show does the drawing for both Init and the middle of that
 * change, so each face gets its own text, scale and icon position.
 */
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

/// Of the icon's box in the layout: small things are drawn smaller, so that a cell of gold and one of a girl look alike
/// in weight.
float IconScaleOf(RewardType type) {
    using enum RewardType;
    switch (type) {
        case Gold:
        case Gem:
        case Draw:
        case Shuffle:
        case Magic:
        case Star:
        case BronzeKey:
        case SilverKey:
        case GoldKey: return 0.5f;
        case NoAdsTicket:
        case Gift:
        case GiftToGem: return 0.6f;
        case Coupon:
        case Prop: return 0.8f;
        default: return 1;
    }
}

}  // namespace

void CommonRewardItem::Bind(Binder& layout) {
    layout.Field("_icon", _icon);
    layout.Field("_txtCount", _txtCount);
    layout.OptionalField("_txtSale", _txtSale);
    layout.Value("centreLoneIcon", _centreLoneIcon);
}

void CommonRewardItem::Init(RewardType type, double count) {
    // Otherwise the callback of an earlier change could still put gems over the reward shown now.
    _turning.Kill();
    GetNode().SetScale(1);
    Show(type, count);
    if (type == RewardType::GiftToGem) TurnIntoGems();
}

void CommonRewardItem::Show(RewardType type, double count) {
    using enum RewardType;
    // For a girl or a gift this is the id that picks the picture. For a coupon the fraction is cut
    // to 0, so its text is made from the count itself.
    const int whole = TruncateToInt(count);
    if (type == Girl)
        CommonTools::SetIcon(_icon, Format("{0}_cover", whole), "LimitPack");
    else
        CommonTools::SetRewardIcon(_icon, type, whole);

    const bool isOneThing = type == Gift || type == GiftToGem || type == Girl;
    _txtCount->SetText(isOneThing || type == Coupon ? "" : Format("+{0}", whole));
    TrySetActive(_txtSale, type == Coupon);
    // A count of 0.25 reads "25%", and 0.125 reads "12.5%".
    if (_txtSale && type == Coupon) _txtSale->SetText(Format("{0:0.##}%", count * 100));
    _icon->GetNode().SetScale(IconScaleOf(type));
    FitIcon(isOneThing);
}

void CommonRewardItem::FitIcon(bool hasNoText) {
    Node& icon = _icon->GetNode();
    // Read only the first time, before the icon has been moved. A later reading could return the 0
    // set below, and the layout's height would be lost.
    if (!_iconHeight) _iconHeight = icon.Position().y;
    icon.SetPosition({icon.Position().x, hasNoText && _centreLoneIcon ? 0 : *_iconHeight});
}

// The gift stands for 0.6 seconds, shrinks for 0.3, and the gems grow for 0.3, which makes 1.2 in
// all. The sequence ignores the game's time scale and ends if the node is disabled.
void CommonRewardItem::TurnIntoGems() {
    Node& icon = _icon->GetNode();
    _turning = Tweens::MakeSequence(*this)
                   .AppendInterval(GiftShownSeconds)
                   .Append(Tweens::Scale(icon, 0, TurnSeconds))
                   .AppendCallback({this,
                                    [this] {
                                        Show(RewardType::Gem, GemsForOwnedGift);
                                        // Show has just set the gem's full scale of 0.5, so it is
                                        // put back to 0 for the next tween to grow from.
                                        _icon->GetNode().SetScale(0);
                                    }})
                   .Append(Tweens::Scale(icon, IconScaleOf(RewardType::Gem), TurnSeconds))
                   .SetUnscaled()
                   .SetLink(GetNode(), keepsake::OnDisable::Kill);
}

}  // namespace keepsake
