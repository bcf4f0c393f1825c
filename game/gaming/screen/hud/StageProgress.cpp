/*
 * The match's gift value goes through `Read` to become a fill and a current stage, which then
 * decides the icon that pulses. The boxes follow a separate count, `ReachedCount`, which asks the
 * attempt's context about each threshold in turn. `Init` must run first for an attempt, since it
 * fetches the thresholds that the rest depends on. Each animation keeps its own tween, which is
 * killed before a new one starts.
 */
#include "game/gaming/screen/hud/StageProgress.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

KEEPSAKE_SCRIPT(StageProgress);

namespace {

/// The fill at each threshold. The layout has its marks at the same places.
constexpr std::array GiftPercent{0.26f, 0.54f, 1.0f};
constexpr float GiftTweenScale = 1.1f;
constexpr float GiftTweenSeconds = 0.15f;
constexpr int GiftTweenSwings = 4;
// Four swings of 0.15 s take 0.6 s, so one pulse is over when the next may start.
constexpr double GiftTweenInterval = 0.6;
constexpr const char* ReachedGift = "Common/icon_money";
constexpr const char* GreyGift = "Gaming/icon_money0";
constexpr float BoxFlightSeconds = 0.5f;
constexpr float BoxSparkleSeconds = 1;

}  // namespace

// With thresholds 100, 200 and 300, a value of 150 is halfway between 0.26 and 0.54, which gives a
// fill of 0.40 and stage 1. A value equal to a threshold counts as having reached it: 100 gives
// 0.26 and stage 1.
StageProgress::Reading StageProgress::Read(const std::vector<int>& thresholds, float value) {
    if (thresholds.empty() || thresholds.size() > GiftPercent.size()) return {};
    float lowerValue = 0, lowerFill = 0;
    for (size_t stage = 0; stage < thresholds.size(); ++stage) {
        const auto upperValue = static_cast<float>(thresholds[stage]);
        const float upperFill = thresholds.size() == 1 ? 1 : GiftPercent[stage];
        if (value < upperValue) return {Lerp(lowerFill, upperFill, InverseLerp(lowerValue, upperValue, value)), stage};
        lowerValue = upperValue;
        lowerFill = upperFill;
    }
    // Every threshold is reached, so the bar is full and the index stays on the last stage rather
    // than running past it.
    return {1, thresholds.size() - 1};
}

void StageProgress::Bind(Binder& layout) {
    Behaviour::Bind(layout);
    layout.Field("_imgGiftProgress", _imgGiftProgress);
    layout.Field("_imgGifts", _imgGifts);
    layout.Field("_imgBoxs", _imgBoxs);
    layout.Field("_effBoxShow", _effBoxShow);
    layout.Field("_effBoxOpen", _effBoxOpen);
}

void StageProgress::Init() {
    // Fetched before `InitBox`, which counts the thresholds reached to decide which boxes show.
    _giftValues = GameEntry::Gaming->GetGiftValues();
    _imgGiftProgress->SetFillAmount(0);
    InitGiftImg();
    InitBox();
}

void StageProgress::InitGiftImg() {
    _pulse.Kill();
    _giftTweenTime = 0;
    for (size_t i = 0; i < _imgGifts.size(); ++i) {
        Mark(i).SetScale(1);
        Mark(i).SetActive(i + 1 == _imgGifts.size());
    }
    if (!_imgGifts.empty()) _imgGifts.back()->SetSpriteName(GreyGift);
}

// The plate is the icon's parent, unless that is this node. Without the check, hiding or scaling a
// mark would hide or scale the whole bar.
Node& StageProgress::Mark(size_t index) const {
    Node& icon = _imgGifts.at(index)->GetNode();
    return icon.Parent() && icon.Parent() != &GetNode() ? *icon.Parent() : icon;
}

void StageProgress::InitBox() {
    _boxFlight.Kill();
    _effBoxShow->SetActive(false);
    for (const auto& box : _imgBoxs) box->SetSpriteName("Gaming/game_box");
    SetImgBox();
}

void StageProgress::OnMainLevelAddGift() {
    const float value = GameEntry::Gaming->CurGiftValue();
    // For thresholds that `Read` cannot place, the fill and the stage stay as they are.
    if (!_giftValues.empty() && _giftValues.size() <= GiftPercent.size()) {
        const Reading reading = Read(_giftValues, value);
        _imgGiftProgress->SetFillAmount(reading.fill);
        _giftShowIndex = reading.stage;
    }
    for (size_t i = 0; i < _imgGifts.size() && i < _giftValues.size(); ++i)
        if (Mark(i).ActiveSelf())
            _imgGifts[i]->SetSpriteName(value >= static_cast<float>(_giftValues[i]) ? ReachedGift : GreyGift);
}

void StageProgress::PulseCurrentGift() {
    DoGiftTween(_giftShowIndex);
}

Vec2 StageProgress::OpenCurBox() {
    Image& box = *_imgBoxs.at(0);  // An attempt has one board.
    box.SetSpriteName("Gaming/game_box1");
    const Vec2 place = box.GetNode().WorldPosition();

    _effBoxOpen->SetWorldPosition(place);
    _effBoxOpen->SetActive(true);
    ParticleEmitter::PlayAll(*_effBoxOpen);
    // The timer of an earlier opening would hide this burst too soon.
    _boxSparkle.Kill();
    _boxSparkle = Tweens::Delay(BoxSparkleSeconds, {this, [this] { _effBoxOpen->SetActive(false); }}).SetUnscaled();
    return place;
}

void StageProgress::ShowBox() {
    // The flight starts at the mark of the last stage reached and ends at the box after it. With
    // one stage reached, that is from mark 0 to box 1.
    const size_t from = GetCurGiftIndex();
    // With no further level or no further box there is nothing to fly, and the boxes are just
    // brought up to date.
    if (!GameEntry::Gaming->IsHaveNextLevel() || from + 1 >= _imgBoxs.size()) return SetImgBox();

    _effBoxShow->SetWorldPosition(Mark(from).WorldPosition());
    _effBoxShow->SetActive(true);
    _boxFlight.Kill();
    _boxFlight = Tweens::MoveWorld(*_effBoxShow, _imgBoxs[from + 1]->GetNode().WorldPosition(), BoxFlightSeconds);
    _boxFlight.OnComplete({this, [this] {
                               _effBoxShow->SetActive(false);
                               // The box itself appears only now, when the effect has landed on
                               // it.
                               SetImgBox();
                           }});
}

void StageProgress::DoGiftTween(size_t index) {
    if (index >= _imgGifts.size() || !Mark(index).ActiveSelf() || Clock::Time() < _giftTweenTime) return;
    Node& mark = Mark(index);
    _pulse.Kill();
    // A pulse killed midway leaves the mark enlarged, and the new one would swing from that size.
    mark.SetScale(1);
    _giftTweenTime = Clock::Time() + GiftTweenInterval;
    _pulse = Tweens::Scale(mark, GiftTweenScale, GiftTweenSeconds).SetLoops(GiftTweenSwings, LoopType::Yoyo);
}

size_t StageProgress::ReachedCount() const {
    const GamingContext& attempt = GameEntry::Gaming->Context();
    size_t count = 0;
    while (count < _giftValues.size() && attempt.IsCurGiftVauleEnough(static_cast<float>(_giftValues[count]))) ++count;
    return count;
}

size_t StageProgress::GetCurGiftIndex() const {
    // Raised to 1 before the subtraction, because the count is unsigned and would wrap at 0.
    // Counts of 0, 1 and 2 give 0, 0 and 1.
    return std::max<size_t>(ReachedCount(), 1) - 1;
}

void StageProgress::SetImgBox() {
    CorvaneDebug::LogD("CurGiftIndex={0}、CurLevelIndex={1}、CompleteLevelCount={2}",
                       static_cast<int>(GetCurGiftIndex()), 0, GameEntry::Gaming->CompleteLevelCount());
    const size_t reached = ReachedCount();
    // The box after the last stage reached shows too: one box at the start, two once a single
    // stage is reached.
    for (size_t i = 0; i < _imgBoxs.size(); ++i) _imgBoxs[i]->GetNode().SetActive(i <= reached);
}

}  // namespace keepsake
