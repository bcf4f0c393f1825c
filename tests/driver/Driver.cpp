/*
 * Runs the game without a window, frame by frame, on a virtual clock. Launch builds a run from the
 * stored setup, and Restart destroys it and launches again, while the home folder, network state,
 * SDK mode, recorded calls and log live in the driver and carry over. Input methods queue an event
 * and then run frames, and all frames go through Step, which refuses to run once the game has
 * quit.
 */
#include "tests/driver/Driver.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/device/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Background.h"
#include "engine/scene/LayoutError.h"
#include "runtime/core/Components.h"
#include "runtime/settings/SettingComponent.h"
#include "tools/harness/IAPTestHelper.h"

namespace keepsake {

namespace {

using Kind = InputEvent::Kind;

int FramesIn(double seconds) {
    if (seconds < 0) throw DriverError("time does not run backwards");
    // Rounds to the nearest frame, as the division may land just beside a whole number: 0.5 s is
    // 30 frames.
    return RoundToInt(seconds / Driver::FrameSeconds);
}

template <class Condition>
std::optional<NodeInfo> Frontmost(const std::vector<NodeInfo>& nodes, Condition condition) {
    // Surveys list nodes back to front, so the search starts at the end.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), condition);
    return found == nodes.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace

Driver::Driver(DriverSetup setup) : _setup(std::move(setup)) {
    // The driver owns the fresh folder, not the run, so a restart finds the same files in it.
    if (_setup.options.home.empty()) _setup.options.home = _freshHome.emplace().Get();
    Launch();
}

void Driver::Launch() {
    _run = std::make_unique<GameRun>(_setup.options);
    _hasQuit = false;
    // Time, seed, network and SDK mode are all set before Start, so the first scene already sees
    // them.
    Clock::SetVirtualUtc(_setup.now);
    Random::Seed(_setup.seed);
    _run->SetOnline(_online);
    _run->Sdk().SetMode(_sdkMode);
    // Each run has its own SDK object, so the listener is added on every launch; the calls gather
    // in the driver and outlast the run.
    _run->Sdk().Called.Add(&_run->Sdk(), [this](const JavaCall& call) { _calls.push_back(call); });
    if (_setup.scene.empty()) return;
    try {
        _run->Start(_setup.scene);
        // The harness command finds its helper here, so it works only with the default layout.
        if (_setup.scene == StartScene::DefaultLayout) Root().AddChild("Harness").Add<IAPTestHelper>();
    } catch (const LayoutError& error) {
        Log::Error(error.what());
    }
}

Node& Driver::Root() const {
    return _run->GetStage().Root();
}

SettingComponent& Driver::Settings() const {
    return Components::Get<SettingComponent>();
}

void Driver::Step(int frames) {
    if (frames < 0) throw DriverError("time does not run backwards");
    if (_hasQuit) throw DriverError("the game has quit");
    Stage& stage = _run->GetStage();
    for (int i = 0; i < frames && !stage.QuitRequested(); ++i) {
        // Real time spent waiting for other threads is added up apart, as it does not advance the
        // game's time.
        _secondsWaited += FinishBackgroundWork();
        stage.RunFrame(FrameSeconds);
    }
    // A quit that the game asked for during these frames is completed here; the next Step then
    // throws.
    if (stage.QuitRequested()) Quit();
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void Driver::Until(const std::function<bool()>& holds, const std::string& what, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs none. One
    // second allows 60 frames, with a last test after the final one.
    for (int left = FramesIn(seconds); !holds(); Step())
        if (left-- == 0) throw DriverError(Format("waited {0} s in vain for {1}", seconds, what));
}

void Driver::JumpClock(double seconds) {
    Clock::SetVirtualUtc(Clock::UtcNow().AddSeconds(seconds));
}

std::vector<NodeInfo> Driver::Nodes() const {
    return NodeInfo::Survey(Root());
}

std::optional<NodeInfo> Driver::Find(std::string_view names) const {
    return Frontmost(Nodes(), [&](const NodeInfo& info) { return info.IsNamed(names); });
}

NodeInfo Driver::Get(std::string_view names) const {
    if (const auto found = Find(names)) return *found;
    throw DriverError(Format("no visible node is named {0}", names));
}

bool Driver::Shows(std::string_view text) const {
    return std::ranges::any_of(Nodes(), [&](const NodeInfo& info) { return Contains(info.text, text); });
}

void Driver::Shot(const Path& file) const {
    Renderer::SavePng(std::filesystem::absolute(file));
}

void Driver::Tap(Vec2 pixel) {
    Input::Push({Kind::PointerDown, pixel});
    Step();
    Input::Push({Kind::PointerUp, pixel});
    Step();
}

std::optional<NodeInfo> Driver::FindButton(std::string_view action) const {
    return Frontmost(Nodes(), [&](const NodeInfo& info) {
        // The bracket is part of the test, so "OnPick" finds "OnPick(2)" but not "OnPicked".
        return info.tappable && (info.action == action || info.action.starts_with(std::string(action) + '('));
    });
}

void Driver::Press(std::string_view action) {
    const auto button = FindButton(action);
    if (!button) throw DriverError(Format("no tappable node has the action {0}", action));
    Tap(button->center);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one move is sent even for a drag of zero seconds. The last move lies exactly on the
    // end point, and the release follows a frame later.
    const int frames = std::max(1, FramesIn(seconds));
    Input::Push({Kind::PointerDown, from});
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Push({Kind::PointerMove, Lerp(from, to, static_cast<float>(frame) / frames)});
        Step();
    }
    Input::Push({Kind::PointerUp, to});
    Step();
}

void Driver::Wheel(Vec2 pixel, float notches) {
    Input::Push({Kind::Wheel, pixel, notches});
    Step();
}

void Driver::Type(std::string text) {
    Input::Push({.kind = Kind::Text, .text = std::move(text)});
    Step();
}

void Driver::Back() {
    Input::Push({Kind::Back});
    Step();
}

void Driver::SetNetwork(bool on) {
    _online = on;
    _run->SetOnline(on);
}

void Driver::SetSdk(SdkMode mode) {
    _sdkMode = mode;
    _run->Sdk().SetMode(mode);
}

void Driver::SetBackground(bool on) {
    Stage& stage = _run->GetStage();
    // Asking for the present state again does nothing, so listeners hear of real changes only.
    if (stage.IsPaused() == on) return;
    stage.FocusChanged.EmitGuarded(!on);
    stage.SetPaused(on);
}

void Driver::Quit() {
    _hasQuit = true;
    _run->GetStage().Quit();
}

void Driver::Restart(Ending ending, double secondsAway) {
    if (ending == Ending::Quit) Quit();
    // Read from the clock rather than from the old setup, so that jumps made during the last run
    // still count.
    _setup.now = Clock::UtcNow().AddSeconds(secondsAway);
    ++_setup.seed;
    // Destroys the old run before the new one is built. Assigning the new one directly would build
    // it while the old one was still alive.
    _run.reset();
    Launch();
}

}  // namespace keepsake
