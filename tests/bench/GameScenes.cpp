// The game's own scenes at 540 x 960, drawn every frame as the window would, on whatever OpenGL ES the machine gives
// (the label names it). docs/figures.md has the budgets and the commands.
#include <cmath>
#include <iostream>

#include <benchmark/benchmark.h>

#include "desktop/GameRun.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/TempFolder.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollView.h"
#include "game/data/rows/ShellRows.h"
#include "game/data/rows/StoryRows.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/level/ExpComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/main/MainView.h"
#include "game/shell/procedures/ProcedureMain.h"
#include "runtime/procedures/ProcedureComponent.h"
#include "runtime/tables/DataTableComponent.h"
#include "tests/bench/FrameMeter.h"
#include "tests/driver/MatchPlayer.h"
#include "tests/game/home/HomeGame.h"
#include "tests/game/offers/PacksGame.h"
#include "tests/system/forms/FormCases.h"
#include "tools/autoplay/GamingAutoPlayer.h"

namespace keepsake {
namespace {

using Kind = InputEvent::Kind;

constexpr PixelSize SceneSize{540, 960};
constexpr char AutoGame[] = "GamingComponent._isAutoGame=true";

/// Set by each game a benchmark starts: the start-up and memory figures hold only for a fresh process.
bool gameHasRun = false;

void SkipUnlessFirst(benchmark::State& state, const char* name) {
    if (std::exchange(gameHasRun, true))
        state.SkipWithError(Format("run it alone: --benchmark_filter=^{0}/", name).c_str());
}

/// A returning player's game at the benchmark's size, with its problems counted and not failed.
template <class Game>
struct Scene {
    explicit Scene(GameSetup setup = {}) : game((gameHasRun = true, setup)) { Attach(); }
    ~Scene() { game.TakeProblems(); }

    /// Again after a restart, which makes a new stage.
    void Attach() {
        Screen::SetSize(SceneSize);
        meter.emplace(Stage::Current());
    }
    void Report(benchmark::State& state) {
        meter->Report(state);
        state.counters["errors"] = static_cast<double>(game.TakeProblems().size());
    }

    Game game;
    std::optional<FrameMeter> meter;
};

/// One drag of so many frames, and then as many frames of rest, each a frame of its own.
void DragAndRest(Driver& game, Vec2 from, Vec2 to, int frames) {
    Input::Push({Kind::PointerDown, from});
    game.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Push({Kind::PointerMove, from + (to - from) * (static_cast<float>(frame) / frames)});
        game.Step();
    }
    Input::Push({Kind::PointerUp, to});
    game.Step(frames);
}

/// The last grade, which has the most tiles, over its idle video; a tile is tapped every quarter of a second.
void LargestBoardOverItsVideo(benchmark::State& state) {
    constexpr int Frames = 900, FramesBetweenMoves = 15;
    Scene<TestGame> scene;
    GameEntry::Exp->AddExp(1'000'000);
    scene.game.Step();
    const CorvaneGirlsInfo& last = GameEntry::DataTable->GetTable<CorvaneGirlsInfo>().Rows().back();
    GameEntry::Level->EnterLevel(GameEntry::Girls->GetDisplayGirlsID(last.GirlsID), last.Grade, last.Story);
    MatchPlayer player(scene.game);
    scene.meter->SetCounting(false);
    player.AwaitBoard();
    scene.game.Wait(2);
    const int tiles = static_cast<int>(TileInfo::Board().size());

    // Nor the game's first frame, before the level was entered.
    scene.meter->Clear();
    scene.meter->SetCounting(true);
    for (auto _ : state) {
        for (int frame = 0; frame < Frames && !GameEntry::Gaming->IsSettlement(); frame += FramesBetweenMoves) {
            if (const auto move = MatchPlayer::BestMove()) player.Tap(*move);
            scene.game.Step(FramesBetweenMoves - 2);
        }
    }
    int videos = 0;
    for (const VideoPlayer* video : scene.game.Root().FindAllInChildren<VideoPlayer>())
        videos += video->IsPlaying() && video->GetNode().ActiveInHierarchy();
    scene.Report(state);
    state.counters["level"] = GameEntry::Gaming->Level();
    state.counters["tiles"] = tiles;
    state.counters["videos_playing"] = videos;
}
BENCHMARK(LargestBoardOverItsVideo)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Three girls' cards, swiped up and down, over their videos.
void HomeCarouselDragged(benchmark::State& state) {
    constexpr int Swipes = 20, FramesPerSwipe = 20;
    Scene<HomeGame> scene({.settings = HomeGame::Regular()});
    scene.game.Wait(2);
    scene.meter->Clear();
    const Vec2 centre(SceneSize.width / 2.0f, SceneSize.height / 2.0f), reach(0, SceneSize.height / 3.0f);
    int changes = 0;
    for (auto _ : state) {
        for (int swipe = 0; swipe < Swipes; ++swipe) {
            const std::string before = scene.game.ShownGirl();
            const float upwards = swipe % 2 ? -1.0f : 1.0f;
            DragAndRest(scene.game, centre + reach * upwards, centre - reach * upwards, FramesPerSwipe);
            changes += scene.game.ShownGirl() != before;
        }
    }
    scene.Report(state);
    state.counters["girls_changed"] = changes;
}
BENCHMARK(HomeCarouselDragged)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The shop's shelves, dragged down their whole length and back.
void ShopScrolled(benchmark::State& state) {
    constexpr int Drags = 12, FramesPerDrag = 20;
    Scene<TestGame> scene;
    MainView::OpenTabView(HomeTabType::Shop);
    scene.game.Until(UIFormId::ShopView);
    scene.game.Wait(2);
    ScrollView& shelves = *scene.game.Form(UIFormId::ShopView).GetNode().FindInChildren<ScrollView>();
    scene.meter->Clear();

    const Vec2 centre(SceneSize.width / 2.0f, SceneSize.height / 2.0f), reach(0, SceneSize.height / 4.0f);
    float travel = 0;
    for (auto _ : state) {
        for (int drag = 0; drag < Drags; ++drag) {
            const bool down = drag < Drags / 2;
            const float before = shelves.Offset().y;
            DragAndRest(scene.game, centre + reach * (down ? 1.0f : -1.0f), centre - reach * (down ? 1.0f : -1.0f),
                        FramesPerDrag);
            travel += std::abs(shelves.Offset().y - before);
        }
    }
    scene.Report(state);
    state.counters["travel_units"] = travel;
}
BENCHMARK(ShopScrolled)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Notes when a form is asked for: at once if it is loading already, or else at the end of the frame that asks for it.
/// A form that its opener asks for only later, as when a guide opens its next form once a fade has ended, is so timed
/// from its own request, and not from the opener's.
class RequestWatch final : public Object {
public:
    RequestWatch(Driver& game, const FrameMeter& meter, UIFormId form) : _game(game), _meter(meter), _form(form) {
        if (!Note()) Stage::Current().On(Phase::Commit).Add(this, [this] { Note(); });
    }

    /// The frames counted before the request, the frame that asked for it among them.
    size_t FramesBefore() const { return _framesBefore; }
    /// What the driver had waited for other threads by then.
    double WaitedBefore() const { return _waitedBefore; }

private:
    bool Note() {
        if (_noted || !(UIExtension::IsLoadingUIForm(_form) || _game.IsOpen(_form))) return _noted;
        _framesBefore = _meter.Frames().size();
        _waitedBefore = _game.SecondsWaitedForOtherThreads();
        return _noted = true;
    }

    Driver& _game;
    const FrameMeter& _meter;
    UIFormId _form;
    bool _noted = false;
    size_t _framesBefore = 0;
    double _waitedBefore = 0;
};

/// Every form, in the ways that the form test shows them, one after another from the home screen. The frame in which
/// one appears is timed, and so is the number of frames from its request to it.
void FormsOpening(benchmark::State& state) {
    Scene<PacksGame> scene;
    MakeRegularPlayer(scene.game);
    scene.Attach();
    scene.meter->SetCounting(false);

    struct Opening {
        std::string name;
        /// Of its slowest frame.
        double milliseconds, ownMilliseconds;
        int frames;
        /// Between the frames from the request on, for other threads (mostly for pictures being decoded): a window
        /// would go on drawing frames meanwhile, and show the form that much later.
        double waitedMilliseconds;
        /// The main thread's work between frames while it was asked for, as when a case opens it directly: in the
        /// game a tap asks for it, and that frame does this work.
        double requestMilliseconds;

        int FramesInAWindow() const {
            return frames + static_cast<int>(std::ceil(waitedMilliseconds / FrameMeter::BudgetMilliseconds));
        }
    };
    std::vector<Opening> openings;
    for (auto _ : state) {
        for (const FormCase& shown : FormCases()) {
            scene.game.Settings().SetBool(Constant::Setting::GiftFirstItemGuideCompletedKey, true);
            for (const int id : scene.game.Forms()) {
                const std::string& group = UIExtension::GetUIFormInfo(UIFormId{id})->UIGroupName;
                if (group != "Default" && group != "TabBar") UIExtension::CloseUIForm(UIFormId{id});
            }
            MainView::OpenTabView(HomeTabType::Vip);
            scene.game.Step(2);
            MainView::OpenDefaultView();
            scene.game.Wait(0.4);

            scene.meter->Clear();
            scene.meter->SetCounting(true);
            try {
                const double ownBefore = ThreadSeconds();
                shown.show(scene.game);
                double request = 1000 * (ThreadSeconds() - ownBefore);
                for (const FrameMeter::Frame& frame : scene.meter->Frames()) request -= frame.ownMilliseconds;
                const RequestWatch watch(scene.game, *scene.meter, shown.form);
                scene.game.Until(shown.form, 5);
                const int after = static_cast<int>(scene.meter->Frames().size() - watch.FramesBefore());
                const double waited = 1000 * (scene.game.SecondsWaitedForOtherThreads() - watch.WaitedBefore());
                FrameMeter::Frame slowest;
                for (const FrameMeter::Frame& frame : scene.meter->Frames())
                    if (frame.milliseconds > slowest.milliseconds) slowest = frame;
                openings.push_back(
                    {shown.Name(), slowest.milliseconds, slowest.ownMilliseconds, after, waited, request});
            } catch (const DriverError& error) {
                state.SkipWithError(Format("{0}: {1}", shown.Name(), error.what()).c_str());
            }
            scene.meter->SetCounting(false);
            scene.game.Wait(shown.settleSeconds);
        }
    }
    std::ranges::sort(openings, std::greater{}, &Opening::milliseconds);
    int over = 0, ownOver = 0, mostFrames = 0, mostFramesInAWindow = 0;
    double longestWait = 0, longestRequest = 0;
    for (const Opening& opening : openings) {
        longestRequest = std::max(longestRequest, opening.requestMilliseconds);
        over += opening.milliseconds > FrameMeter::BudgetMilliseconds;
        ownOver += opening.ownMilliseconds > FrameMeter::BudgetMilliseconds;
        mostFrames = std::max(mostFrames, opening.frames);
        mostFramesInAWindow = std::max(mostFramesInAWindow, opening.FramesInAWindow());
        longestWait = std::max(longestWait, opening.waitedMilliseconds);
    }
    std::cout << "The slowest frames while a form opened:\n";
    for (size_t i = 0; i < std::min<size_t>(8, openings.size()); ++i)
        std::cout << Format("  {0:F1} ms, {1:F1} of them the main thread's  {2}\n", openings[i].milliseconds,
                            openings[i].ownMilliseconds, openings[i].name);
    const double slowest = openings.empty() ? 0 : openings.front().milliseconds;
    std::ranges::sort(openings, std::greater{},
                      [](const Opening& one) { return std::max(one.ownMilliseconds, one.requestMilliseconds); });
    std::cout << "The most work of the main thread in a frame, or in a request between frames:\n";
    for (size_t i = 0; i < std::min<size_t>(8, openings.size()); ++i)
        std::cout << Format("  {0:F1} ms in a frame, {1:F1} ms to ask  {2}\n", openings[i].ownMilliseconds,
                            openings[i].requestMilliseconds, openings[i].name);
    std::ranges::sort(openings, std::greater{}, &Opening::FramesInAWindow);
    std::cout << "The most frames from the request to the form, with the waits for pictures:\n";
    for (size_t i = 0; i < std::min<size_t>(8, openings.size()); ++i)
        std::cout << Format("  {0} frames, {1:F1} ms waited, {2:F1} ms to ask  {3}\n", openings[i].frames,
                            openings[i].waitedMilliseconds, openings[i].requestMilliseconds, openings[i].name);
    state.counters["forms"] = static_cast<double>(openings.size());
    state.counters["slowest_ms"] = slowest;
    state.counters["over_16.6ms"] = over;
    state.counters["own_over_16.6ms"] = ownOver;
    state.counters["most_frames_after_request"] = mostFrames;
    state.counters["most_frames_in_a_window"] = mostFramesInAWindow;
    state.counters["longest_wait_for_pictures_ms"] = longestWait;
    state.counters["longest_request_ms"] = longestRequest;
    state.counters["errors"] = static_cast<double>(scene.game.TakeProblems().size());
}
BENCHMARK(FormsOpening)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A new player's first start in a window, as `keepsake` makes it: from the process's start to the main procedure.
/// Where there is no display, SDL_VIDEODRIVER=offscreen gives a window that nobody sees.
void StartToMainProcedure(benchmark::State& state) {
    SkipUnlessFirst(state, "StartToMainProcedure");
    double seconds = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const TempFolder home;
        GameRun run({.home = home.Get(), .size = SceneSize});
        Renderer::WillDraw();
        run.Prepare();
        Window window(run.GetStage(), {.title = "Keepsake", .size = SceneSize});
        Object watcher;
        run.GetStage().On(Phase::Commit).Add(&watcher, [&] {
            if (!GameEntry::Procedure || !dynamic_cast<ProcedureMain*>(GameEntry::Procedure->CurrentProcedure()))
                return;
            if (seconds == 0) seconds = SecondsSinceProcessStart(), frames = Clock::Frame();
            run.GetStage().RequestQuit();
        });
        run.Start();
        window.Run();
    }
    if (seconds == 0) state.SkipWithError("the main procedure never began");
    state.counters["seconds"] = seconds;
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(StartToMainProcedure)->Iterations(1)->Unit(benchmark::kMillisecond);

int AttemptsOf(const GamingAutoPlayer& player) {
    int attempts = 0;
    for (const auto& [level, record] : player.Levels()) attempts += record.repeatCount + record.firstPass.has_value();
    return attempts;
}

/// Of all the girls' stories.
int GradesLeft() {
    int left = 0;
    for (const auto& [id, girl] : GameEntry::Girls->GirlsDataDic())
        for (const auto& [number, story] : girl.StoryDataDic)
            for (const auto& [grade, data] : story.GradeDataDic) left += !data.IsFinish();
    return left;
}

/// A fresh game under the automatic player, drawn: what the process holds after a few levels, and after all the others
/// that the content has. Those are drawn one frame in 120, which still uploads all they show. The player stops when no
/// grade is left: a finished grade cannot be played again, so the content's grades and the player's retries are all
/// there is (83 attempts after the first five with today's content).
void MemoryOverEveryLevel(benchmark::State& state) {
    constexpr int FirstAttempts = 5, MostAttempts = 1000, FramesPerDrawing = 120;
    constexpr double MostSeconds = 4 * 3600;
    SkipUnlessFirst(state, "MemoryOverEveryLevel");
    for (auto _ : state) {
        Driver game({.options = {.size = SceneSize, .overrides = {AutoGame}}});
        game.Step();
        const MemoryUse beforeDrawing = MemoryUse::Now();
        FrameMeter meter(Stage::Current());
        meter.SetCounting(false);
        game.Step();
        const MemoryUse drawn = MemoryUse::Now();
        game.Until([] { return GameEntry::Gaming && GameEntry::Gaming->IsGaming(); }, "the first level");
        const auto& player = dynamic_cast<const GamingAutoPlayer&>(*GameEntry::Gaming->AutoPlayer());

        const auto playUntil = [&](int attempts, bool everyFrame) {
            while (player.IsRunning() && AttemptsOf(player) < attempts && Clock::RealTime() < MostSeconds) {
                meter.SetDrawing(everyFrame);
                game.Step(FramesPerDrawing - 1);
                meter.SetDrawing(true);
                game.Step();
                game.TakeCalls();
                game.TakeLog();
            }
        };
        playUntil(FirstAttempts, true);
        const MemoryUse settled = MemoryUse::Now();
        const Renderer::TextureMemory settledTextures = Renderer::HeldTextures();
        const int attemptsBefore = AttemptsOf(player);
        playUntil(MostAttempts, false);
        const MemoryUse after = MemoryUse::Now();
        const Renderer::TextureMemory afterTextures = Renderer::HeldTextures();

        state.counters["first_drawing_mb"] = drawn.residentMegabytes - beforeDrawing.residentMegabytes;
        state.counters["resident_mb"] = settled.residentMegabytes;
        state.counters["peak_mb"] = settled.peakMegabytes;
        state.counters["textures_mb"] = static_cast<double>(settledTextures.bytes) / (1 << 20);
        state.counters["levels_more"] = AttemptsOf(player) - attemptsBefore;
        state.counters["resident_after_mb"] = after.residentMegabytes;
        state.counters["peak_after_mb"] = after.peakMegabytes;
        state.counters["textures_after_mb"] = static_cast<double>(afterTextures.bytes) / (1 << 20);
        state.counters["grades_left"] = GradesLeft();
        state.counters["growth_pct"] = 100 * (after.residentMegabytes / settled.residentMegabytes - 1);
        state.counters["peak_growth_pct"] = 100 * (after.peakMegabytes / settled.peakMegabytes - 1);
        state.counters["errors"] = static_cast<double>(game.TakeProblems().size());
    }
}
BENCHMARK(MemoryOverEveryLevel)->Iterations(1)->Unit(benchmark::kSecond);

/// Ten minutes of play from a fresh home folder, drawn never, as `keepsake-balance` plays.
void AutoPlayerUnderTheDriver(benchmark::State& state) {
    constexpr double PlaySeconds = 600, SecondsBetweenLooks = 10;
    gameHasRun = true;
    double ratio = 0;
    for (auto _ : state) {
        Driver game({.options = {.size = SceneSize, .overrides = {AutoGame}}});
        game.Until([] { return GameEntry::Gaming && GameEntry::Gaming->IsGaming(); }, "the first level");
        const double virtualStart = Clock::RealTime(), wallStart = SteadySeconds();
        while (Clock::RealTime() - virtualStart < PlaySeconds) {
            game.Wait(SecondsBetweenLooks);
            game.TakeCalls();
        }
        ratio = (Clock::RealTime() - virtualStart) / (SteadySeconds() - wallStart);
        const auto& player = dynamic_cast<const GamingAutoPlayer&>(*GameEntry::Gaming->AutoPlayer());
        state.counters["attempts"] = AttemptsOf(player);
        state.counters["errors"] = static_cast<double>(game.TakeProblems().size());
    }
    state.counters["times_real_time"] = ratio;
}
BENCHMARK(AutoPlayerUnderTheDriver)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace keepsake
