#pragma once

#include <vector>

#include "game/data/enums/OfferEnums.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Label;
class RewardCell;
class Toggle;

/// What each card pays, a tab for each. The argument names the first tab: a `MonthCardRuleViewData`, a
/// `MonthCardRuleType` or its number.
class MonthCardRuleView final : public VessikBaseUIForm {
public:
    /// The text key of that card's name.
    static std::string NameKey(MonthCardRuleType ruleType);

    void Bind(Binder& layout) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void Show(MonthCardRuleType ruleType);

    /// By `MonthCardRuleType`.
    std::vector<Ref<Toggle>> _toggles;
    Ref<Label> _txtDescription;
    Ref<Node> _objSpecialRoot;
    std::vector<Ref<RewardCell>> _dailyCells, _specialCells, _instantCells;
};

}  // namespace keepsake
