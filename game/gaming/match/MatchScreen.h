#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace keepsake {

class GamingTileManager;

/// What the rules of a match ask of the screen that it is played on.
class MatchScreen {
public:
    virtual GamingTileManager& TileManager() const = 0;
    /// A picture change is queued or running. The board's end test does nothing meanwhile.
    virtual bool IsChangePic() const = 0;
    /// Gold for the triples that were left when the grade was won.
    virtual int GetBonusGold() const = 0;

    virtual void SetLowSpace(bool active) = 0;
    /// Holds the combo's countdown until the next deal.
    virtual void SetNextGameAnim(bool held) = 0;
    /// Hides the pause button while the tutorial points at tiles.
    virtual void SetLevelGuide(bool active) = 0;
    /// -1 is the picture of the stage being played.
    virtual void LoadPic(int picId) = 0;

    /// Celebrates a cleared triple, if it deserves it. Every `done` must be called once, as it adds the score.
    virtual void ShowGiftEff(int giftId, Callback<> done) = 0;
    /// Flies a score from a world position to the progress bar. On arrival the screen calls the match's
    /// `CheckGiftValue` and then the board's `CheckGameEnd`.
    virtual void OnCombineComplete(int giftValue, Vec2 beginPos, float comboValue) = 0;
    /// The same with no flight.
    virtual void OnGMCombineComplete(float giftValue) = 0;

    /// The two ways into the ending of a won grade, with and without tiles to clear first. Both may be called in one
    /// attempt; the ending runs once, and finishes with the match's `SetGameEndData(true)`.
    virtual void ClearTilesAndShowGradeFinish() = 0;
    virtual void OnGradeFinish() = 0;

protected:
    ~MatchScreen() = default;
};

}  // namespace keepsake
