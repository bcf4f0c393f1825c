#pragma once

#include "engine/core/Geometry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"
#include "game/data/enums/MatchEnums.h"

namespace keepsake {

class GamingTileManager;
class Image;

/// One tile: a gift on the frame of its quality. It takes the player's taps and plays its own animations.
///
/// Moving and clearing are separate animations. A new move stops the one before, a clearing stops both, and what a
/// stopped animation would have done at its end never happens. Targets are world positions.
class GamingTileItem : public Behaviour, public ClickHandler, public PressHandler {
public:
    /// Where a tile lies on the board.
    struct Place {
        Vec2 position{0};
        int layerIndex = 0;
        int subIndex = 0;  // The cell's number in its layer.
    };

    void Bind(Binder& layout) override;

    void Init(GamingTileManager& board, int tileId, int numId);
    void SetTile(const Place& place);
    /// Hides it and stops its animations, which frees it for the next board.
    void ResetTile();

    /// Its kind: a gift id.
    int TileId() const { return _tileId; }
    /// Counts from 1, in the order the board's tiles were made.
    int NumId() const { return _numId; }
    GamingTileState State() const { return _state; }
    /// On the board or in a side slot.
    bool IsOnTable() const { return _state == GamingTileState::Idle || _state == GamingTileState::Draw; }
    /// Clearing or cleared.
    bool IsSpent() const { return _state == GamingTileState::Combining || _state == GamingTileState::Combined; }
    const Place& GetPlace() const { return _place; }
    int LayerIndex() const { return _place.layerIndex; }
    /// Whether this tile lies over that one and keeps it from being tapped.
    bool Covers(const GamingTileItem& other) const;

    /// Not covered. A covered tile shows both its pictures at half brightness.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether the tile would answer a tap now, as far as it and the match are concerned.
    bool AcceptsTap() const;
    /// What a finger's tap does.
    void Tap();

    /// The slot that it was last sent to.
    Vec2 Destination() const { return _destination; }

    void Deal(Vec2 from, float delay, Callback<> done);
    void PlayShuffled();
    void StartCollect();
    void FlyToBar(Vec2 target, Callback<> landed);
    void MoveToSlot(Vec2 target, Callback<> arrived);
    void SnapToSlot(Vec2 target);
    /// It can be tapped again once it has arrived.
    void MoveToSideSlot(Vec2 target);
    void StartCombining(Vec2 centre, Callback<> done);
    void StartMagicCombining(Callback<> done);
    void PlaySettlementDisappear(Callback<> done);
    /// Slides sideways, even and odd layers apart. Returns the seconds it takes.
    float ChangePicMove(float distance);

private:
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void SetState(GamingTileState state);
    void Move(Vec2 target, float scale, float seconds, Callback<> arrived);
    Sequence BeginClearing(Callback<> done);
    Tween Shake();
    void AppendPulse(const Sequence& clearing);
    void StopAnimations();
    void RestBody();
    void SpringFrom(Vec2 scale);
    float FullSizeScale() const;

    Ref<Node> _body;  // All that is drawn. Touch feedback plays on it, clear of the tile's own moves.
    Ref<Image> _imgBg, _image;
    float _shakeDuration = 0.25f;  // The shake that starts a clearing; the layout may set it.

    Ref<GamingTileManager> _tileManager;
    int _tileId = 0;
    int _numId = 0;
    GamingTileState _state = GamingTileState::Idle;
    Place _place;
    bool _interactable = false;
    Vec2 _destination{0};
    Tween _moveSequence, _combineSequence;
};

using TileList = std::vector<Ref<GamingTileItem>>;

}  // namespace keepsake
