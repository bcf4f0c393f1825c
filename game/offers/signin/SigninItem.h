#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Label;
class RewardCell;

/// One day of the sign-in week.
class SigninItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Shows the day at that position, or hides itself when the week is shorter.
    void Init(int index);

private:
    Ref<Label> _txtTitle;
    std::vector<Ref<RewardCell>> _rewardCells;
    std::vector<Ref<Node>> _takenMarks, _takeableMarks;
};

}  // namespace keepsake
