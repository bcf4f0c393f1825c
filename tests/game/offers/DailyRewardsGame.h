#pragma once

#include "engine/core/Clock.h"
#include "game/offers/cards/MonthlyCardComponent.h"
#include "game/offers/ladder/AdBenefitComponent.h"
#include "game/offers/signin/SigninComponent.h"
#include "game/shell/rewards/RewardComponent.h"
#include "tests/game/offers/PacksGame.h"

namespace keepsake {

/// The game, with the words that tests of the cards, the sign-in and the video ladders need.
class DailyRewardsGame : public PacksGame {
public:
    using PacksGame::PacksGame;

    static int Tickets() { return GameEntry::Reward->NoAdsTicketCount(); }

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
