#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "desktop/sdk/OrderLedger.h"
#include "engine/core/Format.h"
#include "game/data/Constant.h"
#include "tests/game/TestGame.h"
#include "tests/system/DriveProcess.h"

namespace keepsake {
namespace {

/// Something to buy. Whatever is sold for money should have a row below.
struct Purchase {
    std::string name;
    /// What the player has stored, beyond being a returning one.
    std::vector<GameSetup::Setting> settings;
    /// The driver's commands that bring the button into view, from the main screen.
    std::vector<std::string> approach;
    /// Its action, or the end of its path.
    std::string button;
    int payId;
    /// A number in the settings, and how much one delivery adds to it.
    std::string rewardKey;
    int reward;
};

const std::string Gold = "Currency_1";
const std::vector<GameSetup::Setting> SecondStepOfTheChain{
    {Constant::Setting::LinkIDKey, 1},
    {Constant::Setting::LinkStepKey, 1},
    {Constant::Setting::LinkTimeKey, std::string("2025-03-17 00:00:00")},
};

const Purchase Purchases[] = {
    {"Bundle", {}, {"open 1058", "wait 1", "drag 360 1100 360 700 2", "wait 2"}, "Product2/Buy", 2, Gold, 700},
    {"MonthlyCardGold", {}, {"open 1078", "wait 1"}, "Card1/Buy", 77, Gold, 800},
    {"MonthlyCardDays", {}, {"open 1078", "wait 1"}, "Card1/Buy", 77, "MonthlyCardRemainingSeconds", 30 * 86400},
    {"NovicePack", {}, {"open 1054", "wait 1"}, "Panel/Buy", 1, Gold, 1000},
    {"PiggyBank", {{Constant::ReserveGold::ReserveGoldNum, 150}}, {"open 1047", "wait 1"}, "Panel/Buy", 14, Gold, 500},
    {"ChainStep", SecondStepOfTheChain, {"open 1062", "wait 2"}, "OnGetClick", 60, Gold, 600},
};

/// Long numbers are stored as text.
int NumberIn(const Json& value) {
    if (value.is_null()) return 0;
    return value.is_string() ? std::stoi(value.get<std::string>()) : value.get<int>();
}

void PrintTo(const Purchase& purchase, std::ostream* stream) {
    *stream << purchase.name;
}

/// Far longer than the test store takes to answer.
constexpr int MostFrames = 120;
/// The kills go on for this long after the reward is first on disk.
constexpr int FramesAfterDelivery = 3;

class KilledPurchase : public testing::TestWithParam<Purchase> {
protected:
    static std::string StoredPlayer() {
        TestGame game({.settings = GetParam().settings});
        game.Quit();
        return ReadFile(game.Home() / SettingComponent::FileName).value();
    }

    /// Past the loading screen, the network time and the store's rechecks.
    static void AwaitMainScreen(DriveProcess& game) {
        game.Do("until 1017");
        game.Do("wait 5");
    }

    static int RewardIn(DriveProcess& game) { return NumberIn(game.Do("get " + GetParam().rewardKey).at("value")); }

    static int RewardOnDisk(const TempFolder& home) {
        return NumberIn(ParseJson(ReadFile(home / SettingComponent::FileName).value())[GetParam().rewardKey]);
    }

    /// Returns what the player had before the tap.
    static int BuyAndDieAfter(int frames, const TempFolder& home) {
        DriveProcess game(home.Get());
        AwaitMainScreen(game);
        for (const std::string& command : GetParam().approach) game.Do(command);
        const int before = RewardIn(game);
        game.Tap(GetParam().button);
        game.Do(Format("step {0}", frames));
        return before;
    }

    static int RewardAfterRestart(const TempFolder& home) {
        DriveProcess game(home.Get());
        AwaitMainScreen(game);
        EXPECT_EQ(game.Do("get IAPurchaseData").at("value"), "{}");
        return RewardIn(game);
    }
};

TEST_P(KilledPurchase, IsGrantedOnceIfPaidAndOtherwiseNever) {
    const std::string player = StoredPlayer();
    int unpaid = 0, recovered = 0, delivered = 0;

    for (int frames = 0; frames < MostFrames && delivered < FramesAfterDelivery; ++frames) {
        SCOPED_TRACE(Format("Killed {0} frames after the tap", frames));
        const TempFolder home;
        WriteFileDurably(home / SettingComponent::FileName, player);
        const int before = BuyAndDieAfter(frames, home);

        const int paid = OrderLedger(home / OrderLedger::FileName).PaidCount(GetParam().payId);
        ++(paid == 0 ? unpaid : RewardOnDisk(home) == before ? recovered : delivered);
        const int expected = before + paid * GetParam().reward;
        ASSERT_EQ(RewardAfterRestart(home), expected);
        if (paid > 0) {
            ASSERT_EQ(RewardAfterRestart(home), expected) << "after another kill";
        }
    }

    RecordProperty("unpaid", unpaid);
    RecordProperty("recovered", recovered);
    RecordProperty("delivered", delivered);
    EXPECT_GT(unpaid, 0);
    EXPECT_GT(recovered, 0) << "No kill fell between the payment and the reward.";
    EXPECT_EQ(delivered, FramesAfterDelivery);
}

INSTANTIATE_TEST_SUITE_P(Store, KilledPurchase, testing::ValuesIn(Purchases), testing::PrintToStringParamName());

}  // namespace
}  // namespace keepsake
