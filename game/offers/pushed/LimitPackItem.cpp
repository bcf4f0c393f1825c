/*
 * Draws the card of one pack and starts its purchase. `Init` stores the pack, reports the showing
 * and calls the virtual `RefreshView`, where the variants add their pictures after the shared
 * texts, cells and time. Afterwards the view calls `RefreshTime` and `IsOnSale`, which read the
 * pack shared with `LimitPackComponent`, so changes made there show up without another `Init`.
 */
#include "game/offers/pushed/LimitPackItem.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/offers/common/Countdown.h"
#include "game/offers/pushed/LimitPackComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/shop/ShopComponent.h"

namespace keepsake {

namespace {

/// For one to four boosters.
const std::vector<std::vector<Vec2>> BoosterPlaces = {
    {{0, 0}}, {{-70, 0}, {70, 0}}, {{0, 70}, {-70, -70}, {70, -70}}, {{-70, 70}, {70, 70}, {-70, -70}, {70, -70}}};

}  // namespace

KEEPSAKE_SCRIPT(LimitPackItem);
KEEPSAKE_SCRIPT(GiftLimitPackItem);
KEEPSAKE_SCRIPT(GirlLimitPackItem);
KEEPSAKE_SCRIPT(PropLimitPack);

void LimitPackItem::Bind(Binder& layout) {
    layout.Field("_txtDiscount", _txtDiscount);
    layout.Field("_txtPrice", _txtPrice);
    layout.Field("_txtTime", _txtTime);
    layout.Field("_rewardRow", _rewardRow);
    layout.Field("_rewardItems", _rewardItems);
    layout.Value("packType", _packType);
    layout.Action("OnClickBuy", &LimitPackItem::OnClickBuy);
}

void LimitPackItem::Init(std::shared_ptr<const LimitPackData> pack) {
    _pack = std::move(pack);
    // An untimed pack has no end to count to, so the report gets -1 for it.
    const int secondsLeft = _pack->IsTimed()
                                ? CommonTools::GetTimeBackSeconds(GameEntry::Time->CurrentTime(), _pack->End())
                                : LimitPackData::NoTimeLimit;
    GameEntry::Analytics->OnShuShuEventShowEvent(Constant::AnalyticsID::EVENT_SHOW, _pack->event_id, secondsLeft,
                                                 GameEntry::Shop->GetShopInfoPrice(_pack->PayId()),
                                                 static_cast<int>(_pack->PackType()));
    RefreshView();
}

void LimitPackItem::RefreshView() {
    // Both "70" and "70%" come out as "70%OFF".
    _txtDiscount->SetText(_pack->discount + (Contains(_pack->discount, "%") ? "OFF" : "%OFF"));
    _txtPrice->SetText(GameEntry::Shop->GetShopItemPrice(_pack->PayId()));
    // Cells are matched by kind, not by position. A cell whose kind the pack lacks is not touched
    // here.
    for (const auto& cell : _rewardItems)
        if (const auto reward = _pack->TryGetReward(cell->Type())) cell->Show(*reward);
    // Has to follow the loop above, since the fitting counts the cells that are active by then.
    FitRewardRow();
    RefreshTime();
}

// A push may hold any number of rewards, and the buyer must see them all.
void LimitPackItem::FitRewardRow() {
    float width = 0;
    for (const Node& cell : _rewardRow->Children())
        if (cell.ActiveSelf()) width += cell.Size().x;
    if (width <= _rewardRow->Size().x) return;
    // A row 600 wide with cells of 800 is scaled to 0.75 and then widened to 800, so it still
    // covers 600 on screen. The scale is worked out first because `SetWidth` changes the size it
    // is based on.
    _rewardRow->SetScale(_rewardRow->Size().x / width);
    _rewardRow->SetWidth(width);
}

void LimitPackItem::RefreshTime() {
    _txtTime->SetText(_pack->IsTimed() ? ClockText(_pack->End() - GameEntry::Time->CurrentTime()) : "");
    // The text's parent is switched as well, so an untimed pack shows no empty time box.
    _txtTime->GetNode().Parent()->SetActive(_pack->IsTimed());
}

// Compares the end with the clock itself instead of reading `isExpired`, so the answer is right
// even before the next heartbeat has marked the pack.
bool LimitPackItem::IsOnSale() const {
    return !_pack->isBuy && !_pack->HasEnded(GameEntry::Time->CurrentTime());
}

void LimitPackItem::OnClickBuy() {
    // The card may still be visible when its pack has just ended or been bought, so the click
    // checks again.
    if (IsOnSale()) GameEntry::LimitPack->BuyLimitPack(_pack);
}

void GiftLimitPackItem::Bind(Binder& layout) {
    LimitPackItem::Bind(layout);
    layout.Field("_imgGift", _imgGift);
}

void GiftLimitPackItem::RefreshView() {
    LimitPackItem::RefreshView();
    // Without a gift in the pack, the layout's own picture stays.
    if (const auto gift = Pack().TryGetReward(RewardType::Gift))
        CommonTools::SetRewardIcon(_imgGift, gift->type, gift->count);
}

void GirlLimitPackItem::Bind(Binder& layout) {
    LimitPackItem::Bind(layout);
    layout.Field("_imgCover", _imgCover);
    layout.Field("_imgHead", _imgHead);
}

void GirlLimitPackItem::RefreshView() {
    LimitPackItem::RefreshView();
    const auto girl = Pack().TryGetReward(RewardType::Girl);
    // A girl reward carries her id in `count`. For girl 12 with first picture 45, the cover is
    // "LimitPack/45_cover" and the head "HeadIcon/toux_12". No girl gives 0 and no picture gives
    // -1, and both leave the art unchanged.
    const int picture = girl ? LimitPackComponent::GetGirlPackPic(girl->count) : 0;
    if (picture <= 0) return;
    _imgCover->SetSpriteName(Format("LimitPack/{0}_cover", picture));
    _imgHead->SetSpriteName(Format("HeadIcon/toux_{0}", girl->count));
}

void PropLimitPack::Bind(Binder& layout) {
    LimitPackItem::Bind(layout);
    layout.Field("_propItems", _propItems);
    layout.Field("_propIcons", _propIcons);
}

void PropLimitPack::RefreshView() {
    LimitPackItem::RefreshView();
    // A copy, so that the filter below does not remove cells from `_propItems` itself.
    std::vector<Ref<LimitPackRewardItem>> held = _propItems;
    std::erase_if(held, [this](const auto& cell) { return Pack().GetRewardCount(cell->Type()) <= 0; });
    // With nothing held, `held.size() - 1` would wrap round and the remainder below would divide
    // by zero.
    if (held.empty()) return;

    // The row is chosen by how many are held: three take the third row, one above two. The table
    // ends at four, and `at` throws beyond that, so a layout must not let more than four match.
    for (size_t i = 0; i < held.size(); ++i) held[i]->GetNode().SetPosition(BoosterPlaces.at(held.size() - 1).at(i));
    // The pictures repeat in turn: two boosters over five icons give 0, 1, 0, 1, 0.
    for (size_t i = 0; i < _propIcons.size(); ++i) CommonTools::SetIcon(_propIcons[i], held[i % held.size()]->Type());
}

}  // namespace keepsake
