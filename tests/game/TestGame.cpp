/*
 * Turns a `GameSetup` into a running game: the setup becomes driver options, then stored settings,
 * then frames until the main procedure is reached and the loading screen is gone. Language and
 * settings go in before the first frame, since the start already reads the world they describe. A
 * relaunch keeps what was stored and sets only the language again.
 */
#include "tests/game/TestGame.h"

#include "engine/device/Device.h"
#include "game/data/constants/SettingKeys.h"
#include "game/shell/home/HomeKeys.h"
#include "game/shell/loading/LoadingView.h"
#include "game/shell/procedures/ProcedureMain.h"

namespace keepsake {

namespace {

/// Whatever the locale of the machine that runs the tests.
constexpr char DeviceLanguage[] = "English";

DriverSetup DriverSetupFor(const GameSetup& setup) {
    std::vector<std::string> overrides = setup.overrides;
    if (!setup.popUps) overrides.push_back("HomeComponent.popUps=false");
    return {.options = {.host = setup.host, .overrides = overrides}, .seed = setup.seed, .now = setup.now};
}

/// What the first run leaves behind, so that nothing is in a returning player's way.
std::vector<GameSetup::Setting> ReturningPlayerSettings() {
    return {
        {Constant::Setting::NewUserKey, false},      {Constant::Setting::IsFirstGameKey, false},
        {Constant::Setting::FirstStartTime, true},   {Constant::Setting::IsHomeGuideDone, true},
        {Constant::Setting::GuideCurStepSaveKey, 5}, {Constant::Setting::GiftFirstItemGuideCompletedKey, true},
    };
}

// Has one overload for each type that a setting can hold, so that the visit picks the setter by
// exact type, without a conversion. It keeps references and must not outlive the visit.
struct Storer {
    SettingComponent& settings;
    const std::string& key;

    void operator()(bool value) const { settings.SetBool(key, value); }
    void operator()(int value) const { settings.SetInt(key, value); }
    void operator()(int64_t value) const { settings.SetLong(key, value); }
    void operator()(float value) const { settings.SetFloat(key, value); }
    void operator()(const std::string& value) const { settings.SetString(key, value); }
};

void Store(SettingComponent& settings, const std::vector<GameSetup::Setting>& values) {
    for (const auto& [key, value] : values) std::visit(Storer{settings, key}, value);
}

}  // namespace

// The setup's own settings are stored last, so that they replace a returning player's value for
// the same key.
TestGame::TestGame(const GameSetup& setup) : TestDriver(DriverSetupFor(setup)) {
    Device::SetSystemLanguage(DeviceLanguage);
    if (setup.player == Player::Returning) Store(Settings(), ReturningPlayerSettings());
    Store(Settings(), setup.settings);
    if (setup.start) AwaitStart();
}

// The procedure component may not exist yet while the game starts, hence the first check.
bool TestGame::IsInMainProcedure() const {
    return GameEntry::Procedure && dynamic_cast<ProcedureMain*>(GameEntry::Procedure->CurrentProcedure());
}

void TestGame::AwaitStart() {
    Until([this] { return IsInMainProcedure(); }, "the main procedure");
    Until([] { return !LoadingView::IsLoadingViewActive(); }, "the loading screen to close");
}

void TestGame::Relaunch(Ending ending, double secondsAway) {
    Driver::Restart(ending, secondsAway);
    Device::SetSystemLanguage(DeviceLanguage);
}

void TestGame::Restart(Ending ending, double secondsAway) {
    Relaunch(ending, secondsAway);
    AwaitStart();
}

// Takes every call made so far, not just the matching ones. Asking for a second event straight
// afterwards finds nothing from before, so a test that needs two events must read the calls
// itself.
std::vector<std::string> TestGame::TakeReports(std::string_view event) {
    std::vector<std::string> reports;
    for (const JavaCall& call : TakeCalls()) {
        if (call.method == "onTrack" && std::get<std::string>(call.args.at(0)) == event)
            reports.push_back(std::get<std::string>(call.args.at(1)));
    }
    return reports;
}

}  // namespace keepsake
