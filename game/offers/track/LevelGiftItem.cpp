/*
 * Displays one level's three reward tiers and claims them on a tap. UpdateDisplay stores the level
 * with a copy of its status, and ShowState combines that copy with the level's table row and the
 * player's unlocked purchases. Because the copy does not follow later changes, RefreshDisplay
 * fetches the status again after a claim. Reset returns the row to a neutral look between uses.
 */
#include "game/offers/track/LevelGiftItem.h"

#include <array>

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

// The order here matches the order of the layout's lists, so one index serves both. The free tier
// counts as owned by everyone; the other two depend on their purchase being unlocked.
std::array<Tier, 3> TiersOf(const CorvaneExpInfo& row, const LevelGiftStatus& status) {
    const ExpComponent& exp = *GameEntry::Exp;
    return {
        {{row.FreeRewardCount, true, status.IsFreeClaimed, status.CanClaimFree},
         {row.Purchase1RewardCount, exp.IsPurchase1Unlocked(), status.IsPurchase1Claimed, status.CanClaimPurchase1},
         {row.Purchase2RewardCount, exp.IsPurchase2Unlocked(), status.IsPurchase2Claimed, status.CanClaimPurchase2}}};
}

template <class Part>
Part* At(const std::vector<Ref<Part>>& parts, size_t index) {
    return index < parts.size() ? parts[index].Get() : nullptr;
}

void Show(Node* part, bool shown) {
    if (part) part->SetActive(shown);
}

void Write(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

KEEPSAKE_SCRIPT(LevelGiftItem);

void LevelGiftItem::Bind(Binder& layout) {
    layout.OptionalField("_txtLevel", _txtLevel);
    layout.Field("_txtRewards", _txtRewards);
    layout.Field("_claimedMarks", _claimedMarks);
    layout.Field("_locks", _locks);
    layout.Field("_masks", _masks);
    layout.OptionalField("_objCanClaim", _objCanClaim);
    layout.OptionalField("_objLevelNotReached", _objLevelNotReached);
    layout.OptionalField("_imgClaimStatus", _imgClaimStatus);
    layout.Value("spriteCanClaim", _spriteCanClaim);
    layout.Value("spriteCannotClaim", _spriteCannotClaim);
    layout.Action("OnItemClick", &LevelGiftItem::OnItemClick);
}

// A paid tier counts only if its purchase is unlocked as well. A level without a status is not
// claimable.
bool LevelGiftItem::IsClaimable(int level) {
    const ExpComponent& exp = *GameEntry::Exp;
    const LevelGiftStatus* status = exp.GetLevelGiftStatus(level);
    return status && exp.CurLevel() >= level &&
           (status->CanClaimFree || (status->CanClaimPurchase1 && exp.IsPurchase1Unlocked()) ||
            (status->CanClaimPurchase2 && exp.IsPurchase2Unlocked()));
}

void LevelGiftItem::UpdateDisplay(int level, const LevelGiftStatus* status) {
    _currentLevel = level;
    // Held by value, so the row does not depend on how long the caller's pointer stays valid.
    _currentStatus = status ? std::optional(*status) : std::nullopt;
    Write(_txtLevel.Get(), std::to_string(level));
    ShowState();
}

void LevelGiftItem::RefreshDisplay() {
    UpdateDisplay(_currentLevel, GameEntry::Exp->GetLevelGiftStatus(_currentLevel));
}

void LevelGiftItem::Reset() {
    _currentLevel = 0;
    _currentStatus.reset();
    Write(_txtLevel.Get(), "");
    for (size_t i = 0; i < 3; ++i) {
        Write(At(_txtRewards, i), "");
        Show(At(_claimedMarks, i), false);
        Show(At(_locks, i), false);
        // An idle row is masked but carries no locks or claimed marks.
        Show(At(_masks, i), true);
    }
    Show(_objCanClaim.Get(), false);
    Show(_objLevelNotReached.Get(), true);
}

void LevelGiftItem::ShowState() {
    const auto* row = GameEntry::DataTable->FindRow<CorvaneExpInfo>(_currentLevel);
    // With no table row or no status, only the level number has changed by now. A row fresh from
    // the pool then keeps the look that Reset gave it.
    if (!row || !_currentStatus) return;
    const std::array<Tier, 3> tiers = TiersOf(*row, *_currentStatus);
    for (size_t i = 0; i < tiers.size(); ++i) {
        const auto& [gold, isOwned, isClaimed, canClaim] = tiers[i];
        Write(At(_txtRewards, i), Format("+{0}", gold));
        Show(At(_claimedMarks, i), isClaimed);
        Show(At(_locks, i), !isOwned);
        // The mask covers a tier that is not owned, or one that is owned but neither claimed nor
        // claimable yet. A claimed tier stays uncovered under its mark.
        Show(At(_masks, i), !isOwned || (!isClaimed && !canClaim));
    }
    // The status alone is not enough: a player at level 4 does not see level 5 as ready.
    const bool isReady = _currentStatus->CanClaimAny() && GameEntry::Exp->CurLevel() >= _currentLevel;
    Show(_objCanClaim.Get(), isReady);
    Show(_objLevelNotReached.Get(), !isReady);
    if (_imgClaimStatus) _imgClaimStatus->SetSpriteName(isReady ? _spriteCanClaim : _spriteCannotClaim);
}

void LevelGiftItem::OnItemClick() {
    // The tests run from left to right, so ClaimAllRewards is called only for a claimable level,
    // and the row is redrawn only if it reports success.
    if (_currentStatus && IsClaimable(_currentLevel) && GameEntry::Exp->ClaimAllRewards(_currentLevel))
        RefreshDisplay();
}

}  // namespace keepsake
