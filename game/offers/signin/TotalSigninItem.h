#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Button;
class Label;
class RewardCell;
struct CorvaneSignTotalInfo;

/// One sign-in milestone, with its buttons to claim it plain or doubled.
class TotalSigninItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void Init(const CorvaneSignTotalInfo& row);

private:
    Ref<Label> _txtTitle;
    std::vector<Ref<RewardCell>> _rewardCells;
    std::vector<Ref<Button>> _claimButtons;
    Ref<Node> _objTaken, _objLocked;
    int _id = 0;
};

}  // namespace keepsake
