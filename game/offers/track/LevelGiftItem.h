#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/girls/level/LevelGiftStatus.h"

namespace keepsake {

class Image;
class Label;

/// One level's row of the reward track. A tap claims all that the level has to give. Rows are pooled, and show one
/// level after another.
///
/// In a layout: `spriteCanClaim` and `spriteCannotClaim`, for `_imgClaimStatus`. The lists are in the order of the
/// tiers: free, first and second. Every part may be left out.
class LevelGiftItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// `status` is null for a level that the track does not know.
    void UpdateDisplay(int level, const LevelGiftStatus* status);
    /// Reads the level's status again.
    void RefreshDisplay();
    /// Shows no level, as a row waiting in the pool.
    void Reset();

    int CurrentLevel() const { return _currentLevel; }

    /// Whether the player has reached the level, and one of its rewards waits.
    static bool IsClaimable(int level);

private:
    void ShowState();
    void OnItemClick();

    Ref<Label> _txtLevel;
    std::vector<Ref<Label>> _txtRewards;
    std::vector<Ref<Node>> _claimedMarks, _locks, _masks;
    Ref<Node> _objCanClaim, _objLevelNotReached;
    Ref<Image> _imgClaimStatus;
    std::string _spriteCanClaim, _spriteCannotClaim;
    int _currentLevel = 0;
    std::optional<LevelGiftStatus> _currentStatus;
};

}  // namespace keepsake
