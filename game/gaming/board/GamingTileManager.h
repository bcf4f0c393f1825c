#pragma once

#include "game/gaming/board/GamingTileItem.h"

namespace keepsake {

class GamingCollectionBar;
struct LevelConfig;

/// The board. It builds and deals the tiles of a level, knows which are covered, passes tapped ones to the holding bar,
/// carries out the boosters, and notices when the attempt has ended. Its layout is "GamingBoard".
class GamingTileManager : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Builds a board in place of the last. An unsound level is logged, and leaves the board without tiles.
    void SetGameConfig(const LevelConfig& config);
    /// Flies the tiles in from a world position. The match is paused meanwhile, and resumed before `onComplete`.
    void DealTile(Vec2 from, Callback<> onComplete = {});
    /// Takes all tiles away, in mid-flight too: nothing of this board lands or scores afterwards.
    void ResetGame();

    Node& TileContainer() const { return *_tileContainer; }
    void SetTileContainerActive(bool active);
    /// Hides the tiles, or shows them again.
    void HideAllTile();
    GamingCollectionBar& CollectionBar() const { return *_collectionBar; }

    /// Every tile of this board, cleared ones too, in the order they were laid: the bottom layer first.
    const TileList& UseTiles() const { return _useTiles; }
    /// Those on the board and in the side slots.
    TileList GetTableTile() const;
    /// Those neither clearing nor cleared, and how many triples they make.
    TileList GetNotCombineTile() const;
    int GetRemainingEliminableGroupCount() const;
    bool CheckLevelAllCombined() const;
    /// A tappable tile that alone covers one of this kind; null when there is none.
    GamingTileItem* GetSingleClickableBlocker(int tileId) const;

    /// Works out again which tiles are covered.
    void UpdateTilesState();
    void CollectTile(GamingTileItem& tile);
    /// Raises the combo and scores a cleared three, given one of its tiles.
    void CombineComplete(const GamingTileItem& tile);
    /// Tells the match when the bar is full or the board cleared. It waits for scores that are still to be added, so
    /// call it again after each.
    void CheckGameEnd();
    /// Sparkles at a world position.
    void PlayBurst(Vec2 position);
    /// Returns the seconds that the slide takes.
    float MoveTileOutScreen(const TileList& tiles, float distance);

    /// Sets the bar's last three tiles aside.
    bool CanUseDrawItem() const;
    void UseDrawItem();
    /// Mixes the tiles that lie on the board.
    bool CanUseShuffleItem() const;
    void UseShuffleItem();
    /// Clears two threes, wherever their tiles are.
    bool CanUseMagicItem() const;
    void UseMagicItem();

private:
    void GenerateTile(int kind);
    void GenerateLayers(const LevelConfig& config);
    void CheckLayerOffset();
    bool IsTileBlocked(const GamingTileItem& tile) const;
    static void SwapTiles(GamingTileItem& a, GamingTileItem& b);
    std::vector<TileList> GetMagicCandidateGroups() const;
    void StartMagicGroupCombine(const TileList& three, Callback<> done);

    Ref<GamingTileItem> _tileTemplate;
    Ref<Node> _burstTemplate;
    Ref<Node> _tileContainer;
    Ref<GamingCollectionBar> _collectionBar;
    std::vector<Ref<Node>> _drawSlot;

    TileList _allTiles;  // The pool, which only grows.
    TileList _useTiles;
};

}  // namespace keepsake
