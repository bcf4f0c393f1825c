// KEEPSAKE_RANDOM_FRAMES sets the length of each run, and KEEPSAKE_RANDOM_SEED its seed.
#include <cstdlib>
#include <set>

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "game/offers/cards/MonthlyCardComponent.h"
#include "tests/driver/RandomPlayer.h"
#include "tests/game/RichPlayer.h"

namespace keepsake {
namespace {

constexpr int DefaultFrames = 12000;

int FromEnvironment(const char* name, int fallback) {
    const char* asked = std::getenv(name);
    return asked ? Parse<int>(asked) : fallback;
}

// The time server cannot be asked, and a monthly card cannot be sold or claimed without its time.
constexpr std::array ExplainedByALostNetwork{"Failed to get network time",
                                             MonthlyCardComponent::NetworkTimeUnavailableMessage};

bool IsExplainedByALostNetwork(const std::string& problem) {
    return std::ranges::any_of(ExplainedByALostNetwork, [&](const char* text) { return Contains(problem, text); });
}

// Each text is reported once and the play goes on, so that one long run finds them all.
void CheckLog(Driver& game, const RandomPlayer& player, std::set<std::string>& reported) {
    for (const std::string& problem : game.TakeProblems()) {
        if (IsExplainedByALostNetwork(problem) || !reported.insert(problem).second) continue;
        ADD_FAILURE() << "Logged: " << problem << ", after\n" << player.Diary();
    }
}

void CheckBalances(const Driver& game) {
    std::vector<std::string> keys{Constant::Setting::NoAdsTicketCountKey, Constant::ReserveGold::ReserveGoldNum};
    for (int currency = 1; currency <= 8; ++currency) keys.push_back(Format("Currency_{0}", currency));
    for (int booster = 1; booster <= 4; ++booster) keys.push_back(Format(Constant::Setting::PropItemDataKey, booster));
    for (const std::string& key : keys)
        if (game.Settings().GetInt(key) < 0) throw DriverError(key + " is negative");
}

void PlayAtRandom(GameSetup setup) {
    setup.seed = FromEnvironment("KEEPSAKE_RANDOM_SEED", 1);
    const int frames = FromEnvironment("KEEPSAKE_RANDOM_FRAMES", DefaultFrames);
    TestGame game(setup);
    RandomPlayer player(game, setup.seed);
    std::set<int> seen;
    std::set<std::string> reported;
    try {
        for (int act = 0; player.FramesPlayed() < frames; ++act) {
            player.Act();
            // Between these the player does not wait, and taps into whatever is going on.
            if (act % 4 == 0) player.AwaitSomethingToTap();
            CheckLog(game, player, reported);
            CheckBalances(game);
            game.TakeCalls();
            game.TakeLog();
            for (const int form : game.Forms()) seen.insert(form);
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << ", after\n" << player.Diary();
    }
    std::cout << player.FramesPlayed() << " frames, through the forms";
    for (const int form : seen) std::cout << ' ' << form;
    std::cout << '\n';
}

TEST(WholeGameRandomPlay, OfAFirstTimePlayerBreaksNothing) {
    PlayAtRandom({.player = Player::FirstTime, .popUps = true});
}

TEST(WholeGameRandomPlay, OfARichPlayerBreaksNothing) {
    PlayAtRandom(RichPlayer());
}

}  // namespace
}  // namespace keepsake
