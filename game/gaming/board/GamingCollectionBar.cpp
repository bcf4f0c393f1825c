/*
 * Keeps the row of collected tiles, and finds and clears the triples in it. A tile's index in
 * _collectedTiles is its slot, and SortBar sends the tiles after it when the list has changed.
 * CollectTile inserts a tile and starts its flight; the landing calls OnTileLanded, which starts a
 * triple or else has the board check for the end. Tiles of a clearing triple stay in the list, and
 * take up room, until the last of their animations ends and CombineTiles removes them.
 */
#include "game/gaming/board/GamingCollectionBar.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/board/Triples.h"
#include "game/gaming/boosters/PropItemComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/match/MatchScreen.h"
#include "game/shell/GameEntry.h"
#include "game/shell/sound/SoundExtension.h"

namespace keepsake {

namespace {

constexpr size_t LowSpaceCount = 6;
constexpr std::array CollectSounds{SoundID::Collect1, SoundID::Collect2, SoundID::Collect3};

bool HasSettled(const Ref<GamingTileItem>& tile) {
    // Leaves out tiles in flight and also those already combining, so a triple that is being
    // cleared is not started a second time.
    return tile->State() == GamingTileState::Collected;
}

Vec2 CentreOf(const TileList& tiles) {
    Vec2 sum(0);
    for (const auto& tile : tiles) sum += tile->GetNode().WorldPosition();
    // The list must not be empty, since its size is the divisor.
    return sum / static_cast<float>(tiles.size());
}

}  // namespace

KEEPSAKE_SCRIPT(GamingCollectionBar);

void GamingCollectionBar::Bind(Binder& layout) {
    layout.Field("_slots", _slots);
}

void GamingCollectionBar::ResetGame(GamingTileManager& board) {
    _tileManager = board;
    _collectedTiles.clear();
}

bool GamingCollectionBar::IsGameOutSpace() const {
    // A triple whose last tile is still in flight counts here, so a full bar is not reported as
    // lost while a clearing is due.
    return _collectedTiles.size() >= Capacity && CutIntoThrees(_collectedTiles).empty();
}

void GamingCollectionBar::CollectTile(GamingTileItem& tile) {
    if (!GameEntry::Gaming->IsCanCollectTile() || _collectedTiles.size() >= Capacity) return;
    // This ends the tile's Idle state, and only an Idle tile covers others, so it must come before
    // the board updates its tiles.
    tile.StartCollect();
    _tileManager->UpdateTilesState();
    InsertTile(tile, FindInsertIndex(tile.TileId()));
    GameEntry::PropItem->CheckPropItemActive();
}

size_t GamingCollectionBar::FindInsertIndex(int kind) const {
    // Searches from the right for the place just after the last tile of the kind. With kinds 4, 7,
    // 7, 2 in the bar, a new 7 gets index 3 and the 2 moves on to slot 4.
    for (size_t index = _collectedTiles.size(); index > 0; --index)
        if (_collectedTiles[index - 1]->TileId() == kind) return index;
    return _collectedTiles.size();
}

void GamingCollectionBar::InsertTile(GamingTileItem& tile, size_t index) {
    _collectedTiles.emplace(_collectedTiles.begin() + index, tile);
    // The flight sets the tile's destination, so SortBar finds it on its way and leaves it alone;
    // the other order would start a second move for it.
    tile.FlyToBar(SlotPosition(index), {this, &GamingCollectionBar::OnTileLanded});
    SortBar();
}

void GamingCollectionBar::RemoveCollectedTile(const GamingTileItem& tile) {
    if (std::erase(_collectedTiles, &tile) == 0) return;
    SortBar();
    UpdateLowSpaceText();
}

TileList GamingCollectionBar::TakeLastTiles(size_t count) {
    TileList taken;
    // Goes from the right, so an erasure leaves the lower indexes valid. The tiles that stay and
    // are not spent lie left of those taken and keep their slots, so no sorting follows.
    for (size_t index = _collectedTiles.size(); index > 0 && taken.size() < count; --index) {
        const auto tile = _collectedTiles.begin() + (index - 1);
        if ((*tile)->IsSpent()) continue;
        taken.insert(taken.begin(), *tile);
        _collectedTiles.erase(tile);
    }
    UpdateLowSpaceText();
    return taken;
}

void GamingCollectionBar::SortBar() {
    for (size_t index = 0; index < _collectedTiles.size(); ++index) {
        GamingTileItem& tile = *_collectedTiles[index];
        if (tile.IsSpent() || tile.Destination() == SlotPosition(index)) continue;
        // A move takes the place of a flight, so it must take over its landing too, or a triple could go unnoticed.
        const Callback<> arrived = tile.State() == GamingTileState::Moving
                                       ? Callback<>(this, &GamingCollectionBar::OnTileLanded)
                                       : Callback<>(this, &GamingCollectionBar::CheckForCombination);
        tile.MoveToSlot(SlotPosition(index), arrived);
    }
}

void GamingCollectionBar::OnTileLanded() {
    // The end is checked only if no triple has started, since a clearing is about to make room.
    if (!CheckForCombination()) _tileManager->CheckGameEnd();
    UpdateLowSpaceText();
}

bool GamingCollectionBar::CheckForCombination() {
    bool found = false;
    for (const TileList& three : CutIntoThrees(_collectedTiles)) {
        if (!std::ranges::all_of(three, HasSettled)) continue;
        StartCombining(three);
        found = true;
    }
    return found;
}

void GamingCollectionBar::StartCombining(const TileList& three) {
    SoundExtension::PlaySoundById(Random::Pick(CollectSounds));
    GameEntry::Gaming->SetStopFlag(GamingStopTimeType::GameCombinTween, true);
    const Vec2 centre = CentreOf(three);
    // The callback runs once, after the third tile is done. It holds its own copy of the list,
    // because the caller's list is gone by then.
    const Callback<> cleared = AfterAll(three.size(), {this, [this, three] { CombineTiles(three); }});
    for (const auto& tile : three) tile->StartCombining(centre, cleared);
}

void GamingCollectionBar::CombineTiles(const TileList& three) {
    // The three leave the list first, so that the check for an empty bar and the sorting below see
    // only what remains.
    for (const auto& tile : three) std::erase(_collectedTiles, tile);
    _tileManager->CombineComplete(*three.at(1));
    if (_collectedTiles.empty()) GameEntry::Gaming->CheckComBoTimeState();
    SortBar();
    UpdateLowSpaceText();
    GameEntry::Gaming->SetStopFlag(GamingStopTimeType::GameCombinTween, false);
    GameEntry::PropItem->CheckPropItemActive();
}

void GamingCollectionBar::SetCollectedTilesActive(bool active) {
    if (active) RefreshCollectedTilesSlotPosition();
    for (const auto& tile : _collectedTiles)
        tile->GetNode().SetActive(active && tile->State() != GamingTileState::Combined);
}

void GamingCollectionBar::RefreshCollectedTilesSlotPosition() {
    // Snapping sets a tile back to Collected, which would undo a clearing under way, so spent
    // tiles are left out.
    for (size_t index = 0; index < _collectedTiles.size(); ++index)
        if (!_collectedTiles[index]->IsSpent()) _collectedTiles[index]->SnapToSlot(SlotPosition(index));
}

void GamingCollectionBar::UpdateLowSpaceText() const {
    if (MatchScreen* view = GameEntry::Gaming->View()) view->SetLowSpace(_collectedTiles.size() >= LowSpaceCount);
}

Vec2 GamingCollectionBar::SlotPosition(size_t index) const {
    return _slots.at(index)->WorldPosition();
}

}  // namespace keepsake
