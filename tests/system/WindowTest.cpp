/*
 * Runs a real window on a virtual X display and works it with xdotool, to show that clicks, a
 * resize, the back key and SIGTERM reach the game. While the window's loop runs, a routine sends
 * each input and waits over frames for its effect. Everything heard goes into one list, whose
 * order is the main check. A second test removes the display and expects an error.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

using testing::ElementsAre;

constexpr double PatienceSeconds = 60;

// Takes the words by value because argv needs writable characters that live until the call
// returns. The program is looked up on PATH, and the caller must wait for the returned process.
pid_t Spawn(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t process = 0;
    if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("Cannot start " + words[0]);
    return process;
}

void Xdotool(const std::string& command) {
    int status = 0;
    waitpid(Spawn(SplitWords("xdotool " + command)), &status, 0);
    EXPECT_EQ(status, 0) << command;
}

/// An X server of its own, which is this process's display for as long as it lives.
class VirtualDisplay {
public:
    // Xvfb picks a free display number and writes it with a newline to the inherited pipe, so "99"
    // gives ":99". Closing our write end first lets the read loop end if the server dies without
    // writing.
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
        _server = Spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "1280x1024x24", "-noreset"});
        close(ends[1]);
        std::string name = ":";
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }
    ~VirtualDisplay() {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

private:
    pid_t _server;
};

/// Works the window from outside, as a user would, and notes what reaches the game.
struct User : Behaviour {
    void Start() override { StartRoutine(Act()); }
    void Update() override {
        if (Input::BackPressed()) heard.push_back("back");
        // The routine's waits have no limit, so this ends a run in which some input never arrives.
        if (Clock::RealTime() > PatienceSeconds) Stage::Current().RequestQuit();
    }
    void OnApplicationQuit() override { heard.push_back("quit"); }

    Routine Act() {
        const std::string window = "search --sync --name WindowTest ";
        // The first click misses the button. The second hits its centre: 540 by 960 shows a 720 by
        // 1280 canvas at 0.75, so (420, 180) is canvas point (560, 240), which is (200, 400) from
        // the centre with y up.
        Xdotool(window + "mousemove --window %1 20 20 click 1 mousemove --window %1 420 180 click 1");
        while (heard.size() < 1) co_await NextFrame();

        // Wider than the canvas: it is now half size, between side bars.
        Xdotool(window + "windowsize %1 800 640");
        while (Screen::Size() != PixelSize{800, 640}) co_await NextFrame();
        // The same canvas point: the picture is 360 wide between bars of 220, so (500 - 220) / 0.5
        // = 560 and 120 / 0.5 = 240.
        Xdotool(window + "mousemove --window %1 500 120 click 1");
        while (heard.size() < 2) co_await NextFrame();

        Xdotool(window + "windowfocus --sync %1");
        Xdotool("key Escape");
        while (heard.size() < 3) co_await NextFrame();
        // Noted before the signal is raised, so that "quit" can only follow it.
        heard.push_back("signal");
        raise(SIGTERM);
    }

    std::vector<std::string> heard;
};

TEST(RealWindow, TakesClicksAtAnySizeAndTheBackKeyAndQuitsOnSigterm) {
    // Declared first, so the server stops only after the window is gone.
    const VirtualDisplay display;
    TestStage test;
    Window window(test.stage, {.title = "WindowTest", .size = PixelSize{540, 960}});
    User& user = test.Root().AddChild().Add<User>();
    Node& button = test.Root().AddChild();
    button.SetPosition({200, 400});
    button.SetSize({60, 60});
    button.Add<Image>();
    button.Add<Button>().Clicked.Add(&user, [&] { user.heard.push_back("click"); });

    window.Run();

    EXPECT_THAT(user.heard, ElementsAre("click", "click", "back", "signal", "quit"));
    EXPECT_LT(Clock::RealTime(), PatienceSeconds);
    // Three seconds, for example, allow at most 182 frames.
    EXPECT_LE(Clock::Frame(), Clock::RealTime() * 60 + 2) << "It does not sleep between frames.";
    EXPECT_EQ(Renderer::LastFrame().graphics, 1);
}

TEST(RealWindow, PointsToTheReadmeInOneLineWhenThereIsNoDisplay) {
    // Also clears what VirtualDisplay has set in this process.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    TestStage test;
    EXPECT_THAT([&] { Window(test.stage, {}); },
                testing::ThrowsMessage<NoDisplayError>(testing::MatchesRegex("[^\n]*README[^\n]*")));
}

}  // namespace
}  // namespace keepsake
