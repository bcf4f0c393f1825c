#pragma once

#include <functional>
#include <memory>

#include "desktop/GameRun.h"
#include "engine/core/DateTime.h"
#include "engine/core/LogCapture.h"
#include "engine/core/TempFolder.h"
#include "tests/driver/NodeInfo.h"

namespace keepsake {

class SettingComponent;
class UIForm;

/// The driver could not do what it was told.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverSetup {
    /// With no home folder, the driver makes a fresh one and removes it afterwards.
    Options options;
    uint64_t seed = 1;
    /// In UTC.
    DateTime now{2025, 3, 10, 12};
    /// The layout to start with; empty for a bare stage. A missing or broken one is a logged error.
    std::string scene = StartScene::DefaultLayout;
};

/// The whole game with no window, on virtual time. It steps only when told, and plays through the real input. Positions
/// are window pixels from the top left. Whatever cannot be done throws `DriverError`.
///
///     Driver game;
///     game.Until(UIFormId::HomeView);
///     game.Press("OnSigninBtnClick");
///     EXPECT_EQ(game.TextOf("_txtDay"), "Day 1");
///     game.Restart();
///
/// What belongs to one part of the game is a free function that takes the driver, in a file with its commands.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr double DefaultPatience = 30;

    /// A form's number, or the enumerator for it.
    struct FormId {
        template <class T>
        requires std::is_enum_v<T> || std::is_integral_v<T> FormId(T id) : value(static_cast<int>(id)) {}

        int value;
    };

    /// Runs no frame yet. There is one driver at a time.
    explicit Driver(DriverSetup setup = {});

    const Path& Home() const { return _setup.options.home; }
    Node& Root() const;
    SettingComponent& Settings() const;

    // Time.

    /// Before each frame it waits for the work that other threads do for the game, such as decoding pictures, so that
    /// the frame finds it done however long it took.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// The time those waits took, which no frame counts: on a machine that took as long, a window would show the
    /// results that many seconds later.
    double SecondsWaitedForOtherThreads() const { return _secondsWaited; }
    /// `what` completes "waited in vain for ...".
    void Until(const std::function<bool()>& holds, const std::string& what, double seconds = DefaultPatience);
    /// Both wall clocks jump; no frame runs.
    void JumpClock(double seconds);

    // Forms.

    /// Bottom to top.
    std::vector<int> Forms() const;
    bool IsOpen(FormId id) const;
    UIForm& Form(FormId id) const;
    /// Runs until the form is open.
    void Until(FormId id, double seconds = DefaultPatience);
    /// With no argument. It is open a frame later.
    void Open(FormId id);

    // Looking. `names` is the end of a path, such as "_btnClaim" or "Panel/Title".

    /// Back to front.
    std::vector<NodeInfo> Nodes() const;
    std::vector<NodeInfo> Nodes(FormId id) const;
    /// The frontmost that is visible.
    std::optional<NodeInfo> Find(std::string_view names) const;
    NodeInfo Get(std::string_view names) const;
    std::string TextOf(std::string_view names) const { return Get(names).text; }
    /// Whether some visible text contains this.
    bool Shows(std::string_view text) const;
    void Shot(const Path& file) const;

    // Input. Each runs the frames it needs to arrive.

    /// Down, one frame, up, one frame.
    void Tap(Vec2 pixel);
    void Tap(std::string_view names) { Tap(Get(names).center); }
    /// Taps the topmost tappable node with that action; "OnPick" also finds "OnPick(2)".
    void Press(std::string_view action);
    bool CanPress(std::string_view action) const { return FindButton(action).has_value(); }
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// Positive is away from the user.
    void Wheel(Vec2 pixel, float notches);
    void Type(std::string text);
    void Back();

    // The world around the game.

    /// Lasts across restarts.
    void SetNetwork(bool on);
    void SetBackground(bool on);
    /// A clean quit. Looking still works afterwards, but no frame runs.
    void Quit();
    bool HasQuit() const { return _hasQuit; }
    enum class Ending { Quit, Kill };
    /// Starts again on the same home folder, `secondsAway` later, with the next seed. A kill gives nothing a last word.
    void Restart(Ending ending = Ending::Quit, double secondsAway = 0);

    // The phone side.

    /// A message to that entry point, delivered in the next frame.
    void Send(std::string entry, std::string text) { _run->Sdk().Send(std::move(entry), std::move(text)); }
    /// The static Java calls since last asked, across restarts.
    std::vector<JavaCall> TakeCalls() { return std::exchange(_calls, {}); }
    /// `Auto` at first. `AskPlayer` shows the real sheet and panel. Lasts across restarts.
    void SetSdk(SdkMode mode);
    /// The test store's books, which say what has really been paid for.
    const OrderLedger& Ledger() const { return _run->Sdk().Ledger(); }

    // The log, which goes on across restarts.

    std::vector<LogCapture::Line> TakeLog() { return _log.TakeLines(); }
    /// The texts of the errors, assertions and exceptions since last asked.
    std::vector<std::string> TakeProblems() { return _log.TakeProblems(); }

private:
    void Launch();
    std::optional<NodeInfo> FindButton(std::string_view action) const;

    DriverSetup _setup;
    std::optional<TempFolder> _freshHome;
    LogCapture _log;
    std::vector<JavaCall> _calls;
    std::unique_ptr<GameRun> _run;
    SdkMode _sdkMode = SdkMode::Auto;
    bool _online = true;
    bool _hasQuit = false;
    double _secondsWaited = 0;
};

}  // namespace keepsake
