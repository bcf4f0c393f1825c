/*
 * Decides what a main-level attempt is made of and when it ends. SetLevelData turns a girl, story
 * and grade into a level, thresholds, earlier progress and pictures, and the finish and the
 * reports work from that context. A finish hands a completed grade to the screen, settles a
 * cleared board or an attempt without new stages, and otherwise lets play go on.
 */
#include "game/gaming/match/MainLevelStrategy.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/match/MatchScreen.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

constexpr int PowerIsEnough = 1, PowerIsShort = 2;

// How the player's power compares with what the stage recommends.
int ValueFlag(const GamingContext& context) {
    // Needs a loaded GirlConfig and an entry for the stage, as value() and at() throw otherwise.
    // With 2 stages done, this reads entry 2, and the reports call it stage 3.
    const int reference = context.GirlConfig.value().Avgvalue.at(context.CompleteLevelCount);
    return GameEntry::Gift->GetMoneyPowerValue() < reference ? PowerIsShort : PowerIsEnough;
}

void ResolveCurrentGrade(GamingContext& context) {
    const GirlsData* girl = GameEntry::Girls->GetGirlsData(context.GirlId);
    if (!girl) return;
    if (context.Story <= GamingComponent::CurrentStory) context.Story = girl->CurStory;
    if (context.Grade == GamingComponent::CurrentGrade) context.Grade = girl->CurGrade;
}

}  // namespace

std::unique_ptr<IGameModeStrategy> GameModeStrategyFactory::CreateStrategy(GameModeType) {
    return std::make_unique<MainLevelStrategy>();
}

void MainLevelStrategy::SetLevelData(GamingContext& context) const {
    GameEntry::Setting->SetBool(Format(Constant::Home::HomeTabItemNewTipKey, context.GirlId), true);
    // Must come before the lookups, which need the real story and grade in place of the markers
    // for the current ones.
    ResolveCurrentGrade(context);
    GirlsComponent& girls = *GameEntry::Girls;
    const GirlsGradeData* progress = girls.GetGirlsGradeData(context.GirlId, context.Story, context.Grade);
    const CorvaneGirlsInfo* row = girls.GetGirlConfig(context.GirlId, context.Story, context.Grade);
    // Both records are checked before anything is copied, so a failure leaves the thresholds
    // empty.
    if (!progress || !row) return Log::Error("GamingContext or GirlConfig is null");

    context.GirlConfig = *row;
    context.CurLevelConfig = LevelConfig::Load(row->Level);
    context.GradeGiftValue = row->Value;
    // A negative saved count is taken as 0. Both counts start equal, so NewStageCount() begins at
    // 0.
    context.CompleteLevelCount = context.TempCompleteLevelCount = std::max(progress->FinishedLevel, 0);
    context.PictureIDs = girls.GetGirlGradePictureID(context.GirlId, context.Story, context.Grade);
    // Relies on the two assignments above: the count selects from PictureIDs.
    context.LevelPicID = context.GetLevelPicID(context.CompleteLevelCount);
    GameEntry::Picture->PriorityDownload(context.PictureIDs, true);
}

void MainLevelStrategy::OnGameFinish(GamingComponent& match) const {
    if (!match.IsHaveNextLevel()) {
        match.BeginSettlement();
        if (MatchScreen* view = match.View()) view->OnGradeFinish();
        return;
    }
    // Once a stage of this attempt is passed, it can only end with its board.
    const bool isCleared = match.Board() && match.Board()->CheckLevelAllCombined();
    // With one new stage and tiles left, a request to finish is ignored; with no new stage it
    // settles at once.
    if (match.Context().NewStageCount() > 0 && !isCleared) return;
    match.BeginSettlement();
    match.SetGameEndData(false);
}

void MainLevelStrategy::OnGameStartEvent(const GamingContext& context) const {
    GameEntry::Analytics->OnGameStartEvent(Constant::AnalyticsID::GAMESTART, context.GirlId, context.Story,
                                           context.Grade, context.CompleteLevelCount + 1, ValueFlag(context),
                                           context.GameEnterType);
}

void MainLevelStrategy::OnGameEndEvent(const GamingContext& context, int endType) const {
    // CompleteLevelCount is not raised as stages are passed, so this names the stage the attempt
    // began at, like the start report.
    GameEntry::Analytics->OnGameEndEvent(Constant::AnalyticsID::GAMEEND, context.GirlId, context.Story, context.Grade,
                                         context.CompleteLevelCount + 1, ValueFlag(context), context.GameEnterType,
                                         endType);
    GameEntry::Analytics->OnShuShuUserAddDic(Constant::AnalyticsID::TOTAL_GAME, 1);
}

}  // namespace keepsake
