/*
 * Plays the effects of a won score from pools of scene nodes that grow by cloning their first
 * entry. SetStar scatters a group of stars and flies them to the target, with a heart burst and a
 * rising number at the start, and the first star's arrival reports the score through
 * OnGiftTweenEnd. An effect is free once it is hidden; stars also have their flights recorded by
 * node, so that a flight that ends can tell whether the star is still its own. The tile bursts are
 * separate and use only the shared pool helpers.
 */
#include "game/gaming/screen/hud/GamingUIGift.h"

#include "engine/core/Random.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/shell/CommonTools.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GamingUIGift);

namespace {

constexpr float LeastScatter = 50, MostScatter = 100, MostTilt = 30;
constexpr float ScatteredScale = 2.2f, FlyingScale = 2;
constexpr float LongStep = 0.4f, ShortStep = 0.3f;
constexpr float HeartSeconds = 1;
constexpr float TextRise = 200, TextStepSeconds = 1.5f;
constexpr float TileBurstScale = 0.8f;

/// Hiding an effect returns it to its pool.
Callback<> Release(Node& effect) {
    return {&effect, [&effect] { effect.SetActive(false); }};
}

}  // namespace

void GamingUIGift::Bind(Binder& layout) {
    Behaviour::Bind(layout);
    layout.Field("gifts", _gifts);
    layout.Field("txtGiftvalue", _txtGiftvalue);
    layout.Field("heartEffs", _heartEffs);
    layout.Field("_giftDisappearEffect", _giftDisappearEffects);
    layout.Value("textTopMargin", _textTopMargin);
    layout.Value("giftDisappearEffectRecycleTime", _giftDisappearEffectRecycleTime);
}

// Needs at least one star in the pool to clone from. With a count of zero nothing flies, and so no
// arrival is reported.
void GamingUIGift::SetStar(float giftValue, int starCount, Vec2 beginPos, const Node& target) {
    const Callback<> arrived(this, [this, giftValue] { OnGiftTweenEnd(giftValue); });
    Pool free;
    std::ranges::copy_if(_gifts, std::back_inserter(free), [this](const auto& star) { return IsFree(*star); });
    for (int i = 0; i < starCount; ++i) {
        const auto index = static_cast<size_t>(i);
        Ref<Node> star;
        // Free stars are used only if there are enough for the whole group; otherwise each place
        // takes the star at its own index, or a clone if that one is busy. With seven stars, the
        // first three flying and five wanted, four are free, so places 0 to 2 get clones and
        // places 3 and 4 use their own stars.
        if (free.size() >= static_cast<size_t>(starCount))
            star = free[index];
        else if (index < _gifts.size() && IsFree(*_gifts[index]))
            star = _gifts[index];
        else
            star = _gifts.emplace_back(Layouts::Clone(*_gifts.at(0), *_gifts.at(0)->Parent()));
        // Only the first star carries the callback, so the score counts once however many stars
        // fly.
        FlyStar(*star, beginPos, target, i == 0 ? arrived : nullptr);
    }
    PlayHeartParticle(beginPos);
    SetGiftValue(giftValue, beginPos);
}

bool GamingUIGift::IsFree(const Node& star) const {
    // Both tests are needed: a flight hides its star as its last step, before the record of that
    // flight is erased.
    return !star.ActiveSelf() && !_giftSequences.contains(&star);
}

void GamingUIGift::PlayGiftDisappearEffect(Vec2 beginPos) {
    Node& burst = Take(_giftDisappearEffects, beginPos);
    burst.SetScale(TileBurstScale);
    RestartParticles(burst);
    // Runs on unscaled time, so a slowed or stopped game clock doesn't keep the burst on screen.
    // The link ends the delay when this node is disabled, and OnDisable does the hiding instead.
    Tweens::Delay(_giftDisappearEffectRecycleTime, {&burst, [&burst] { StopAndHide(burst); }})
        .SetUnscaled()
        .SetLink(GetNode(), keepsake::OnDisable::Kill);
}

void GamingUIGift::OnDisable() {
    // The delays that would have hidden these bursts are killed on disabling. Left active, the
    // bursts would not be found by Take again.
    for (const auto& burst : _giftDisappearEffects) StopAndHide(*burst);
}

void GamingUIGift::RestartParticles(const Node& effect) {
    for (ParticleEmitter* particles : effect.FindAllInChildren<ParticleEmitter>()) {
        particles->Stop();
        // Particles of the last use are removed, so a burst taken again starts empty.
        particles->Clear();
        particles->Play();
    }
}

void GamingUIGift::StopAndHide(Node& effect) {
    for (ParticleEmitter* particles : effect.FindAllInChildren<ParticleEmitter>()) {
        particles->Stop();
        particles->Clear();
    }
    effect.SetActive(false);
}

void GamingUIGift::ClearGiftAnimations() {
    // The map is emptied before the kills, because each kill runs a handler that erases from it,
    // which would upset a loop over the live map. The handlers find no record and leave the stars
    // alone, hence the hiding below.
    for (const auto& [star, flight] : std::exchange(_giftSequences, {})) flight.sequence.Kill();
    for (const auto& star : _gifts) star->SetActive(false);
}

void GamingUIGift::PrepareGlyphs() const {
    _txtGiftvalue.at(0)->Get<Label>().PrepareGlyphs("+0123456789");
}

Node& GamingUIGift::Take(Pool& pool, Vec2 position) {
    const auto free = std::ranges::find_if(pool, [](const auto& effect) { return !effect->ActiveSelf(); });
    // The first entry is the template, so an empty pool throws here. The result refers to the node
    // and not to its slot, and stays valid when the pool grows.
    Node& effect = free != pool.end() ? **free : *pool.emplace_back(Layouts::Clone(*pool.at(0), *pool.at(0)->Parent()));
    effect.SetWorldPosition(position);
    effect.SetActive(true);  // Which starts its particles.
    return effect;
}

// The flight has two stages. The star grows for 0.4 seconds while it moves out and tilts for 0.3,
// then shrinks a little while it travels 0.4 seconds to the target, 0.8 seconds in all.
void GamingUIGift::FlyStar(Node& star, Vec2 beginPos, const Node& target, Callback<> arrived) {
    star.SetWorldPosition(beginPos);
    star.SetScale(0);
    star.SetActive(true);
    const float distance = Random::Range(LeastScatter, MostScatter);
    const float direction = Random::Range(0.0f, 2 * Pi);
    const float tilt = Random::Range(-MostTilt, MostTilt);
    // A random point on a ring 50 to 100 units around the start, so the stars of one group spread
    // out.
    const Vec2 scattered = beginPos + distance * Vec2(std::cos(direction), std::sin(direction));

    // Tells apart the flights of one star. If flight 8 has taken over the star of flight 7, the
    // end of 7 finds 8 on record and changes nothing.
    const int number = ++_flightCount;
    const Sequence flight = Tweens::MakeSequence(star);
    flight.Append(Tweens::Scale(star, ScatteredScale, LongStep))
        .Join(Tweens::MoveWorld(star, scattered, ShortStep).SetEase(Ease::OutBack))
        .Join(Tweens::Rotate(star, tilt, ShortStep))
        .Append(Tweens::Scale(star, FlyingScale, ShortStep))
        .Join(Tweens::MoveWorldTo(star, target, LongStep).SetEase(Ease::InSine))
        .AppendCallback(Release(star))
        .OnComplete(std::move(arrived))
        .OnKill({this,
                 [this, &star, number] {
                     // A flight that a later one has replaced leaves the star to it.
                     const auto stored = _giftSequences.find(&star);
                     if (stored == _giftSequences.end() || stored->second.number != number) return;
                     _giftSequences.erase(stored);
                     star.SetActive(false);
                 }})
        .SetLink(GetNode(), keepsake::OnDisable::Pause);
    _giftSequences[&star] = {flight, number};
}

void GamingUIGift::PlayHeartParticle(Vec2 beginPos) {
    Tweens::Delay(HeartSeconds, Release(Take(_heartEffs, beginPos))).SetUnscaled();
}

void GamingUIGift::SetGiftValue(float giftValue, Vec2 beginPos) {
    // A number rises from where it was won. Only the combo's, won at its badge, would rise off the screen; that one
    // starts low enough to keep below the top area.
    const float ceiling = GetNode().WorldRect().Max().y - _textTopMargin;
    // With the ceiling at 1000, a score won at 900 starts at 800 and rises to 1000, while one won
    // at 500 keeps its place and rises to 700.
    const Vec2 start(beginPos.x, std::min(beginPos.y, ceiling - TextRise));

    Node& text = Take(_txtGiftvalue, start);
    // A text taken from the pool may have been left partly faded.
    text.SetAlpha(1);
    text.Get<Label>().SetText("+" + CommonTools::FormatNumber(giftValue));
    // Rises for 1.5 seconds and then fades for as long, so a number holds its text for 3 seconds;
    // others won meanwhile take another one.
    Tweens::MakeSequence(text)
        .Append(Tweens::MoveWorld(text, start + Vec2(0, TextRise), TextStepSeconds).SetEase(Ease::OutQuad))
        .Append(Tweens::Fade(text, 0, TextStepSeconds))
        .OnComplete({&text, [&text] {
                         text.SetActive(false);
                         text.SetAlpha(1);
                     }});
}

}  // namespace keepsake
