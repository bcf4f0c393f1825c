/*
 * Builds a level's board out of pooled tiles, works out which of them are covered, and carries out
 * the boosters that move or clear them. SetGameConfig chooses the kinds, lays the tiles, centres
 * them and sets the covers; DealTile then flies them in while the match is paused. The queries
 * filter _useTiles by state, so a tile's state tells where it is, and a cleared tile stays in the
 * list until the next reset. Covers are stored on the tiles, so a change to what lies on the board
 * needs UpdateTilesState afterwards.
 */
#include "game/gaming/board/GamingTileManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/gaming/board/GamingCollectionBar.h"
#include "game/gaming/board/TileKinds.h"
#include "game/gaming/board/Triples.h"
#include "game/gaming/boosters/PropItemComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/match/MatchScreen.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

namespace {

constexpr float LongestDealSeconds = 3;
constexpr float DealStepSeconds = 0.02f;
constexpr float BurstSeconds = 0.8f;
constexpr size_t MagicMaxGroupCount = 2;

constexpr Vec2 ContainerPosition{0, 706};
// A board that reaches higher than this is shrunk and lowered on a screen with a notch.
constexpr float NotchFreeHeight = 404;
constexpr Vec2 ShrunkContainerPosition{0, 685.5f};
constexpr float ShrunkContainerScale = 0.95f;

template <class Predicate>
TileList Where(const TileList& tiles, Predicate holds) {
    // Keeps the order of the list, which decides how CutIntoThrees later groups the tiles.
    TileList found;
    for (const auto& tile : tiles)
        if (std::invoke(holds, *tile)) found.push_back(tile);
    return found;
}

bool IsIdle(const GamingTileItem& tile) {
    return tile.State() == GamingTileState::Idle;
}

// Each layer is centred by itself, so layers whose sides differ in parity lie half a cell apart.
Vec2 CellPosition(const LevelLayer& layer, int cell, Vec2 cellSize) {
    // Cells count along the rows from the top left, with y upwards. In a layer 3 wide and 2 high,
    // cell 4 is column 1 of row 1: (-1, 0.5) + (1, -1) puts it at (0, -0.5) cells from the centre.
    const Vec2 fromTopLeft(cell % layer.w, -(cell / layer.w));
    return (Vec2(1 - layer.w, layer.h - 1) / 2.0f + fromTopLeft) * cellSize;
}

}  // namespace

KEEPSAKE_SCRIPT(GamingTileManager);

void GamingTileManager::Bind(Binder& layout) {
    layout.Field("_tileTemplate", _tileTemplate);
    layout.Field("_burstTemplate", _burstTemplate);
    layout.Field("_tileContainer", _tileContainer);
    layout.Field("_collectionBar", _collectionBar);
    layout.Field("_drawSlot", _drawSlot);
}

void GamingTileManager::SetGameConfig(const LevelConfig& config) {
    // Comes first so that the pool is handed out from its start again, and so that a refused level
    // leaves an empty board, not the last one.
    ResetGame();
    const int level = GameEntry::Gaming->Level();
    for (const int kind : ChooseTileKinds(config, level))
        for (int i = 0; i < TilesPerKind; ++i) GenerateTile(kind);
    // GenerateLayers takes a tile for each cell, and at() would throw on an empty list.
    if (_useTiles.empty()) return;

    // Tiles of a kind are made side by side, so without the shuffle they would lie in neighbouring
    // cells. The tutorial keeps that fixed order.
    if (level != TutorialLevel) Random::Shuffle(_useTiles);
    GenerateLayers(config);
    CheckLayerOffset();
    UpdateTilesState();
}

void GamingTileManager::ResetGame() {
    // Stops the animations before the list is dropped. A countdown from AfterAll that still waits
    // for one of them then doesn't reach zero, so its last step is not run.
    for (const auto& tile : _useTiles) tile->ResetTile();
    _useTiles.clear();
    _collectionBar->ResetGame(*this);
}

void GamingTileManager::GenerateTile(int kind) {
    const size_t index = _useTiles.size();
    // The tiles in use take the pool's first entries, so a clone is made just when this board
    // outgrows all earlier ones. After a board of 90 tiles, one of 60 makes none.
    if (index == _allTiles.size())
        _allTiles.emplace_back(Layouts::Clone(_tileTemplate->GetNode(), *_tileContainer).Get<GamingTileItem>());
    _useTiles.push_back(_allTiles[index]);
    _useTiles.back()->Init(*this, kind, static_cast<int>(index) + 1);
}

void GamingTileManager::GenerateLayers(const LevelConfig& config) {
    const Vec2 cellSize = _tileTemplate->GetNode().Size();
    size_t next = 0;
    for (int layerIndex = 0; const LevelLayer& layer : config.Layout) {
        const std::vector<int> cells = layer.TileCells().value();
        for (const int cell : cells) {
            GamingTileItem& tile = *_useTiles.at(next++);
            tile.SetTile({CellPosition(layer, cell, cellSize), layerIndex, cell});
            // Pooled nodes still have the order of an earlier board. Moving each to the end as it
            // is laid makes the sibling order follow the layers from the bottom up.
            tile.GetNode().SetAsLastSibling();
        }
        ++layerIndex;
    }
}

void GamingTileManager::CheckLayerOffset() {
    Vec2 min(0), max(0);
    for (const auto& tile : _useTiles) {
        min = glm::min(min, tile->GetPlace().position);
        max = glm::max(max, tile->GetPlace().position);
    }
    CorvaneDebug::LogD("Maximum map height: {0}", max.y);

    // Twice the distance of the board's middle from x = 0. With edges at -200 and 300 it is 100,
    // so each tile moves 50 to the left and the edges come to -250 and 250. All shift alike, which
    // keeps their places relative to each other.
    const float offset = min.x + max.x;
    if (std::abs(offset) > 1) {
        CorvaneDebug::LogD("Level offset xOffset:{0}", offset);
        for (const auto& tile : _useTiles) {
            GamingTileItem::Place place = tile->GetPlace();
            place.position.x -= offset / 2;
            tile->SetTile(place);
        }
    } else {
        CorvaneDebug::LogD("Level offset is valid xOffset:{0}", offset);
    }

    // Centring changed x alone, so max.y still holds. Scale and position are set in both cases
    // because the container outlives the board, and a shrunk one must not carry over to the next
    // level.
    const bool shrink = max.y > NotchFreeHeight && GameEntry::Platform->IsIphoneX();
    _tileContainer->SetScale(shrink ? ShrunkContainerScale : 1);
    _tileContainer->SetPosition(shrink ? ShrunkContainerPosition : ContainerPosition);
}

void GamingTileManager::DealTile(Vec2 from, Callback<> onComplete) {
    // The match runs again and the covers are up to date before the caller's own step, which may
    // therefore rely on both.
    const Callback<> finish(this, [this, onComplete = std::move(onComplete)] {
        GameEntry::Gaming->GameResume();
        UpdateTilesState();
        if (MatchScreen* screen = GameEntry::Gaming->View()) screen->SetNextGameAnim(false);
        onComplete();
    });
    // With no tiles nobody would call the countdown, so the end is run directly.
    if (_useTiles.empty()) return finish();

    GameEntry::Gaming->GamePause();
    // Up to 150 tiles start 0.02 seconds apart. Beyond that the step shrinks to keep the last
    // start within 3 seconds: 200 tiles give 0.015.
    const float step = std::min(LongestDealSeconds / static_cast<float>(_useTiles.size()), DealStepSeconds);
    const Callback<> dealt = AfterAll(_useTiles.size(), finish);
    for (size_t i = 0; i < _useTiles.size(); ++i) _useTiles[i]->Deal(from, static_cast<float>(i) * step, dealt);
}

void GamingTileManager::SetTileContainerActive(bool active) {
    _tileContainer->SetActive(active);
}

void GamingTileManager::HideAllTile() {
    SetTileContainerActive(!_tileContainer->ActiveSelf());
}

TileList GamingTileManager::GetTableTile() const {
    return Where(_useTiles, &GamingTileItem::IsOnTable);
}

TileList GamingTileManager::GetNotCombineTile() const {
    return Where(_useTiles, std::not_fn(&GamingTileItem::IsSpent));
}

int GamingTileManager::GetRemainingEliminableGroupCount() const {
    return static_cast<int>(CutIntoThrees(GetNotCombineTile()).size());
}

bool GamingTileManager::CheckLevelAllCombined() const {
    // Holds for an empty board too. A three that is still in its clearing animation keeps this
    // false.
    return std::ranges::all_of(_useTiles, [](const auto& tile) { return tile->State() == GamingTileState::Combined; });
}

GamingTileItem* GamingTileManager::GetSingleClickableBlocker(int tileId) const {
    for (const auto& tile : _useTiles) {
        // Looks for a covered tile of the kind that a single tap would free: one tile over it,
        // itself uncovered. A tile under two others is passed over, and the first match in the
        // order of laying wins.
        if (tile->TileId() != tileId || !IsIdle(*tile) || tile->IsInteractable()) continue;
        const TileList blockers = Where(_useTiles, [&](const GamingTileItem& other) { return other.Covers(*tile); });
        if (blockers.size() == 1 && blockers[0]->IsInteractable()) return blockers[0].Get();
    }
    return nullptr;
}

bool GamingTileManager::IsTileBlocked(const GamingTileItem& tile) const {
    return std::ranges::any_of(_useTiles, [&](const auto& other) { return other->Covers(tile); });
}

void GamingTileManager::UpdateTilesState() {
    // Tiles that have left the board are skipped here and keep the flag they had.
    for (const auto& tile : _useTiles)
        if (IsIdle(*tile)) tile->SetInteractable(!IsTileBlocked(*tile));
}

void GamingTileManager::CollectTile(GamingTileItem& tile) {
    _collectionBar->CollectTile(tile);
}

void GamingTileManager::CombineComplete(const GamingTileItem& tile) {
    GameEntry::Gaming->AddGameCombo(1);
    GameEntry::Gaming->CombineComplete(tile.TileId(), tile.GetNode().WorldPosition());
}

void GamingTileManager::CheckGameEnd() {
    GamingComponent& match = *GameEntry::Gaming;
    if (!match.View() || match.View()->IsChangePic() || match.HasPendingScores()) return;
    // A full bar is tested before a cleared board and returns, so one call reports one outcome.
    // Once the level is complete or settling, the full bar is ignored and the test below still
    // runs.
    if (_collectionBar->IsGameOutSpace()) {
        if (!match.GetIsCompleteLevel() && !match.IsSettlement()) return match.GameOutSapce();
        CorvaneDebug::Log("Death is skipped if settlement has already completed");
    }
    if (CheckLevelAllCombined()) match.OnGameFinish();
}

void GamingTileManager::PlayBurst(Vec2 position) {
    Node& burst = Layouts::Clone(*_burstTemplate, GetNode());
    burst.SetWorldPosition(position);
    // Each burst is a clone of its own, so several can play at once, and each is destroyed after
    // its 0.8 seconds.
    Tweens::Delay(BurstSeconds, {&burst, &Node::Destroy});
}

float GamingTileManager::MoveTileOutScreen(const TileList& tiles, float distance) {
    float seconds = 0;
    for (const auto& tile : tiles) seconds = tile->ChangePicMove(distance);
    return seconds;
}

bool GamingTileManager::CanUseDrawItem() const {
    return std::ranges::any_of(_collectionBar->CollectedTiles(), [](const auto& tile) { return !tile->IsSpent(); });
}

void GamingTileManager::UseDrawItem() {
    // Asks for no more tiles than there are slots, which keeps the index into _drawSlot in range.
    // The bar may hold fewer.
    const TileList taken = _collectionBar->TakeLastTiles(_drawSlot.size());
    for (size_t i = 0; i < taken.size(); ++i) taken[i]->MoveToSideSlot(_drawSlot[i]->WorldPosition());
}

bool GamingTileManager::CanUseShuffleItem() const {
    return std::ranges::any_of(_useTiles, [](const auto& tile) { return IsIdle(*tile); });
}

void GamingTileManager::UseShuffleItem() {
    const TileList tiles = Where(_useTiles, IsIdle);
    // A Fisher-Yates shuffle from the end: each round settles the last open tile with one drawn
    // from those still open, itself included. Five tiles take four rounds.
    for (int count = static_cast<int>(tiles.size()); count > 1; --count)
        SwapTiles(*tiles[count - 1], *tiles[Random::Range(0, count)]);
    // Starts after all swaps, when each tile has its final place.
    for (const auto& tile : tiles) tile->PlayShuffled();
    UpdateTilesState();
}

void GamingTileManager::SwapTiles(GamingTileItem& a, GamingTileItem& b) {
    // Both are read before either node moves, since moving one can shift the other. Swapping them
    // along with the places keeps the sibling order in step with the layers.
    const int orderOfA = a.GetNode().SiblingIndex(), orderOfB = b.GetNode().SiblingIndex();
    a.GetNode().SetSiblingIndex(orderOfB);
    b.GetNode().SetSiblingIndex(orderOfA);
    // A copy, because GetPlace returns a reference to what the next SetTile overwrites.
    const GamingTileItem::Place placeOfA = a.GetPlace();
    a.SetTile(b.GetPlace());
    b.SetTile(placeOfA);
}

std::vector<TileList> GamingTileManager::GetMagicCandidateGroups() const {
    return CutIntoThrees(Where(_useTiles, [](const GamingTileItem& tile) {
        return tile.IsOnTable() || tile.State() == GamingTileState::Collected;
    }));
}

bool GamingTileManager::CanUseMagicItem() const {
    return !GetMagicCandidateGroups().empty();
}

void GamingTileManager::UseMagicItem() {
    std::vector<TileList> threes = GetMagicCandidateGroups();
    // Must come before the stop flag is raised: without threes nothing would run the step that
    // lowers it.
    if (threes.empty()) return;
    if (threes.size() > MagicMaxGroupCount) {
        // Without this the first two threes of the list would be taken each time.
        Random::Shuffle(threes);
        threes.resize(MagicMaxGroupCount);
    }
    const auto finish = [this] {
        UpdateTilesState();
        GameEntry::PropItem->CheckPropItemActive();
        GameEntry::Gaming->SetStopFlag(GamingStopTimeType::GameCombinTween, false);
    };
    // Raised before the first animation starts, so that the end of the last one comes after it.
    GameEntry::Gaming->SetStopFlag(GamingStopTimeType::GameCombinTween, true);
    // Two countdowns are nested. With two threes, six finished tiles give two scores, and the
    // second score runs the final step once.
    const Callback<> done = AfterAll(threes.size(), {this, finish});
    for (const TileList& three : threes) StartMagicGroupCombine(three, done);
}

void GamingTileManager::StartMagicGroupCombine(const TileList& three, Callback<> done) {
    const auto score = [this, first = three.front(), done = std::move(done)] {
        CombineComplete(*first);
        done();
    };
    const Callback<> cleared = AfterAll(three.size(), {this, score});
    for (const auto& tile : three) {
        // Called for tiles on the board and in the side slots as well, so the bar has to accept a
        // tile that it doesn't hold.
        _collectionBar->RemoveCollectedTile(*tile);
        tile->StartMagicCombining(cleared);
    }
}

}  // namespace keepsake
