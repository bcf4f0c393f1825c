/*
 * Banks a victory's gold and then plays the scene for it. Deposit puts the pig back at its hidden
 * place and hands the gold over at once, and ShowDeposit follows as a routine that slides the pig
 * in and sends the coins, so the banking doesn't wait for the animation.
 */
#include "game/gaming/results/VictoryPiggyBank.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "game/data/enums/UIFormId.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/store/bank/ReserveGoldBtn.h"
#include "game/store/bank/ReserveGoldCompent.h"
#include "game/store/bank/ReserveGoldPool.h"

namespace keepsake {

namespace {

constexpr float HiddenX = -100;
constexpr float ShownX = 100;
constexpr float SlideSeconds = 0.2f;
constexpr float FlightWaitSeconds = 2.5f;

}  // namespace

KEEPSAKE_SCRIPT(VictoryPiggyBank);

void VictoryPiggyBank::Bind(Binder& layout) {
    layout.Field("_pig", _pig);
    layout.Field("_reserveGoldBtn", _reserveGoldBtn);
    layout.Field("_coinSource", _coinSource);
    layout.Field("_bankCoins", _bankCoins);
    layout.Action("OnReserveGoldClick", [] { UIExtension::OpenUIForm(UIFormId::ReserveGoldView); });
}

void VictoryPiggyBank::Deposit(int gold) {
    // A slide left from an earlier call would go on moving the pig after it has been put back.
    Tweens::Kill(*_pig);
    _pig->SetPosition({HiddenX, _pig->Position().y});
    _pig->SetActive(gold > 0);
    if (gold <= 0) return;
    // At level 0 or below nothing is banked, though the pig and its coins still show.
    if (GameEntry::Level->CurLevel() > 0) GameEntry::ReserveGold->DepositWinnings(gold);
    StartRoutine(ShowDeposit(gold));
}

Routine VictoryPiggyBank::ShowDeposit(int gold) {
    _reserveGoldBtn->UpInfo();
    // Taps stay off for the slide and the wait for the coins, 0.2 + 2.5 = 2.7 seconds in all.
    _pig->SetTakesTaps(false);
    Tweens::MoveX(*_pig, ShownX, SlideSeconds);
    co_await Seconds(SlideSeconds);
    _bankCoins->DoGoldTween(gold, *_coinSource, *_pig);
    co_await Seconds(FlightWaitSeconds);
    _pig->SetTakesTaps(true);
}

}  // namespace keepsake
