/*
 * Picks the buttons of the victory dialog by the first case that fits: an unfinished grade, the
 * lead to the gifts, or a won grade.
 */
#include "game/gaming/results/VictoryChoices.h"

#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/match/MatchResults.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

namespace {

/// After the first story's second grade, the player is led to the gifts.
bool IsOnboarding(int girlId, const GamingComponent& match) {
    return GameEntry::Girls->GetRouteGirlsID(girlId) == 1 && match.CurStory() == 1 && match.CurGrade() == 2;
}

}  // namespace

VictoryChoices VictoryChoices::For(const GameVictoryViewData& result) {
    const GamingComponent& match = *GameEntry::Gaming;
    const GirlsComponent& girls = *GameEntry::Girls;
    if (!result.isCompleteGrade) {
        // Strength decides between retrying and upgrading, and just one of them is offered: a
        // power of 80 against an average of 100 leads to the upgrade, an equal one to a restart.
        const bool isWeak =
            GameEntry::Gift->GetMoneyPowerValue() < girls.GetGirlCurGradeLastLevelAvgvalue(result.girlId);
        return {.restart = !isWeak, .upgrade = isWeak};
    }
    if (IsOnboarding(result.girlId, match)) return {.menu = false, .upgrade = true};

    const GirlsData* girl = girls.GetGirlsData(result.girlId);
    // The match still holds the grade just played, while the girl's data may already be on the
    // next. If both agree, or the girl has no data, no next grade is offered.
    const bool hasMovedOn = girl && (girl->CurStory != match.CurStory() || girl->CurGrade != match.CurGrade());
    return {.nextGrade = hasMovedOn && girl->IsReady(), .nextGradeDifficulty = girls.GetGirlDifficulty(result.girlId)};
}

}  // namespace keepsake
