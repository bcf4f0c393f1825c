#include "game/offers/track/LevelGiftItem.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/rows/GiftRows.h"
#include "game/girls/level/ExpComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

struct Tier {
    int gold;
    bool isOwned, isClaimed, canClaim;
};

/// Empty for a level that the table lacks.
std::vector<Tier> TiersOf(int level) {
    const ExpComponent& exp = *GameEntry::Exp;
    const auto* row = GameEntry::DataTable->FindRow<CorvaneExpInfo>(level);
    const LevelGiftStatus* status = exp.GetLevelGiftStatus(level);
    if (!row || !status) return {};
    return {
        {row->FreeRewardCount, true, status->IsFreeClaimed, status->CanClaimFree},
        {row->Purchase1RewardCount, exp.IsPurchase1Unlocked(), status->IsPurchase1Claimed, status->CanClaimPurchase1},
        {row->Purchase2RewardCount, exp.IsPurchase2Unlocked(), status->IsPurchase2Claimed, status->CanClaimPurchase2}};
}

}  // namespace

KEEPSAKE_SCRIPT(LevelGiftItem);

void LevelGiftItem::Bind(Binder& layout) {
    layout.Field("_txtLevel", _txtLevel);
    layout.Field("_txtRewards", _txtRewards);
    layout.Field("_claimedMarks", _claimedMarks);
    layout.Field("_locks", _locks);
    layout.Field("_masks", _masks);
    layout.Field("_objCanClaim", _objCanClaim);
    layout.Field("_imgClaimStatus", _imgClaimStatus);
    layout.Value("spriteCanClaim", _spriteCanClaim);
    layout.Value("spriteCannotClaim", _spriteCannotClaim);
    layout.Action("OnItemClick", &LevelGiftItem::OnItemClick);
}

bool LevelGiftItem::IsClaimable(int level) {
    return GameEntry::Exp->CurLevel() >= level &&
           std::ranges::any_of(TiersOf(level), [](const Tier& tier) { return tier.isOwned && tier.canClaim; });
}

void LevelGiftItem::UpdateDisplay(int level) {
    _currentLevel = level;
    _txtLevel->SetText(std::to_string(level));
    RefreshDisplay();
}

void LevelGiftItem::RefreshDisplay() {
    const std::vector<Tier> tiers = TiersOf(_currentLevel);
    for (size_t i = 0; i < tiers.size(); ++i) {
        const auto& [gold, isOwned, isClaimed, canClaim] = tiers[i];
        _txtRewards.at(i)->SetText(Format("+{0}", gold));
        _claimedMarks.at(i)->SetActive(isClaimed);
        _locks.at(i)->SetActive(!isOwned);
        _masks.at(i)->SetActive(!isOwned || (!isClaimed && !canClaim));
    }
    const bool isClaimable = IsClaimable(_currentLevel);
    _objCanClaim->SetActive(isClaimable);
    _imgClaimStatus->SetSpriteName(isClaimable ? _spriteCanClaim : _spriteCannotClaim);
}

void LevelGiftItem::OnItemClick() {
    if (IsClaimable(_currentLevel) && GameEntry::Exp->ClaimAllRewards(_currentLevel)) RefreshDisplay();
}

}  // namespace keepsake
