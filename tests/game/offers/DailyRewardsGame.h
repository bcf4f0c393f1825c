#pragma once

#include "engine/core/Clock.h"
#include "game/offers/cards/MonthlyCardComponent.h"
#include "game/offers/ladder/AdBenefitComponent.h"
#include "game/offers/signin/SigninComponent.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/shell/time/TimeComponent.h"
#include "runtime/tables/DataTableComponent.h"
#include "tests/game/store/StoreGame.h"

namespace keepsake {

/// The game, with the words that tests of the cards, the sign-in and the video ladders need.
class DailyRewardsGame : public StoreGame {
public:
    using StoreGame::StoreGame;

    static int Tickets() { return GameEntry::Reward->NoAdsTicketCount(); }

    /// Opens the dialog, and lets it settle.
    void Visit(UIFormId form) {
        Open(form);
        Wait(0.4);
    }

    void RestartAt(DateTime utc, Ending ending = Ending::Quit) {
        Restart(ending, (utc - Clock::UtcNow()).TotalSeconds());
    }

    /// In the choice between a ticket and a video, once it has opened.
    void Choose(std::string_view action) {
        Until(UIFormId::AdTicketChoiceView);
        Wait(0.4);
        Press(action);
        Step(2);
    }

    /// The network goes, and the clock finds out.
    void LoseNetworkTime() {
        SetNetwork(false);
        GameEntry::Time->GetNetworkTime();
        ExpectOnlyClockFailures();
    }

    void ExpectOnlyClockFailures() {
        Wait(0.2);
        EXPECT_THAT(TakeProblems(), testing::Each(testing::HasSubstr("Failed to get network time")));
    }
};

}  // namespace keepsake
