/*
 * Shows the rules of one card type at a time: its description and its daily, special and instant
 * rewards. OnOpen reads the type from the user data and selects its toggle, and the handlers added
 * in OnInit switch to another type afterwards; both paths end in Show. The enum's values index
 * both NameKeys and _toggles, so the three must keep the same order.
 */
#include "game/offers/cards/MonthCardRuleView.h"

#include <array>

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Toggle.h"
#include "game/offers/cards/MonthlyCardComponent.h"
#include "game/offers/common/RewardCell.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

namespace {

/// By `MonthCardRuleType`.
constexpr std::array NameKeys{"VIP/SilverCard", "VIP/GoldCard", "VIP/PlatinumCard"};

// Takes the form's own data first, then a plain number in range: 1 means the entry "VIP/GoldCard".
// A number such as 3 is passed on to UserDataOr, with Month as the fallback.
MonthCardRuleType RuleTypeIn(const std::any& userData) {
    if (const auto* data = std::any_cast<MonthCardRuleViewData>(&userData)) return data->RuleType;
    if (const int* number = std::any_cast<int>(&userData); number && *number >= 0 && *number < std::ssize(NameKeys))
        return static_cast<MonthCardRuleType>(*number);
    return UserDataOr(userData, MonthCardRuleType::Month);
}

// Within the cells' boxes: a gift has the room of a count to itself.
IconFit RuleIconFit(RewardType type) {
    switch (type) {
        case RewardType::Gift: return {.scale = 0.6f};
        case RewardType::Prop: return {.scale = 0.5f};
        default: return {.scale = 0.4f};
    }
}

}  // namespace

KEEPSAKE_SCRIPT(MonthCardRuleView);

std::string MonthCardRuleView::NameKey(MonthCardRuleType ruleType) {
    return NameKeys.at(static_cast<size_t>(ruleType));
}

void MonthCardRuleView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_toggles", _toggles);
    layout.Field("_txtDescription", _txtDescription);
    layout.Field("_objSpecialRoot", _objSpecialRoot);
    layout.Field("_dailyCells", _dailyCells);
    layout.Field("_specialCells", _specialCells);
    layout.Field("_instantCells", _instantCells);
}

void MonthCardRuleView::OnInit(const std::any& userData) {
    VessikBaseUIForm::OnInit(userData);
    for (const MonthCardRuleType ruleType : EnumValues<MonthCardRuleType>()) {
        _toggles.at(static_cast<size_t>(ruleType))->Changed.Add(this, [this, ruleType](bool isOn) {
            // A toggle going off is ignored, or it would draw its own type again over the newly
            // chosen one.
            if (isOn) Show(ruleType);
        });
    }
}

void MonthCardRuleView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    const MonthCardRuleType ruleType = RuleTypeIn(userData);
    // Setting it without notice keeps the handler from calling Show a second time.
    _toggles.at(static_cast<size_t>(ruleType))->SetOnWithoutNotify(true);
    Show(ruleType);
}

void MonthCardRuleView::Show(MonthCardRuleType ruleType) {
    const MonthlyCardCatalog& catalog = GameEntry::MonthlyCard->Catalog();
    // The value 1 gives the key "VIP/GoldCard/Tips".
    _txtDescription->SetKey(NameKey(ruleType) + "/Tips");
    _objSpecialRoot->SetActive(ruleType != MonthCardRuleType::Month);
    ShowRewardsIn(_dailyCells, catalog.BuildRuleDailyRewards(ruleType), RuleIconFit);
    ShowRewardsIn(_specialCells, catalog.BuildRuleSpecialRewards(ruleType), RuleIconFit);
    ShowRewardsIn(_instantCells, catalog.BuildRuleInstantRewards(ruleType), RuleIconFit);
}

}  // namespace keepsake
