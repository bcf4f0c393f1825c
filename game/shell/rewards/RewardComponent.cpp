/*
 * Turns a reward type and a count into a change in the component that owns that reward, and keeps
 * the ticket count itself in the settings. Get does the granting and, for currencies and tickets,
 * the analytics too; gifts, girls and boosters are passed on to their components. ShowRewardView
 * is separate and changes no balance, so calling it without Get gives the player nothing.
 */
#include "game/shell/rewards/RewardComponent.h"

#include "engine/core/Math.h"
#include "engine/scene/Scripts.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/constants/SettingKeys.h"
#include "game/gaming/boosters/PropItemComponent.h"
#include "game/gaming/boosters/RewardTypeUtility.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/platform/AdComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/rewards/CommonRewardView.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(RewardComponent);

namespace {

using namespace Constant::AnalyticsID;
using Constant::Setting::NoAdsTicketCountKey;

/// The keys are numbered in step in all their enumerations.
template <class E>
E InStep(RewardType type, RewardType firstType, E first) {
    // Carries the distance from the first key over to another enumeration: a key one above
    // BronzeKey, with first 1, gives 2. Reordering the keys in one enumeration alone would grant
    // or report the wrong one.
    return static_cast<E>(static_cast<int>(first) + static_cast<int>(type) - static_cast<int>(firstType));
}

void AddBooster(RewardType type, int count, int getType) {
    // value() demands a type that has a prop item, so callers pass single boosters and never Prop
    // itself.
    GameEntry::PropItem->AddPropItemCount(RewardTypeUtility::TryGetPropItemType(type).value(), count, getType);
}

}  // namespace

void RewardComponent::Get(RewardType type, int count, int sceneID, int shopID, int getType, const std::string& eventId,
                          bool manualAdd) {
    using enum RewardType;
    // Zero is a valid getType: with scene 12, getType 0 reports 0, while -1 reports 12.
    const int source = getType >= 0 ? getType : sceneID;
    switch (type) {
        case Gold:
            // Gold alone passes manualAdd on; the other currencies show in the bars at once.
            GameEntry::Currency->Add(CurrencyType::Gold, count, true, manualAdd);
            GameEntry::Analytics->OnShuShuGoldGetEvent(GOLDGET, source, count, shopID, eventId);
            break;
        case Gem:
            GameEntry::Currency->Add(CurrencyType::Gem, count);
            GameEntry::Analytics->OnShuShuGemGetEvent(GEMGET, source, count, shopID, eventId);
            break;
        case NoAdsTicket:
            AddNoAdsTicketCount(count);
            GameEntry::Analytics->OnShuShuTicketGetEvent(TICKETGET, source, shopID, eventId, count);
            break;
        case BronzeKey:
        case SilverKey:
        case GoldKey:
            GameEntry::Currency->Add(InStep(type, BronzeKey, CurrencyType::BronzeKey), count);
            GameEntry::Analytics->OnShuShuBoxKeyGetEvent(BOXKEYGET, source, InStep(type, BronzeKey, 1), shopID, eventId,
                                                         count);
            break;
        // The count travels as an id here, so it must not be multiplied or summed like an amount.
        case Gift: GameEntry::Gift->UnlockGift(count, sceneID, shopID, eventId); break;
        case Girl: GameEntry::Girls->LimitPackUnlockGirl(count); break;
        case Draw:
        case Shuffle:
        case Magic:
        // Boosters receive getType as it came, -1 included, and not the source with its fallback
        // to the scene.
        case Star: AddBooster(type, count, getType); break;
        case Prop:
            // Prop is a bundle: a count of 2 gives two of each booster, eight in all.
            for (const RewardType booster : {Draw, Shuffle, Magic, Star}) AddBooster(booster, count, getType);
            break;
        default: break;  // A coupon is made by its own component.
    }
}

int RewardComponent::NoAdsTicketCount() const {
    return GameEntry::Setting->GetCount(NoAdsTicketCountKey);
}

void RewardComponent::AddNoAdsTicketCount(int addCount) {
    if (addCount > 0) GameEntry::Setting->SetInt(NoAdsTicketCountKey, SaturatingAdd(NoAdsTicketCount(), addCount));
}

bool RewardComponent::UseNoAdsTicketForScene(int sceneID, int useCount) {
    // A price of nothing succeeds without a ticket event and without completing a video.
    if (useCount <= 0) return true;
    // Checked before the write, so a refusal leaves the count as it was and the stored number
    // cannot drop below zero.
    if (NoAdsTicketCount() < useCount) return false;
    GameEntry::Setting->SetInt(NoAdsTicketCountKey, NoAdsTicketCount() - useCount);
    GameEntry::Analytics->OnShuShuTicketCostEvent(TICKETCOST, sceneID, useCount);
    GameEntry::Ad->CompleteRewardVideo();
    return true;
}

void RewardComponent::ShowRewardView(std::vector<int> types, std::vector<int> counts, Callback<> onConfirm,
                                     std::string titleKey) const {
    UIExtension::OpenUIForm(UIFormId::CommonRewardView, CommonRewardData{std::move(types), std::move(counts),
                                                                         std::move(onConfirm), std::move(titleKey)});
}

void RewardComponent::ShowRewardView(RewardType type, int count, Callback<> onConfirm, std::string titleKey) const {
    // A braced int does not convert to RewardType, so this call picks the overload with lists and
    // does not call itself.
    ShowRewardView({static_cast<int>(type)}, {count}, std::move(onConfirm), std::move(titleKey));
}

}  // namespace keepsake
