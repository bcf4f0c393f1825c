/*
 * Flies coins from one node to another and splits the gold among them without loss. GetItem reuses
 * a hidden coin or clones the template, and a landing coin hides itself, which frees it for the
 * next flight. The flights belong to this script, so OnDisable can end them together and take back
 * their coins.
 */
#include "game/store/bank/ReserveGoldPool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "game/shell/sound/SoundExtension.h"

namespace keepsake {

namespace {

constexpr float BurstRadius = 300;
constexpr float BurstShare = 0.8f;  // Of the way out that a coin goes before it turns.
constexpr float TurnShare = 0.2f;
constexpr float FlightSeconds = 0.7f;

/// Each coin keeps to its own sector.
Vec2 BurstOffset(int coin, int count) {
    // With 10 coins a sector spans 36 degrees, and coin 0 leaves at an angle from 5.4 to 30.6
    // degrees, so two coins never share a direction.
    const float angle = 2 * Pi / static_cast<float>(count) * (static_cast<float>(coin) + Random::Range(0.15f, 0.85f));
    return Vec2(std::cos(angle), std::sin(angle)) * Random::Range(0.55f * BurstRadius, BurstRadius);
}

}  // namespace

KEEPSAKE_SCRIPT(ReserveGoldPool);

void ReserveGoldPool::Bind(Binder& layout) {
    layout.Field("_coinTemplate", _coinTemplate);
}

void ReserveGoldPool::DoGoldTween(int gold, const Node& from, const Node& target, Callback<int> onStep,
                                  Callback<> onComplete) {
    if (gold <= 0) return onComplete();
    const int count = std::min(gold, MaxCoins);
    // Read once at the start, so the coins do not follow a node that moves later.
    const Vec2 start = from.WorldPosition(), end = target.WorldPosition();
    const Sequence flight = Tweens::MakeSequence(*this);
    for (int i = 0; i < count; ++i) {
        Node& coin = GetItem();
        coin.SetWorldPosition(start);
        const Vec2 out = start + BurstOffset(i, count) * BurstShare;
        flight.Insert(
            0, Tweens::MoveAlong(coin, {out, Lerp(out, end, TurnShare), end}, FlightSeconds).SetEase(Ease::Linear));
        // The first coins carry the remainder: 23 gold on 10 coins makes three shares of 3 and
        // seven of 2.
        const int share = gold / count + (i < gold % count ? 1 : 0);
        flight.InsertCallback(FlightSeconds, {&coin, [&coin, onStep, share] {
                                                  coin.SetActive(false);
                                                  onStep(share);
                                              }});
    }
    flight.OnComplete({this, [onComplete] {
                           SoundExtension::PlaySound(SoundID::GetCoin);
                           onComplete();
                       }});
}

Node& ReserveGoldPool::GetItem() {
    const auto free = std::ranges::find_if(_coins, [](const auto& coin) { return !coin->ActiveSelf(); });
    Node& coin = free != _coins.end() ? **free : *_coins.emplace_back(Layouts::Clone(*_coinTemplate, GetNode()));
    coin.SetActive(true);
    return coin;
}

void ReserveGoldPool::OnDisable() {
    Tweens::Kill(*this);
    // Killed flights never reach the callback that hides their coin, so it is done here.
    for (const auto& coin : _coins)
        if (coin) coin->SetActive(false);
}

}  // namespace keepsake
