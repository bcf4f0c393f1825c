#include "game/gaming/screen/hud/GamingUIGift.h"

#include "engine/core/Random.h"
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
constexpr float TextRise = 200, LeastTextRise = 90, TextStepSeconds = 1.5f;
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

void GamingUIGift::SetStar(float giftValue, int starCount, Vec2 beginPos, Vec2 targetPos) {
    const Callback<> arrived(this, [this, giftValue] { OnGiftTweenEnd(giftValue); });
    for (int i = 0; i < starCount; ++i) FlyStar(beginPos, targetPos, i == 0 ? arrived : nullptr);
    PlayHeartParticle(beginPos);
    SetGiftValue(giftValue, beginPos);
}

void GamingUIGift::PlayGiftDisappearEffect(Vec2 beginPos) {
    Node& burst = Take(_giftDisappearEffects, beginPos);
    burst.SetScale(TileBurstScale);
    Tweens::Delay(_giftDisappearEffectRecycleTime, Release(burst)).SetUnscaled();
}

void GamingUIGift::ClearGiftAnimations() {
    for (const Pool* pool : {&_gifts, &_txtGiftvalue, &_heartEffs, &_giftDisappearEffects}) {
        for (const auto& effect : *pool) {
            Tweens::Kill(*effect);
            effect->SetActive(false);
        }
    }
}

void GamingUIGift::PrepareGlyphs() const {
    _txtGiftvalue.at(0)->Get<Label>().PrepareGlyphs("+0123456789");
}

Node& GamingUIGift::Take(Pool& pool, Vec2 position) {
    const auto free = std::ranges::find_if(pool, [](const auto& effect) { return !effect->ActiveSelf(); });
    Node& effect = free != pool.end() ? **free : *pool.emplace_back(Layouts::Clone(*pool.at(0), *pool.at(0)->Parent()));
    effect.SetWorldPosition(position);
    effect.SetActive(true);  // Which starts its particles.
    return effect;
}

void GamingUIGift::FlyStar(Vec2 beginPos, Vec2 targetPos, Callback<> arrived) {
    Node& star = Take(_gifts, beginPos);
    star.SetScale(0);
    const float distance = Random::Range(LeastScatter, MostScatter);
    const float direction = Random::Range(0.0f, 2 * Pi);
    const float tilt = Random::Range(-MostTilt, MostTilt);
    const Vec2 scattered = beginPos + distance * Vec2(std::cos(direction), std::sin(direction));

    Tweens::MakeSequence(star)
        .Append(Tweens::Scale(star, ScatteredScale, LongStep))
        .Join(Tweens::MoveWorld(star, scattered, ShortStep).SetEase(Ease::OutBack))
        .Join(Tweens::Rotate(star, tilt, ShortStep))
        .Append(Tweens::Scale(star, FlyingScale, ShortStep))
        .Join(Tweens::MoveWorld(star, targetPos, LongStep).SetEase(Ease::InSine))
        .AppendCallback(Release(star))
        .OnComplete(std::move(arrived))
        .SetLink(GetNode(), keepsake::OnDisable::Pause);
}

void GamingUIGift::PlayHeartParticle(Vec2 beginPos) {
    Tweens::Delay(HeartSeconds, Release(Take(_heartEffs, beginPos))).SetUnscaled();
}

void GamingUIGift::SetGiftValue(float giftValue, Vec2 beginPos) {
    // The combo's number would cover its badge and leave the screen, so it rises from below the top area instead.
    const float ceiling = GetNode().WorldRect().Max().y - _textTopMargin;
    const Vec2 start(beginPos.x, std::min(beginPos.y, ceiling - LeastTextRise));
    const Vec2 end(start.x, std::min(start.y + TextRise, ceiling));

    Node& text = Take(_txtGiftvalue, start);
    text.SetAlpha(1);
    text.Get<Label>().SetText("+" + CommonTools::FormatNumber(giftValue));
    Tweens::MakeSequence(text)
        .Append(Tweens::MoveWorld(text, end, TextStepSeconds))
        .Append(Tweens::Fade(text, 0, TextStepSeconds))
        .OnComplete(Release(text));
}

}  // namespace keepsake
