#pragma once

#include <string>
#include <vector>

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class CommonRewardItem;
class Label;

struct CommonRewardData {
    std::vector<int> rewardTypes;
    std::vector<int> rewardCounts;
    /// For the confirm button only.
    Callback<> closeAction;
    std::string titleKey;
};

/// Shows what the player has just got, a cell for each reward. Open it with `RewardComponent::ShowRewardView`.
class CommonRewardView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    /// Taken and ignored: whoever waits for the confirm button would wait for good, and the forms below are covered.
    void OnResponseEscKey() override {}

    void BuildCells();
    void OnConfirmClick();

    Ref<Node> _rewardGroup, _banner, _btnConfirm;
    Ref<Label> _txtTitle;
    Ref<CommonRewardItem> _cellTemplate;
    CommonRewardData _data;
    std::vector<Ref<Node>> _cells;
};

}  // namespace keepsake
