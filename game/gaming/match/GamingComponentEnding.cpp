// How an attempt ends: the revive, the settlement and the result dialogs.
#include <algorithm>

#include "engine/scene/Background.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/MatchEvents.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/boosters/PropItemComponent.h"
#include "game/gaming/match/AutoPlayHooks.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/match/IGameModeStrategy.h"
#include "game/gaming/match/MatchResults.h"
#include "game/gaming/match/MatchScreen.h"
#include "game/gaming/match/Settlement.h"
#include "game/girls/level/ExpComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/store/bank/ReserveGoldCompent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

// By mode and level. They are never reset.
constexpr char ReviveCountKey[] = "AgainGameGoldLevelCount_{0}_{1}";
constexpr char VideoReviveCountKey[] = "AgainGameRewardVideoLevelCount_{0}_{1}";
constexpr int LevelRewardScene = 4;

// The cap sits one below the largest int, so the + 1 in RaiseCount cannot overflow; a count at the
// limit stays there.
int ReadCount(const std::string& key) {
    return std::min(GameEntry::Setting->GetCount(key), std::numeric_limits<int>::max() - 1);
}

void RaiseCount(const std::string& key) {
    GameEntry::Setting->SetInt(key, ReadCount(key) + 1);
}

int WalletGold() {
    return GameEntry::Currency->Get(CurrencyType::Gold);
}

int ReserveGold() {
    return GameEntry::ReserveGold->GetReserveGoldNum();
}

}  // namespace

// {0} takes the mode's number and {1} the level's, so modes and levels count apart. Level() is 0
// while no GirlConfig is loaded.
std::string GamingComponent::LevelKey(std::string_view pattern) const {
    return Format(pattern, static_cast<int>(_gameMode), Level());
}

int GamingComponent::GetResurrectionGoldCount() const {
    // Each revive moves one price along the table, and the last price then repeats: with three
    // prices, counts 0, 1 and 2 take one each and a count of 7 takes the third. The table needs at
    // least one entry.
    const size_t revives = ReadCount(LevelKey(ReviveCountKey));
    return Constant::ResurrectionGold[std::min(revives, Constant::ResurrectionGold.size() - 1)];
}

bool GamingComponent::GetCanPlayRewardVideo() const {
    // The comparison is strict, so a limit of 3 allows counts 0, 1 and 2.
    return ReadCount(LevelKey(VideoReviveCountKey)) < Constant::ResurrectionMaxADTimeOneLevel;
}

void GamingComponent::AddResurrectionGoldLevelCount() {
    RaiseCount(LevelKey(ReviveCountKey));
}

void GamingComponent::AddPlayRewardVideoCount() {
    RaiseCount(LevelKey(VideoReviveCountKey));
}

void GamingComponent::GameOutSapce() {
    if (!_isGaming) return;  // Every tile that lands in a full bar reports it.
    // The automatic player is offered no revive. Passing false settles the attempt as it stands,
    // so stages already passed still count.
    if (_isAutoGame) return GameFaild(false);
    // Cleared before the dialog opens, so further reports stop at the first line and OnGameFinish
    // settles nothing while the player decides.
    _isGaming = false;
    GamePause();
    UIExtension::OpenUIForm(UIFormId::GameReviveView,
                            GameReviveViewData{GetResurrectionGoldCount(), GetCanPlayRewardVideo()});
}

void GamingComponent::ReviveGame() {
    GamingTileManager* board = Board();
    if (!board) return;
    // Set ahead of the calls below, because a finish that they lead to would be turned away by
    // OnGameFinish while this is false.
    _isGaming = true;
    board->UseDrawItem();
    CheckGiftValue();  // A score that arrived while the dialog was open has not been tested.
}

void GamingComponent::OnGameFinish() {
    CheckGiftValue();  // What has been scored counts, though its stars may still be flying.
    // Tested after the scores, since passing the last stage there starts the grade's ending and
    // may already have closed the attempt.
    if (!_isGaming) return;
    _currentStrategy->OnGameFinish(*this);
    // The strategy may decline to settle, for example when a new stage is passed but tiles remain.
    // _isSettlement then stays false and play continues.
    if (_isSettlement) _isGaming = false;
}

// A GamePause or GameResume after this overwrites the finish flag with the other stop flags, while
// _isSettlement keeps its value.
void GamingComponent::BeginSettlement() {
    _isSettlement = true;
    SetStopFlag(GamingStopTimeType::GameFinish, true);
}

void GamingComponent::GrantMainLevelSettlementGold(bool isGradeComplete) {
    // Tests whether an amount was fixed, not its size, so a fixed 0 also holds. The first caller's
    // isGradeComplete and the bonus shown at that moment decide the gold.
    if (_mainLevelSettlementGold) return;
    const int remainingGroups = View() ? View()->GetBonusGold() : 0;
    _mainLevelSettlementGold = Settlement::Of(_context, isGradeComplete, remainingGroups).settlementGold;
}

void GamingComponent::SetGameEndData(bool isGradeComplete) {
    _isGaming = false;
    GrantMainLevelSettlementGold(isGradeComplete);
    // The 0 stands in for the bonus, because the gold computed here is replaced on the next line
    // by the amount fixed earlier. The other figures do come from this call.
    Settlement settlement = Settlement::Of(_context, isGradeComplete, 0);
    settlement.settlementGold = *_mainLevelSettlementGold;
    // The event carries the total of stages, including earlier attempts, while the end type below
    // counts new ones. With 2 stages done before and 1 passed now, the event says 3 and the end
    // type is 1.
    GameEntry::Event->FireNow(GradeFinishEventArgs{GirlId(), CurStory(), CurGrade(), TempCompleteLevelCount()});

    if (settlement.IsVictory())
        OpenVictory(settlement);
    else
        OpenFail(settlement);
    // Short of the whole grade, the end type is the number of new stages.
    OnGameEndEvent(isGradeComplete ? Constant::AnalyticsParamValue::EndType_UnlockPic3 : settlement.newStages);
}

void GamingComponent::OpenVictory(const Settlement& settlement) {
    // Nothing has been paid at this point, so the present wallet serves as the balance before the
    // reward.
    LogReward(settlement, WalletGold());
    CorvaneDebug::LogD(
        "[FlowTrace][9/9] SetGameEndData - opening GameVictoryView, girlId={0}, grade={1}, isCompleteGrade={2}, "
        "newStageCount={3}, addGold={4}",
        GirlId(), CurGrade(), settlement.isGradeComplete, settlement.newStages, settlement.settlementGold);
    // Settlement gold and story gold travel apart: addGold is the settlement gold, whereas the
    // fail dialog's addGold is the story gold. The reserve's end value is a forecast: with 200
    // held and 50 story gold, the dialog gets 200 and 250.
    const GameVictoryViewData data{.girlId = GirlId(),
                                   .isCompleteGrade = settlement.isGradeComplete,
                                   .addGold = settlement.settlementGold,
                                   .levelAddGold = settlement.storyGold,
                                   .addExp = settlement.exp,
                                   .getPicId = _context.GetPicIds,
                                   .ReserveGoldStartGold = ReserveGold(),
                                   .ReserveGoldEndGold = ReserveGold() + settlement.storyGold,
                                   .CurGiftValue = CurGiftValue(),
                                   .NeedGiftValue = static_cast<float>(CurGradeNeedGiftValue()),
                                   .progress = settlement.progress};
    UIExtension::OpenUIForm(UIFormId::GameVictoryView, data);
}

void GamingComponent::OpenFail(const Settlement& settlement) {
    // Read before any payment, because LogReward reads the wallet again for the balance
    // afterwards.
    const int walletBefore = WalletGold();
    // The automatic player presses no buttons, so it is paid here.
    const bool isPaid = _isAutoGame && settlement.storyGold > 0;
    // isPaid also goes to the dialog as isBaseGoldReceived, which tells it that this gold has been
    // given.
    if (isPaid)
        GameEntry::Reward->Get(RewardType::Gold, settlement.storyGold, LevelRewardScene, 0,
                               Constant::AnalyticsParamValue::GetType_LevelReward, "0");
    // A defeat's experience is added here whoever is playing; a victory's is only passed to its
    // dialog.
    if (settlement.exp > 0) GameEntry::Exp->AddExp(settlement.exp);
    LogReward(settlement, walletBefore);
    const GameFailViewData data{.addGold = settlement.storyGold,
                                .addExp = settlement.exp,
                                .isBaseGoldReceived = isPaid,
                                .girlId = GirlId(),
                                .CurGiftValue = CurGiftValue(),
                                .NeedGiftValue = static_cast<float>(CurGradeNeedGiftValue())};
    UIExtension::OpenUIForm(UIFormId::GameFailView, data);
}

void GamingComponent::LogReward(const Settlement& settlement, int walletBefore) {
    AutoPlayHooks* player = AutoPlayer();
    // AutoPlayer() is null unless the automatic player is switched on, so ordinary play logs
    // nothing.
    if (!player) return;
    const bool won = settlement.IsVictory();
    // A victory's gold is counted in here, though its dialog has yet to grant it.
    player->LogReward({.result = won ? "victory" : "fail",
                       .isGradeComplete = settlement.isGradeComplete,
                       .gold = settlement.storyGold,
                       .settlementGold = settlement.settlementGold,
                       .exp = settlement.exp,
                       .newStages = settlement.newStages,
                       .progress = settlement.progress,
                       .walletBefore = walletBefore,
                       .walletAfter = WalletGold() + (won ? settlement.settlementGold : 0),
                       .reserveBefore = ReserveGold(),
                       .reserveAfter = ReserveGold() + (won ? settlement.storyGold : 0)});
}

// Running out of space skips the settlement: no gold or experience is worked out, and no
// GradeFinishEventArgs is fired.
void GamingComponent::GameFaild(bool isOutSpace) {
    _isGaming = false;
    if (!isOutSpace) {
        BeginSettlement();
        // SetGameEndData opens the dialog and reports the end itself, so returning here keeps the
        // attempt from being reported twice.
        return SetGameEndData(false);
    }
    const GameFailViewData data{.girlId = GirlId(),
                                .CurGiftValue = CurGiftValue(),
                                .NeedGiftValue = static_cast<float>(CurGradeNeedGiftValue()),
                                .isOutSpace = true};
    UIExtension::OpenUIForm(UIFormId::GameFailView, data);
    OnGameEndEvent(Constant::AnalyticsParamValue::EndType_Fail);
}

void GamingComponent::OnGameEndEvent(int endType) {
    // The attempt is over. Freed memory goes back to the system here, so that what each level leaves behind in the
    // heaps does not add up over an evening's play.
    ReturnFreeMemory();
    // There is no strategy before the first attempt. The context must still be that of the attempt
    // being reported.
    if (_currentStrategy) _currentStrategy->OnGameEndEvent(_context, endType);
}

}  // namespace keepsake
