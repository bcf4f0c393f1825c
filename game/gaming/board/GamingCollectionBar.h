#pragma once

#include "game/gaming/board/GamingTileItem.h"

namespace keepsake {

/// The holding bar: seven slots into which tapped tiles fly. Tiles of a kind gather side by side, and three that have
/// settled clear together. The tiles stay children of the board; the bar only says where they go.
class GamingCollectionBar : public Behaviour {
public:
    static constexpr int Capacity = 7;

    void Bind(Binder& layout) override;
    /// Empties it for a new board.
    void ResetGame(GamingTileManager& board);

    /// From the left, with those in flight and those clearing.
    const TileList& CollectedTiles() const { return _collectedTiles; }
    /// Full, with no three of a kind that will make room.
    bool IsGameOutSpace() const;

    /// Does nothing when the bar is full or the match takes no taps.
    void CollectTile(GamingTileItem& tile);
    /// Takes a tile out, if it is there, and closes the gap.
    void RemoveCollectedTile(const GamingTileItem& tile);
    /// Takes out the last tiles that are not clearing, and returns them from the left.
    TileList TakeLastTiles(size_t count);

    /// Hides the tiles while the bar is away, or shows them again in their slots.
    void SetCollectedTilesActive(bool active);
    /// Puts every tile in its slot at once.
    void RefreshCollectedTilesSlotPosition();

private:
    size_t FindInsertIndex(int kind) const;
    void InsertTile(GamingTileItem& tile, size_t index);
    /// Sends every tile to the slot of its index, unless it is there or on its way.
    void SortBar();
    void OnTileLanded();
    bool CheckForCombination();
    void StartCombining(const TileList& three);
    void CombineTiles(const TileList& three);
    void UpdateLowSpaceText() const;
    Vec2 SlotPosition(size_t index) const;

    std::vector<Ref<Node>> _slots;
    TileList _collectedTiles;
    Ref<GamingTileManager> _tileManager;
};

}  // namespace keepsake
