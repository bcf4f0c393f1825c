/*
 * Announces a gain in one event, then sends out hearts that each report a share of it on landing.
 * The hearts come from a pool in which an inactive node counts as idle, so hiding a heart is also
 * what returns it. The burst at the starting point has a timer of its own. Disabling the node
 * stops hearts in flight, and their shares are not reported.
 */
#include "game/girls/gifts/upgrade/HeartFlight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "game/data/events/CurrencyEvents.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(HeartFlight);

namespace {

constexpr int MaxHearts = 10;
constexpr float StaggerSeconds = 0.05f;
constexpr float MinScatter = 50, MaxScatter = 100, MaxTilt = 30, FullScale = 1.2f;
constexpr float GrowSeconds = 0.4f, ScatterSeconds = 0.3f, ShrinkSeconds = 0.3f, FlightSeconds = 0.4f;
constexpr float BurstSeconds = 1;

Vec2 RandomScatter() {
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    return Vec2(std::cos(angle), std::sin(angle)) * Random::Range(MinScatter, MaxScatter);
}

}  // namespace

void HeartFlight::Bind(Binder& layout) {
    layout.Field("_heart", _heart);
    layout.Field("_burst", _burst);
}

void HeartFlight::FlyHeart(int gain, Vec2 from, Vec2 to) {
    GameEntry::Event->Fire(MoneyPowerChangedEventArgs{gain, true});
    // With a gain of 0 or less no heart flies and the division below is not reached; the event and
    // the burst still happen.
    const int count = std::min(gain, MaxHearts);
    for (int i = 0; i < count; ++i) {
        // A gain of 25 gives ten hearts of 24 / 10 + 1 = 3, and a gain of 4 gives four hearts of
        // 1.
        const int share = (gain - 1) / count + 1;  // Rounded up, so that the bar is sure to reach its total.
        Launch(IdleHeart(), StaggerSeconds * static_cast<float>(i), share, from, to);
    }
    PlayBurst(from);
}

void HeartFlight::OnDisable() {
    for (const Ref<Node>& heart : _hearts) {
        Tweens::Kill(*heart);
        heart->SetActive(false);
    }
    // Completing the timer runs its callback and so hides the burst at once. `PlayBurst` kills it
    // instead, as it is about to show the burst again.
    _burstEnd.Complete();
}

Node& HeartFlight::IdleHeart() {
    for (const Ref<Node>& heart : _hearts)
        if (!heart->ActiveSelf()) return *heart;
    return *_hearts.emplace_back(Layouts::Clone(*_heart, GetNode()));
}

void HeartFlight::Launch(Node& heart, float delay, int value, Vec2 from, Vec2 to) {
    heart.SetWorldPosition(from);
    heart.SetScale(0);
    // Activated before its delay is over, though still at scale 0, because `IdleHeart` would
    // otherwise hand the same heart to the next launch.
    heart.SetActive(true);
    const auto land = [&heart, value] {
        heart.SetActive(false);
        GameEntry::Event->Fire(MoneyPowerManualChangeEventArgs{value});
    };
    // A heart grows for 0.4 seconds and flies for 0.4, so the tenth, delayed by 0.45, lands after
    // 1.25 seconds.
    Tweens::MakeSequence(heart)
        .AppendInterval(delay)
        .Append(Tweens::Scale(heart, FullScale, GrowSeconds))
        .Join(Tweens::MoveWorld(heart, from + RandomScatter(), ScatterSeconds).SetEase(Ease::OutBack))
        .Join(Tweens::Rotate(heart, Random::Range(-MaxTilt, MaxTilt), ScatterSeconds))
        .Append(Tweens::Scale(heart, 1, ShrinkSeconds))
        .Join(Tweens::MoveWorld(heart, to, FlightSeconds).SetEase(Ease::InSine))
        .OnComplete({&heart, land});
}

void HeartFlight::PlayBurst(Vec2 place) {
    _burstEnd.Kill();
    _burst->SetWorldPosition(place);
    _burst->SetActive(true);
    ParticleEmitter::PlayAll(*_burst);
    _burstEnd = Tweens::Delay(BurstSeconds, {this, [this] { _burst->SetActive(false); }});
}

}  // namespace keepsake
