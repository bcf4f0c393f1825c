/*
 * Grants a dialog's gold at once but keeps the top bar from showing it until coins have flown
 * there. `Grant` adds to `_heldBack`, `CollectThen` sends that sum off through `Fly`, and
 * `OnLanded` waits a moment before it frees the bar and runs the waiting action. `_isBusy` covers
 * the way from take-off to that action, and new collections are refused meanwhile.
 */
#include "game/gaming/results/ResultWallet.h"

#include "engine/core/Math.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/CurrencyEvents.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/shell/topbar/CurrencyBar.h"
#include "game/shell/topbar/TopContainer.h"
#include "game/store/bank/ReserveGoldPool.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

constexpr float ResultStaySeconds = 0.6f;
constexpr int BonusScene = 5;

void ReleaseGold(int gold) {
    GameEntry::Event->Fire(CurrencyManualChangeEventArgs{static_cast<float>(gold)});
}

}  // namespace

KEEPSAKE_SCRIPT(ResultWallet);

void ResultWallet::Bind(Binder& layout) {
    layout.Field("_topContainer", _topContainer);
    layout.Field("_goldSource", _goldSource);
    layout.Field("_coins", _coins);
}

CurrencyBar& ResultWallet::Bar() const {
    return *_topContainer->GoldBar();
}

void ResultWallet::OnOpen() {
    _topContainer->OnOpen();
    _heldBack = 0;
    _isBusy = false;
}

void ResultWallet::OnClose() {
    // Without this, a dialog closed during the stay would still run its waiting action.
    _stay.Kill();
    Bar().SetManualMode(false);
    _topContainer->OnClose();
}

void ResultWallet::Grant(int gold, int scene, int getType) {
    if (gold <= 0) return;
    if (!_isBusy) {  // Gold that misses a flight is simply shown.
        // Set before the reward is given, or the bar could show the gold straight away.
        Bar().SetManualMode(true);
        _heldBack = SaturatingAdd(_heldBack, gold);
    }
    GameEntry::Reward->Get(RewardType::Gold, gold, scene, 0, getType, "0", true);
}

void ResultWallet::GrantBonus(int gold) {
    // Granted first, then flown: with 20 still held back, a bonus of 80 sends 100 in one flight.
    Grant(gold, BonusScene, Constant::AnalyticsParamValue::GetType_LevelRewardDouble);
    CollectThen({});
}

void ResultWallet::CollectThen(Callback<> action) {
    if (_isBusy) return;
    if (_heldBack > 0)
        Fly(std::move(action));
    else
        action();
}

void ResultWallet::Fly(Callback<> action) {
    _isBusy = true;
    // `_heldBack` is emptied as its sum is handed over, so the same gold cannot fly twice.
    _coins->DoGoldTween(std::exchange(_heldBack, 0), *_goldSource, Bar().Icon(), ReleaseGold,
                        {this, [this, action] { OnLanded(action); }});
}

void ResultWallet::OnLanded(Callback<> action) {
    _stay = Tweens::Delay(ResultStaySeconds, {this, [this, action] {
                                                  Bar().SetManualMode(false);
                                                  // Cleared before the action, so that the action may
                                                  // start a collection of its own.
                                                  _isBusy = false;
                                                  action();
                                              }});
}

}  // namespace keepsake
