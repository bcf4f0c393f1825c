/*
 * Deals every level of the game many times over and gives back the share of deals that a simulated
 * player clears. One running game supplies the tables, the gifts and the dealing, while each deal
 * is copied into a paper board and played there at once. The game must therefore have started, and
 * the experience must have been added, before the first level is measured.
 */
#include "tests/balance/ClearRates.h"

#include "game/data/rows/StoryRows.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/level/ExpComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/tables/DataTableComponent.h"
#include "tests/balance/PaperBoard.h"
#include "tests/driver/Driver.h"

namespace keepsake {

namespace {

constexpr int ExperienceForEveryLevel = 1'000'000;

double ClearRate(GamingComponent& match, int deals) {
    int cleared = 0;
    for (int deal = 0; deal < deals; ++deal) {
        // Setting the config again deals the level afresh, so each round copies a new board and
        // not the one before.
        match.Board()->SetGameConfig(*match.CurLevelConfig());
        cleared += PaperBoard(*match.Board()).PlayOut();
    }
    // The cast comes before the division, so 700 of 1000 gives 0.7 and not 0. The number of deals
    // must be above zero.
    return static_cast<double>(cleared) / deals;
}

}  // namespace

std::map<int, double> MeasureClearRates(int deals) {
    Driver driver;
    // The game's parts come up over several frames, and the calls below use them without checking.
    driver.Until([] { return GameEntry::Gaming && GameEntry::Gaming->Board(); }, "the first level");
    GameEntry::Exp->AddExp(ExperienceForEveryLevel);
    driver.Step();

    std::map<int, double> rates;
    for (const CorvaneGirlsInfo& grade : GameEntry::DataTable->GetTable<CorvaneGirlsInfo>()) {
        const int girl = GameEntry::Girls->GetDisplayGirlsID(grade.GirlsID);
        GameEntry::Gaming->GameStart(girl, grade.Grade, GameModeType::MainLevel, grade.Story);
        // The level is read after the start, as that is what sets it. A second row with the same
        // level would replace the first one's rate.
        rates[GameEntry::Gaming->Level()] = ClearRate(*GameEntry::Gaming, deals);
        driver.Step();
    }
    return rates;
}

}  // namespace keepsake
