// Keys that differ only in their numbers are read by the same code, so one of them stands for all, unless
// KEEPSAKE_DAMAGE_EVERY_KEY is set.
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/driver/RandomPlayer.h"
#include "tests/game/RichPlayer.h"

namespace keepsake {
namespace {

constexpr int FramesOfPlay = 20000;

// They say whose story each stored grade belongs to, so nothing can stand in for them.
constexpr std::array VitalKeys{"GirlsResourceRegion.Order", "GirlsResourceRegion.Routes"};

struct Damage {
    const char* name;
    const char* json;
};

constexpr Damage Damages[] = {
    {"Garbage", R"("{0}\u0000,;[\"x")"},    {"ListOfNothing", R"("[null]")"},
    {"LowestInt", "-2147483648"},           {"HighestInt", "2147483647"},
    {"HighestLong", "9223372036854775807"}, {"EndOfTime", R"("9999-12-31 23:59:59")"},
};

void PrintTo(const Damage& damage, std::ostream* stream) {
    *stream << damage.name;
}

GameSetup QuickToStart() {
    GameSetup setup = RichPlayer();
    setup.overrides = {"LoadingView.minLoadTime=0"};
    return setup;
}

class DamagedSave : public testing::TestWithParam<Damage> {
protected:
    Json PlayForAWhile() {
        while (player.FramesPlayed() < FramesOfPlay) player.Act();
        game.Settings().SetString(Constant::Setting::Language, "English");
        game.SetNetwork(true);
        game.Restart();
        player.ReceiveOffers();
        game.Wait(1);
        game.TakeLog();
        return ParseJson(game.Settings().Serialize());
    }

    static std::vector<std::string> KeysToDamage(const Json& save) {
        std::vector<std::string> keys;
        std::set<std::string> families;
        for (const auto& entry : save.items()) {
            std::string family = entry.key();
            if (!std::getenv("KEEPSAKE_DAMAGE_EVERY_KEY"))
                std::erase_if(family, [](char c) { return std::isdigit(c); });
            if (families.insert(family).second) keys.push_back(entry.key());
        }
        return keys;
    }

    /// False when the game says that it cannot.
    bool StartFrom(const Json& save) {
        WriteFile(game.Home() / SettingComponent::FileName, DumpJson(save));
        game.Relaunch(Driver::Ending::Kill);
        game.TakeCalls();
        game.Until([&] { return game.IsInMainProcedure() || Refuses(); }, "the start");
        if (Refuses()) return false;
        game.AwaitStart();
        player.AwaitSomethingToTap();
        return true;
    }

    bool Refuses() const { return game.Shows("Your saved game is damaged"); }

    TestGame game{QuickToStart()};
    RandomPlayer player{game, 1};
};

TEST_P(DamagedSave, StartsOrSaysWhyNotWhicheverKeyIsHit) {
    const Json save = PlayForAWhile();
    const std::vector<std::string> keys = KeysToDamage(save);
    std::cout << keys.size() << " of " << save.size() << " keys\n";
    for (const std::string& key : keys) {
        Json damaged = save;
        damaged[key] = ParseJson(GetParam().json);
        try {
            if (!StartFrom(damaged)) {
                EXPECT_THAT(VitalKeys, testing::Contains(key));
                game.TakeLog();
            }
        } catch (const DriverError& error) {
            ADD_FAILURE() << key << ": " << error.what();
        }
        // An error line is how the game says what it could not read. An exception has cut something short.
        for (const auto& [type, text] : game.TakeLog())
            if (type == LogType::Exception) ADD_FAILURE() << key << ": " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(With, DamagedSave, testing::ValuesIn(Damages));

}  // namespace
}  // namespace keepsake
