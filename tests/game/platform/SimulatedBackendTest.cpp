/*
 * Runs the game on the simulated platform backend, which answers ads, payments and logins without
 * any call to Java. The override for video panels decides whether a video is answered at once or
 * waits for its panel to be closed. Results are collected in the order they end.
 */
#include <gmock/gmock.h>

#include "game/platform/PlatformComponent.h"
#include "runtime/core/BaseComponent.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

using namespace testing;
using enum AdsType;

struct SimulatedGame : TestGame, Object {
    explicit SimulatedGame(bool panels)
        : TestGame({.overrides = {"PlatformComponent.backend=Simulated",
                                  "CorvaneConfigComponent.CanShowVideoView=" + std::string(panels ? "true" : "false"),
                                  "CorvaneConfigComponent.CanShowBannerView=true"}}) {
        // Pausing here puts both tests under the same condition: answers and panels must not
        // depend on game time.
        GameEntry::Base->PauseGame();
    }
    void Show(AdsType type) {
        GameEntry::Platform->ShowConfigAd(type, "p",
                                          {this, [this](const CorvaneAdData& ad) { ended.push_back(ad.mType); }});
        Step(3);
    }

    std::vector<AdsType> ended;
};

TEST(SimulatedBackend, AnswersByItselfEvenWhileTheGameStandsStill) {
    SimulatedGame game(false);
    for (const AdsType type : {AT_RewardVideo, AT_Interstitial_Graphic, AT_FullScreenVideo}) game.Show(type);
    // Without panels the rewarded video alone reports an end; the other two types stay silent.
    EXPECT_THAT(game.ended, ElementsAre(AT_RewardVideo));

    std::optional<CorvanePayData> paid;
    GameEntry::Platform->ToPay(2, CorvanePayType::InApp, {&game, [&](const CorvanePayData* data) {
                                                              if (data) paid = *data;
                                                          }});
    // There is no step after ToPay(), so the answer has to come during the call; value() throws if
    // it did not.
    EXPECT_EQ(std::pair(paid.value().mStatus, paid->mOrderId), std::pair(CallBackStatus::CALL_SUCCESS, std::string()));
    GameEntry::Platform->Login({}, 0);
    EXPECT_TRUE(GameEntry::Platform->IsGPLogin());
    EXPECT_THAT(game.TakeCalls(), IsEmpty());
}

TEST(SimulatedBackend, ItsVideoPaysOnceWhenItsPanelIsClosed) {
    SimulatedGame game(true);
    game.Show(AT_Banner_Top);
    EXPECT_TRUE(game.Shows("AT_Banner_Top"));
    GameEntry::Platform->CloseAd(AT_Banner_Top);
    game.Step(3);
    EXPECT_FALSE(game.Shows("AT_Banner_Top"));

    for (const AdsType type : {AT_Interstitial, AT_RewardVideo}) {
        // The list is kept from one type to the next, so it is emptied before checking that
        // showing pays nothing and closing pays once.
        game.ended.clear();
        game.Show(type);
        EXPECT_THAT(game.ended, IsEmpty());
        game.Tap("Node/CloseButton");
        EXPECT_THAT(game.ended, ElementsAre(type));
        EXPECT_FALSE(game.Find("Node/CloseButton"));
    }
}

}  // namespace
}  // namespace keepsake
