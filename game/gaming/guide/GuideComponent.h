#pragma once

#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "game/data/enums/EconomyEnums.h"
#include "runtime/core/Component.h"

namespace keepsake {

class GamingTileItem;
struct GuideData;

/// The tutorial: a finger on three tiles of the very first board, then one booster introduced at the start of each of
/// the next four attempts. It remembers how far the player has come.
class GuideComponent : public Component {
public:
    void Init();

    /// While the board is dealt: shows the next step if it introduces a booster. `onClose` then runs when it closes.
    bool TryShowPropGuide(Callback<> onClose);
    /// Once the board is dealt: shows the next step, of either kind.
    void CheckNeedGuide();

    /// For every tile that is tapped.
    void CheckLevelGuideNextStep(const GamingTileItem& tile);
    void CompleteLevelGuide();
    /// Puts the board back as it was. Unless the step was completed, the next attempt shows it again.
    void StopLevelGuide();

    /// The player has read a booster's introduction: unlocks it, and completes the step.
    void SetPropGuide(PropItemType type);
    /// Hands over, once, the boosters introduced since the last call, as reward types and counts for showing.
    bool TryTakeFirstPropReward(std::vector<int>& types, std::vector<int>& counts);

private:
    const GuideData* DueStep() const;
    void CompleteStep();
    void ShowPropGuide(const GuideData& step, Callback<> onClose);
    void ShowLevelGuideView(const GuideData& step);
    void PointAtNextTile();

    int _curGuideStep = 0;
    const GuideData* _shownStep = nullptr;
    std::vector<Ref<GamingTileItem>> _guideTileItem;  // Still to be tapped.
    std::vector<Ref<Node>> _maskTarget;               // Lifted above the overlay.
    std::optional<int> _overlaySerial;
    std::vector<int> _firstPropType;
};

}  // namespace keepsake
