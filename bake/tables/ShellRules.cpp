
/*
 * Checks the tables behind combos, boosters, sounds and forms against what the game's code counts
 * on, such as fixed row counts and ids. CheckShellRules hands each helper its table, and
 * CheckBoosters fetches its own three. The helpers share no state and can run in any order.
 */
#include <set>

#include "bake/tables/TableRules.h"
#include "bake/tables/TableSources.h"
#include "game/data/enums/SoundID.h"
#include "game/data/enums/UIFormId.h"

namespace keepsake::bake {
namespace {

constexpr int ComboSteps = 10;
constexpr int BoosterKinds = 4;

void CheckCombos(const SourceTable<CorvaneComboInfo>& steps) {
    steps.RequireIdsFromOne(ComboSteps);
    for (const auto& step : steps) {
        step.Require(step.Time > 0, "Time must be above 0");
        step.Require(step.Add >= 0, "Add is a bonus and cannot be below 0");
        step.Require(step.Color.size() == 3, "Color must be red, green and blue");
    }
}

// The three booster tables must cover the same ids, 1 to 4, so that a booster has its item, its
// gold price row and its in-game offer.
void CheckBoosters(const TableSources& tables) {
    tables.Get<CorvanePropItemInfo>().RequireIdsFromOne(BoosterKinds);
    tables.Get<CorvaneGoldShopInfo>().RequireIdsFromOne(BoosterKinds);
    tables.Get<CorvaneInGameShopInfo>().RequireIdsFromOne(BoosterKinds);
    for (const auto& offer : tables.Get<CorvaneInGameShopInfo>())
        offer.Require(offer.VideoCount >= 1, "VideoCount must be at least 1");
}

void CheckSounds(const SourceTable<CorvaneSoundInfo>& sounds) {
    using enum SoundID;
    // The sounds named here by id must each have a row; other rows in the table are not looked at.
    for (const SoundID id :
         {ButtonClick, Release, PopupAppear, PopupDisappear, Collect1, Collect2, Collect3, Fail, Usebooster, Usestar,
          SmallChestOpen, GetCoin, Cost, Music, MainBGM, GiftEff_Car, GiftEff_Phone, GiftEff_Bag, HitPig})
        sounds.RequireIds({static_cast<int>(id)});
    // The reference check fills {0} with each girl's id to find the files. Without the placeholder
    // all characters would share one track. The search is skipped when the row itself is absent,
    // which the loop above covers.
    if (const auto* music = sounds.Find(static_cast<int>(Music)))
        music->Require(music->AssetName.find("{0}") != std::string::npos, "the name must hold {0} for the character");
}

void CheckForms(const SourceTable<CorvaneUIFormInfo>& forms) {
    using enum UIFormId;
    // Forms of which several may be open at once.
    const std::set stacking = {MessageView, CommonRewardView, CurrencyShortageView};
    // Forms that must not pause what they cover, nor open twice; MainView is held to the same rule
    // below.
    const std::set overMatch = {GamePauseView,  GameVictoryView, GameFailView,        GameReviveView,    PropGuideView,
                                LevelGuideView, SetVoiceView,    GameBuyPropItemView, AdTicketChoiceView};
    for (const auto& form : forms) {
        const auto id = static_cast<UIFormId>(form.Id);
        // Applies to every row, including forms in neither set.
        form.Require(form.UIGroupName != "Third", "group Third refuses forms, which could block a match for good");
        if (stacking.contains(id)) form.Require(form.AllowMultiInstance, "this form must allow several instances");
        if (overMatch.contains(id) || id == MainView) {
            form.Require(!form.AllowMultiInstance && !form.PauseCoveredUIForm,
                         "this form must allow one instance and not pause what it covers");
        }
    }
}

}  // namespace

void CheckShellRules(const TableSources& tables) {
    CheckCombos(tables.Get<CorvaneComboInfo>());
    CheckBoosters(tables);
    CheckSounds(tables.Get<CorvaneSoundInfo>());
    CheckForms(tables.Get<CorvaneUIFormInfo>());
}

}  // namespace keepsake::bake
