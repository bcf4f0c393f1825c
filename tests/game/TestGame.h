#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game/shell/GameEntry.h"
#include "runtime/settings/SettingComponent.h"
#include "tests/support/TestDriver.h"

namespace keepsake {

/// A first-time player has no settings at all, and starts in the first level. A returning one starts at home.
enum class Player { Returning, FirstTime };

struct GameSetup {
    struct Setting {
        std::string key;
        std::variant<bool, int, int64_t, float, std::string> value;
    };

    Player player = Player::Returning;
    /// Stored before the first frame, over what the kind of player brings.
    std::vector<Setting> settings;
    /// Values of the start scene, each "Class.field=value".
    std::vector<std::string> overrides;
    /// In UTC. The default is a Monday.
    DateTime now = DriverSetup().now;
    uint64_t seed = DriverSetup().seed;
    /// Empty for the embedded one.
    std::string host;
    /// Whether the home screen shows its series of dialogs.
    bool popUps = false;
    /// When false no frame runs: change the world, then step or call `AwaitStart`.
    bool start = true;
};

/// The real game under the driver, run until it is in its main procedure and the loading screen has gone. An error line
/// that the test has not taken from the log fails it.
///
///     TestGame game({.settings = {{"Currency_1", 500}}});
///     GameEntry::Currency->Add(...);
///     game.Press("OnClaimClick");
///     game.Restart(Driver::Ending::Kill, 3600);
class TestGame : public TestDriver {
public:
    explicit TestGame(const GameSetup& setup = {});

    bool IsInMainProcedure() const;
    void AwaitStart();
    /// Starts again on the same home folder, and waits for that start as well.
    void Restart(Ending ending = Ending::Quit, double secondsAway = 0);
    /// The same without the wait.
    void Relaunch(Ending ending = Ending::Quit, double secondsAway = 0);

    /// The properties of each analytics event of that name since the calls were last taken, as JSON.
    std::vector<std::string> TakeReports(std::string_view event);
};

}  // namespace keepsake
