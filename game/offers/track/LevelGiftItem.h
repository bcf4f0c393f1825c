#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Image;
class Label;

/// One level's row of the reward track. A tap claims all that the level has to give.
///
/// In a layout: `spriteCanClaim` and `spriteCannotClaim`, for `_imgClaimStatus`. The lists are in the order of the
/// tiers: free, first and second.
class LevelGiftItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void UpdateDisplay(int level);
    void RefreshDisplay();

    /// Whether the player has reached the level, and one of its rewards waits.
    static bool IsClaimable(int level);

private:
    void OnItemClick();

    Ref<Label> _txtLevel;
    std::vector<Ref<Label>> _txtRewards;
    std::vector<Ref<Node>> _claimedMarks, _locks, _masks;
    Ref<Node> _objCanClaim;
    Ref<Image> _imgClaimStatus;
    std::string _spriteCanClaim, _spriteCannotClaim;
    int _currentLevel = 0;
};

}  // namespace keepsake
