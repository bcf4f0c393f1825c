/*
 * Turns the words of a command line into an Options value. Each option's name is looked up in a
 * map of readers; the reader stores the value in the result and says whether it is good. A program
 * can pass in readers of its own, but the four set here replace any of the same name. An unknown
 * name, a missing value or a refused one ends the parse with an OptionError.
 */
#include "desktop/Options.h"

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace keepsake {

namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

// A side that is no number counts as 0 and fails the lower bound, so "1280x720" gives 1280 by 720,
// while "1280xabc" and "32x720" give nothing.
std::optional<PixelSize> ReadSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const int width = TryParse<int>(sides[0]).value_or(0), height = TryParse<int>(sides[1]).value_or(0);
    if (std::min(width, height) < SmallestSide || std::max(width, height) > LargestSide) return std::nullopt;
    return PixelSize{width, height};
}

bool IsWebAddress(std::string_view text) {
    return (text.starts_with("http://") || text.starts_with("https://")) && !text.ends_with("://");
}

// The value may be empty, but the names before and after the dot may not. "Clock.speed=2" has its
// dot at 5 and its equals sign at 11 and passes; "speed=2.5" has its first dot behind the equals
// sign and fails.
bool IsOverride(std::string_view text) {
    const size_t dot = text.find('.'), equals = text.find('=');
    return equals != std::string_view::npos && dot > 0 && dot < equals && dot + 1 != equals;
}

}  // namespace

const char* const Options::Help =
    "  --home DIR               keep saves, downloads and the gallery in DIR\n"
    "  --size WxH               the size of the window, in pixels\n"
    "  --host URL               download from this server instead of the embedded one\n"
    "  --set Class.field=value  override a value of the start scene; may be repeated\n"
    "  --help                   show this text\n";

Options Options::Parse(const std::vector<std::string>& arguments, Readers readers) {
    Options options;
    readers["--home"] = [&](const std::string& value) { return !(options.home = value).empty(); };
    readers["--size"] = [&](const std::string& value) { return (options.size = ReadSize(value)).has_value(); };
    readers["--host"] = [&](const std::string& value) { return IsWebAddress(options.host = value); };
    readers["--set"] = [&](const std::string& value) { return IsOverride(options.overrides.emplace_back(value)); };

    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help") {
            options.help = true;
            continue;
        }
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const auto reader = readers.find(name);
        if (reader == readers.end()) throw OptionError("unknown option " + name + "; see --help");
        // The index moves on only when the name has no equals sign, so that the loop does not take
        // the value for the next option.
        if (equals == std::string::npos && ++i == arguments.size()) throw OptionError(name + " needs a value");
        // Only the first equals sign divides, so "--set=Clock.speed=2" gives "--set" the value
        // "Clock.speed=2".
        const std::string value = equals == std::string::npos ? arguments[i] : argument.substr(equals + 1);
        if (!reader->second(value)) throw OptionError("bad value \"" + value + "\" for " + name + "; see --help");
    }
    return options;
}

}  // namespace keepsake
