// The commands for time, input, the log and the world around the game.
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "tests/driver/Commands.h"

namespace keepsake {

KEEPSAKE_COMMAND(step) {
    // A bare "step" runs one frame, "step 5" runs five.
    driver.Step(arguments.AtEnd() ? 1 : arguments.Last<int>());
}

KEEPSAKE_COMMAND(wait) {
    driver.Wait(arguments.Last<double>());
}

KEEPSAKE_COMMAND(clock) {
    driver.JumpClock(arguments.Last<double>());
}

KEEPSAKE_COMMAND(nodes) {
    constexpr int Decimals = 1;
    // Set to an array first, so that an empty survey answers [] and not null.
    Json& nodes = answer["nodes"] = Json::array();
    // Without an argument the whole tree is listed, with a number only that form, which must be
    // open.
    for (const NodeInfo& info : arguments.AtEnd() ? driver.Nodes() : driver.Nodes(arguments.Last<int>()))
        nodes.push_back({{"path", info.path},
                         {"x", Round(info.center.x, Decimals)},
                         {"y", Round(info.center.y, Decimals)},
                         {"w", Round(info.size.x, Decimals)},
                         {"h", Round(info.size.y, Decimals)},
                         {"text", info.text},
                         {"action", info.action},
                         {"tappable", info.tappable},
                         {"clipped", info.clipped}});
}

KEEPSAKE_COMMAND(tap) {
    const Vec2 pixel = arguments.Point();
    arguments.End();
    driver.Tap(pixel);
}

KEEPSAKE_COMMAND(press) {
    const std::string action = arguments.Word();
    arguments.End();
    driver.Press(action);
}

KEEPSAKE_COMMAND(drag) {
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    // Last also checks that nothing follows, and it is evaluated before Drag is entered, so a line
    // with a word too many moves nothing.
    driver.Drag(from, to, arguments.Last<double>());
}

KEEPSAKE_COMMAND(type) {
    // Takes the text as it stands, with inner and trailing spaces, and does not split it into
    // words.
    driver.Type(arguments.Rest());
}

KEEPSAKE_COMMAND(back) {
    arguments.End();
    driver.Back();
}

KEEPSAKE_COMMAND(net) {
    driver.SetNetwork(arguments.Either("on", "off"));
}

KEEPSAKE_COMMAND(background) {
    driver.SetBackground(arguments.Either("on", "off"));
}

KEEPSAKE_COMMAND(log) {
    // Checked before TakeLog, which empties the log; otherwise a malformed line would lose the
    // entries it failed to deliver.
    arguments.End();
    Json& lines = answer["lines"] = Json::array();
    for (const auto& [type, text] : driver.TakeLog())
        lines.push_back({{"type", ToLower(EnumName(type))}, {"text", text}});
}

KEEPSAKE_COMMAND(shot) {
    if (arguments.AtEnd()) throw DriverError("the file is missing");
    // Uses the rest of the line instead of one word, so the file's path may contain spaces.
    driver.Shot(Trim(arguments.Rest()));
}

KEEPSAKE_COMMAND(quit) {
    arguments.End();
    driver.Quit();
}

}  // namespace keepsake
