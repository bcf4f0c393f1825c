/*
 * Drives the game with random acts, all drawn from `_dice` through `Roll`, so adding, dropping or
 * reordering a draw changes the whole game that a seed plays. `Act` picks between `Play` and
 * `Disturb`, lets some frames pass and restarts a game that has quit. Acts are noted in the diary
 * before they are carried out, so when the driver throws, the last line names the act under way.
 */
#include "tests/driver/RandomPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "game/data/enums/UIFormId.h"
#include "tests/driver/MatchPlayer.h"

namespace keepsake {

namespace {

constexpr double Patience = 40;
constexpr double Glance = 0.25;
constexpr char PlayAction[] = "OnStartButtonClick";
constexpr size_t DiaryLines = 20;
constexpr double Hour = 3600, Day = 24 * Hour;
// In seconds. The negative ones set the clock back.
constexpr std::array Absences{1.0, 600.0, Hour, 13 * Hour, Day, 3 * Day, 8 * Day, 40 * Day, -Hour, -2 * Day};

// A panel that only swallows taps is not something to tap.
std::vector<NodeInfo> Buttons(const Driver& game) {
    std::vector<NodeInfo> nodes = game.Nodes();
    std::erase_if(nodes, [](const NodeInfo& info) { return !info.tappable || !info.node->Find<Button>(); });
    return nodes;
}

bool CanTapATile(const Driver& game) {
    return game.IsOpen(UIFormId::GamingView) && !MatchPlayer::TappableTiles().empty();
}

}  // namespace

void RandomPlayer::Act() {
    if (Roll(100) < 3)
        Disturb();
    else
        Play();
    // Mostly a human pause, but often a second tap lands in the middle of what the first began.
    if (!_game.HasQuit()) _game.Step(Roll(3) == 0 ? Roll(3) : Roll(30));
    // The act or the frames after it may have ended the game, so this is asked again after the
    // step.
    if (_game.HasQuit()) Restart();
}

void RandomPlayer::AwaitSomethingToTap() {
    for (double waited = 0; !CanTapATile(_game) && Buttons(_game).empty(); waited += Glance) {
        // The comparison is strict: at 40 it waits once more, and it throws at 40.25, after 161
        // glances.
        if (waited > Patience) throw DriverError("there is nothing to tap");
        _game.Wait(Glance);
    }
}

void RandomPlayer::ReceiveOffers() {
    Note("offers are pushed");
    // Doubled braces are literal ones to `Format`. The product is 50 to 55 and the limit 1 to 48.
    Push(1, Format(R"({{"package_type":"{0}","product_id":"{1}","limit_time":"{2}","order":"1","discount":"70",)"
                   R"("reward":[{{"item_type":"1","item_num":"90"}}]}})",
                   2, 50 + Roll(6), 1 + Roll(48)));
    Push(2, Format(R"({{"sale":"{0}","limit_time":"{1}"}})", 1 + Roll(3), 1 + Roll(48)));
    Push(4, Format(R"({{"gold":"500","discount":"60","limit_time":"{0}","product_id":"80"}})", 1 + Roll(48)));
}

int64_t RandomPlayer::FramesPlayed() const {
    // `Restart` moves this sum into `_framesOfEarlierRuns` before the next run begins.
    return _framesOfEarlierRuns + Clock::Frame();
}

std::string RandomPlayer::Diary() const {
    std::string text;
    for (const std::string& line : _diary) text += line + '\n';
    return text;
}

Vec2 RandomPlayer::AnyPixel() {
    // Drawn before the call below, as the order of two draws within one argument list is not fixed
    // and x and y could swap between compilers.
    const int x = Roll(Screen::Size().width);
    return Vec2(x, Roll(Screen::Size().height));
}

void RandomPlayer::Note(const std::string& act) {
    std::string forms;
    for (const int form : _game.Forms()) forms += Format(" {0}", form);
    _diary.push_back(Format("frame {0}, forms{1}: {2}", FramesPlayed(), forms, act));
    // Keeps the latest 20 lines and drops the oldest.
    if (_diary.size() > DiaryLines) _diary.pop_front();
}

void RandomPlayer::Play() {
    // With a tile to tap, 88 in 100 turns go to the board; the rest fall through to the acts
    // below. Without one, no number is drawn here.
    if (CanTapATile(_game) && Roll(100) < 88) return TapATile();
    // One roll is split into bands: 20 for play, 52 for a button, 12 for a drag, 6 for back and 10
    // for a tap anywhere. When play cannot be pressed, its 20 fall to the buttons.
    const int roll = Roll(100);
    // One button among so many would seldom lead to a match.
    if (roll < 20 && _game.CanPress(PlayAction)) {
        Note("play");
        return _game.Press(PlayAction);
    }
    if (roll < 72) return TapAButton();
    if (roll < 84) return DragAnywhere();
    if (roll < 90) {
        Note("back");
        return _game.Back();
    }
    const Vec2 pixel = AnyPixel();
    Note(Format("tap {0} {1}", pixel.x, pixel.y));
    _game.Tap(pixel);
}

void RandomPlayer::TapAButton() {
    const std::vector<NodeInfo> buttons = Buttons(_game);
    if (buttons.empty()) return;
    // Of two random buttons the one tapped less often wins, and a tie keeps the first: with 5 and
    // 2 taps behind them, the second is taken. Counting by path lets the counts outlive the nodes
    // and a restart.
    const NodeInfo *one = &buttons[Roll(buttons.size())], *other = &buttons[Roll(buttons.size())];
    if (_tapsByButton[other->path] < _tapsByButton[one->path]) one = other;
    ++_tapsByButton[one->path];
    Note(Format("tap {0} {1}", one->path, one->action));
    _game.Tap(one->center);
}

void RandomPlayer::TapATile() {
    const std::vector<TileInfo> tiles = MatchPlayer::TappableTiles();
    // `Play` comes here only when `CanTapATile` holds; with no tiles `Roll` would divide by zero.
    const TileInfo& any = tiles[Roll(tiles.size())];
    Note("tap a tile");
    // One tap in ten goes to a random tile, the others to the best move.
    _game.Tap((Roll(10) == 0 ? any : MatchPlayer::BestMove().value_or(any)).center);
}

void RandomPlayer::DragAnywhere() {
    const Vec2 from = AnyPixel(), to = AnyPixel();
    Note(Format("drag {0} {1} {2} {3}", from.x, from.y, to.x, to.y));
    _game.Drag(from, to, Roll(20) * Driver::FrameSeconds);
}

void RandomPlayer::Disturb() {
    const int roll = Roll(100);
    // Drawn for every disturbance, though only the first two branches use it.
    const double absence = Absences[Roll(Absences.size())];
    // The bands are 20 for the background, 15 for the clock, 25 for the network, 10 for the store,
    // 10 for offers, 3 for a link, 3 for the lock screen and 14 for a restart.
    if (roll < 20) {
        Note(Format("in the background for {0} s", absence));
        _game.SetBackground(true);
        _game.Step(Roll(30));
        // The clock jumps while the game is still in the background, so it comes back to a changed
        // time.
        _game.JumpClock(absence);
        _game.SetBackground(false);
    } else if (roll < 35) {
        Note(Format("the clock jumps {0} s", absence));
        _game.JumpClock(absence);
    } else if (roll < 60) {
        // Three times in four the network is on, so an outage seldom lasts.
        const bool online = Roll(4) != 0;
        Note(online ? "network on" : "network off");
        _game.SetNetwork(online);
    } else if (roll < 70) {
        const bool asks = Roll(3) == 0;
        Note(asks ? "the store asks" : "the store answers by itself");
        _game.SetSdk(asks ? SdkMode::AskPlayer : SdkMode::Auto);
    } else if (roll < 80) {
        ReceiveOffers();
    } else if (roll < 83) {
        Note("a link is opened");
        _game.Send("DeepLinkData", Format(R"({{"mDeeplink":"keepsake://open?c={0}"}})", Roll(4)));
    } else if (roll < 86) {
        Note("the lock screen comes and goes");
        _game.Send("ShuShuRemoteConfig", R"([{"config_type":"1"}])");
        _game.Step(Roll(30));
        _game.Send("ShuShuRemoteConfig", R"([{"config_type":"174"}])");
    } else {
        Restart();
    }
}

void RandomPlayer::Restart() {
    // A game that has quit by itself always counts as killed, and no number is drawn for it.
    const bool killed = _game.HasQuit() || Roll(2) == 0;
    const double absence = Absences[Roll(Absences.size())];
    Note(Format("{0}, and back after {1} s", killed ? "killed" : "quit", absence));
    // Must precede the restart, while `Clock::Frame()` still counts the run that is ending.
    _framesOfEarlierRuns = FramesPlayed();
    _game.Restart(killed ? Driver::Ending::Kill : Driver::Ending::Quit, absence);
    // The lock may have been stored, and its lifting lost.
    AwaitSomethingToTap();
    _game.Send("ShuShuRemoteConfig", R"([{"config_type":"174"}])");
}

void RandomPlayer::Push(int type, const std::string& content) {
    // The counter gives each push its own task id, from 1 on. `ToJson` turns the content, itself
    // JSON text, into a quoted and escaped string inside the outer object.
    _game.Send("ShuShuPush",
               Format(R"({{"task_id":"{0}","msg_type":"{1}","content":{2}}})", ++_pushes, type, ToJson(content)));
}

}  // namespace keepsake
