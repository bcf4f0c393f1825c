#pragma once

// What the game's code takes for granted about its tables. Each function reports every breach that it finds.

namespace keepsake::bake {

class TableSources;

/// The one level gift that the game opens early; the others come together, later.
inline constexpr int EarlyLevelGift = 11;

/// Characters, stories, grades, player levels and regional orders.
void CheckStoryRules(const TableSources& tables);
/// Gifts, their upgrades, and that each is given where its `From` says.
void CheckGiftRules(const TableSources& tables);
/// Products, discounts, chests and the piggy bank.
void CheckStoreRules(const TableSources& tables);
/// Reward lists, cards, chains, sign-in, video ladders and the three-day pack.
void CheckOfferRules(const TableSources& tables);
/// Combos, boosters, sounds and forms.
void CheckShellRules(const TableSources& tables);
/// That a player who never pays can open and finish every grade. Needs tables that keep all the rules above.
void CheckProgression(const TableSources& tables);
/// That the texts, sprites, skeletons, sounds and pictures which the tables name have been baked.
void CheckReferences(const TableSources& tables);

}  // namespace keepsake::bake
