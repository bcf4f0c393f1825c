/*
 * Runs one tile from the deal to its disappearance. A tap goes through the board to the bar, which
 * calls back to start the flight; the state goes from Idle to Moving, to Collected on landing,
 * then to Combining and Combined. Travel and clearing animate the node through _moveSequence and
 * _combineSequence, and a new move kills the one before it. Feedback such as lifting and squashing
 * plays on _body alone, so it does not disturb the node's position or scale.
 */
#include "game/gaming/board/GamingTileItem.h"

#include "engine/core/Format.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/guide/GuideComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/sound/SoundExtension.h"

namespace keepsake {

namespace {

constexpr float FlySeconds = 0.3f;
constexpr float MoveSeconds = 0.2f;
constexpr float DealSeconds = 0.2f;
// A clearing's shake: its reach in points, its swings, and how far each swing may turn from straight back.
constexpr float ShakeStrength = 1;
constexpr int ShakeVibrations = 10;
constexpr float ShakeRandomness = 90;
constexpr float GatherSeconds = 0.1f;
constexpr float PulseSeconds = 0.1f;
constexpr float PulseScale = 1.2f;
constexpr float DisappearSeconds = 0.15f;
constexpr float MoveOutScreenSeconds = 2;
constexpr float AutoGameAnimationScale = 0.2f;

// Feedback, which plays on the body and holds nothing up.
constexpr float LiftScale = 1.12f;
constexpr float LiftSeconds = 0.07f;
constexpr Vec2 LandingSquash{1.08f, 0.88f};
constexpr float ShuffledScale = 0.4f;
constexpr float SpringSeconds = 0.25f;
constexpr float RefusalDegrees = 5;

// Shortens a duration to a fifth in an automatic game, so 0.2 seconds become 0.04. Each caller has
// to ask for it: feedback and the flight to the bar keep their full length.
float GetAutoGameDuration(float seconds) {
    return GameEntry::Gaming->IsAutoGame() ? seconds * AutoGameAnimationScale : seconds;
}

}  // namespace

KEEPSAKE_SCRIPT(GamingTileItem);

void GamingTileItem::Bind(Binder& layout) {
    layout.Field("_body", _body);
    layout.Field("_imgBg", _imgBg);
    layout.Field("_image", _image);
    layout.Value("shakeDuration", _shakeDuration);
}

void GamingTileItem::Init(GamingTileManager& board, int tileId, int numId) {
    _tileManager = board;
    _tileId = tileId;
    _numId = numId;
    SetState(GamingTileState::Idle);
    // The grade is read once, here: gift 12 at grade 3 shows "GamingGift/gift12_3" until the tile
    // is set up again.
    _image->SetSpriteName(Format("GamingGift/gift{0}_{1}", tileId, GameEntry::Gift->GetGiftGrade(tileId)));
    _imgBg->SetSpriteName(Format("GamingGift/frame_maji{0}", GameEntry::Gift->GetGiftQuality(tileId)));
    GetNode().SetActive(true);
}

void GamingTileItem::SetTile(const Place& place) {
    // Kept apart from the node's own position, so that covering is judged by where the tile
    // belongs even while it is being dealt.
    _place = place;
    GetNode().SetPosition(place.position);
}

void GamingTileItem::ResetTile() {
    // Stopped first, so that no running animation writes over the values set below.
    StopAnimations();
    SetState(GamingTileState::Idle);
    GetNode().SetScale(1);
    GetNode().SetActive(false);
}

void GamingTileItem::SetState(GamingTileState state) {
    _state = state;
    // A tile in flight must not swallow a quick tap that is meant for one beneath its path.
    GetNode().SetTakesTaps(IsOnTable());
}

bool GamingTileItem::Covers(const GamingTileItem& other) const {
    if (_state != GamingTileState::Idle || LayerIndex() <= other.LayerIndex()) return false;
    const Vec2 distance = glm::abs(_place.position - other._place.position), size = GetNode().Size();
    // Both comparisons are strict, so tiles that only touch do not cover each other. At a size of
    // 100 by 100, offsets of 60 and 80 overlap, while 100 and 0 do not.
    return distance.x < size.x && distance.y < size.y;
}

void GamingTileItem::SetInteractable(bool interactable) {
    _interactable = interactable;
    const Color tint = interactable ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
    _imgBg->SetColor(tint);
    _image->SetColor(tint);
}

bool GamingTileItem::AcceptsTap() const {
    return IsOnTable() && _interactable && GameEntry::Gaming->IsCanCollectTile();
}

void GamingTileItem::Tap() {
    if (!AcceptsTap()) return;
    SoundExtension::PlaySoundById(SoundID::ButtonClick);
    _tileManager->CollectTile(*this);
    GameEntry::Guide->CheckLevelGuideNextStep(*this);
}

void GamingTileItem::OnPointerClick(const PointerEvent&) {
    Tap();
}

void GamingTileItem::OnPointerDown(const PointerEvent&) {
    // Does not ask AcceptsTap, because a covered tile must get through to here for its refusing
    // shake.
    if (!IsOnTable() || !GameEntry::Gaming->IsCanCollectTile()) return;
    RestBody();
    if (_interactable)
        Tweens::Scale(*_body, LiftScale, LiftSeconds);
    else
        Tweens::ShakeRotation(*_body, SpringSeconds, RefusalDegrees, 16);
}

void GamingTileItem::OnPointerUp(const PointerEvent&) {
    // Starts from the scale reached so far, so a release in the middle of the lift does not jump.
    if (IsOnTable() && _interactable) SpringFrom(_body->Scale());
}

void GamingTileItem::PlayShuffled() {
    SpringFrom(Vec2(ShuffledScale));
}

void GamingTileItem::Deal(Vec2 from, float delay, Callback<> done) {
    Node& node = GetNode();
    node.SetWorldPosition(from);
    // Keeps the tile invisible at the starting point until its delay is over. It then grows to
    // full size in the first half of the way.
    node.SetScale(0);
    _moveSequence.Kill();
    _moveSequence = Tweens::MakeSequence(*this)
                        .Append(Tweens::Move(node, _place.position, GetAutoGameDuration(DealSeconds)))
                        .Join(Tweens::Scale(node, 1, GetAutoGameDuration(DealSeconds) / 2))
                        .SetDelay(delay)
                        .OnComplete(std::move(done));
}

void GamingTileItem::StartCollect() {
    // From here on a landing turns the tile into Collected, as Move does that only for a tile that
    // is Moving.
    SetState(GamingTileState::Moving);
    SetInteractable(true);  // The developers' controls collect covered tiles too.
    GetNode().SetAsLastSibling();
}

void GamingTileItem::FlyToBar(Vec2 target, Callback<> landed) {
    Move(target, FullSizeScale(), FlySeconds, std::move(landed));
}

void GamingTileItem::MoveToSlot(Vec2 target, Callback<> arrived) {
    Move(target, FullSizeScale(), GetAutoGameDuration(MoveSeconds), std::move(arrived));
}

void GamingTileItem::SnapToSlot(Vec2 target) {
    _moveSequence.Kill();
    // Without this the bar would take the tile to be bound for its old slot and move it again at
    // the next sorting.
    _destination = target;
    GetNode().SetWorldPosition(target);
    GetNode().SetScale(FullSizeScale());
    SetState(GamingTileState::Collected);
}

void GamingTileItem::MoveToSideSlot(Vec2 target) {
    // The tile becomes Draw only on arrival. One still in flight to the bar passes through
    // Collected first, since Move changes the state before it calls back.
    Move(target, 1, GetAutoGameDuration(MoveSeconds), {this, [this] { SetState(GamingTileState::Draw); }});
}

void GamingTileItem::Move(Vec2 target, float scale, float seconds, Callback<> arrived) {
    const auto arrive = [this, arrived = std::move(arrived)] {
        // A tile that merely slides along the bar is Collected already, so it gets no squash and
        // can join a triple during the slide.
        if (_state == GamingTileState::Moving) {
            SetState(GamingTileState::Collected);
            SpringFrom(LandingSquash);
        }
        // Called after the change of state, because the bar looks for triples here and counts only
        // Collected tiles.
        arrived();
    };
    _destination = target;
    _moveSequence.Kill();
    _moveSequence = Tweens::MakeSequence(*this)
                        .Append(Tweens::MoveWorld(GetNode(), target, seconds))
                        .Join(Tweens::Scale(GetNode(), scale, seconds))
                        .OnComplete({this, arrive});
}

void GamingTileItem::StartCombining(Vec2 centre, Callback<> done) {
    const Sequence clearing = BeginClearing(std::move(done));
    clearing.Append(Shake()).Append(Tweens::MoveWorld(GetNode(), centre, GetAutoGameDuration(GatherSeconds)));
    AppendPulse(clearing);
}

void GamingTileItem::StartMagicCombining(Callback<> done) {
    // It may lie at the bottom of the heap, where nobody would see it go.
    GetNode().SetAsLastSibling();
    SetInteractable(true);
    const Sequence clearing = BeginClearing(std::move(done));
    clearing.Append(Shake());
    AppendPulse(clearing);
}

void GamingTileItem::PlaySettlementDisappear(Callback<> done) {
    BeginClearing(std::move(done))
        .Append(Tweens::Scale(GetNode(), 0, GetAutoGameDuration(DisappearSeconds)).SetEase(Ease::InBack));
}

Sequence GamingTileItem::BeginClearing(Callback<> done) {
    const auto vanish = [this, done = std::move(done)] {
        // The state is set and the node hidden before the callback, which for the last of a triple
        // removes the tiles from the bar.
        SetState(GamingTileState::Combined);
        GetNode().SetActive(false);
        done();
    };
    // Ends a slide still under way, so that it cannot pull the tile against the clearing.
    StopAnimations();
    SetState(GamingTileState::Combining);
    // Handed back empty: the caller appends the steps, and vanish runs once the last of them has
    // finished.
    Sequence clearing = Tweens::MakeSequence(*this);
    _combineSequence = clearing.OnComplete({this, vanish});
    return clearing;
}

Tween GamingTileItem::Shake() {
    return Tweens::Shake(GetNode(), GetAutoGameDuration(_shakeDuration),
                         {.strength = ShakeStrength, .vibrato = ShakeVibrations, .randomness = ShakeRandomness});
}

void GamingTileItem::AppendPulse(const Sequence& clearing) {
    // Read when the steps are put together, so the pulse returns to the size the tile has now:
    // 1.25 grows to 1.5 and goes back. The burst reads its position only when it plays, after the
    // tiles have gathered.
    const Vec2 scale = GetNode().Scale();
    clearing.Append(Tweens::Scale(GetNode(), scale * PulseScale, GetAutoGameDuration(PulseSeconds) / 2))
        .Append(Tweens::Scale(GetNode(), scale, GetAutoGameDuration(PulseSeconds) / 2))
        .AppendCallback({this, [this] { _tileManager->PlayBurst(GetNode().WorldPosition()); }});
}

float GamingTileItem::ChangePicMove(float distance) {
    // Even layers leave towards larger x and odd ones towards smaller, so the heap parts in two.
    // The duration returned is 2 seconds, or 0.4 in an automatic game.
    const float to = GetNode().Position().x + (LayerIndex() % 2 == 0 ? distance : -distance);
    _moveSequence.Kill();
    _moveSequence = Tweens::MoveX(GetNode(), to, GetAutoGameDuration(MoveOutScreenSeconds)).SetEase(Ease::InOutCubic);
    return _moveSequence.Duration();
}

void GamingTileItem::StopAnimations() {
    // The node stays where the killed animation left it, at that scale; only the body is put back
    // to rest.
    _moveSequence.Kill();
    _combineSequence.Kill();
    RestBody();
}

void GamingTileItem::RestBody() {
    // Killed before the values are set, or a running tween would overwrite them in its next step.
    Tweens::Kill(*_body);
    _body->SetScale(1);
    _body->SetRotation(0);
}

void GamingTileItem::SpringFrom(Vec2 scale) {
    // Clears a rotation left by a refusal too. The ease then overshoots full size a little before
    // it settles.
    RestBody();
    _body->SetScale(scale);
    Tweens::Scale(*_body, 1, SpringSeconds).SetEase(Ease::OutBack);
}

// The bar is never shrunk, though the board may be.
float GamingTileItem::FullSizeScale() const {
    // Cancels the scale of the container: at 0.8 the tile gets 1.25, and the product is 1. Only x
    // is read, so the container must be scaled evenly and not to zero.
    return 1 / _tileManager->TileContainer().Scale().x;
}

}  // namespace keepsake
