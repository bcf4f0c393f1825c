// Dates to text and back.
#include <array>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"

namespace keepsake {
namespace {

constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> DayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 2> HalfDayNames{"AM", "PM"};
constexpr size_t FractionDigits = 7;

/// A run of one pattern letter, or (with no letter) text that stands as it is.
struct Token {
    char letter = 0;
    std::string_view text;
};

std::vector<Token> Tokenize(std::string_view pattern) {
    if (EqualsIgnoreCase(pattern, "O")) pattern = "yyyy-MM-ddTHH:mm:ss.fffffff";
    if (EqualsIgnoreCase(pattern, "R")) pattern = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

    std::vector<Token> tokens;
    while (!pattern.empty()) {
        const char first = pattern.front();
        size_t length = 1;
        if (first == '\'') {
            tokens.push_back({0, pattern.substr(1, pattern.find('\'', 1) - 1)});
            length = tokens.back().text.size() + 2;
        } else if (first == '\\') {
            tokens.push_back({0, pattern.substr(1, 1)});
            length = 2;
        } else if (Contains("yMdHhmsft", {&first, 1})) {
            length = pattern.find_first_not_of(first);
            tokens.push_back({first, pattern.substr(0, length)});
        } else {
            tokens.push_back({0, pattern.substr(0, 1)});
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return tokens;
}

std::string Print(const Token& token, DateTime time) {
    const size_t width = token.text.size();
    const auto padded = [width](int number) { return fmt::format("{:0{}}", number, width); };
    switch (token.letter) {
        case 'y': return padded(width <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return width > 2 ? std::string(MonthNames[time.Month() - 1]) : padded(time.Month());
        case 'd': return width > 2 ? std::string(DayNames[time.DayOfWeek()]) : padded(time.Day());
        case 'H': return padded(time.Hour());
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, width);
        case 't': return std::string(HalfDayNames[time.Hour() / 12]);
        default: return std::string(token.text);
    }
}

/// Eats a text from the front, gathering the parts of a date. After a mismatch the result is none.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    void Read(std::string_view pattern) {
        for (const Token& token : Tokenize(pattern)) Read(token);
    }
    bool Skip(std::string_view text) {
        const bool there = _rest.starts_with(text);
        if (there) _rest.remove_prefix(text.size());
        return there;
    }
    void ReadFraction(size_t fewest, size_t most) {
        const size_t before = _rest.size();
        _fraction = Digits(fewest, std::min(most, FractionDigits));
        for (size_t read = before - _rest.size(); read < FractionDigits; ++read) _fraction *= 10;
    }
    void ReadZone() {
        const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
        if (sign == 0) {
            Skip("Z");
            return;
        }
        const int hours = Digits(2, 2);
        Skip(":");
        _offsetMinutes = sign * (hours * 60 + Digits(2, 2));
    }

    std::optional<DateTime> Result() const {
        if (_failed || !_rest.empty()) return std::nullopt;
        try {
            const int hour = _halfDay ? _hour % 12 + *_halfDay * 12 : _hour;
            return DateTime(_year, _month, _day, hour, _minute, _second).AddMinutes(-_offsetMinutes) +
                   TimeSpan(_fraction);
        } catch (const std::range_error&) {
            return std::nullopt;
        }
    }

private:
    void Read(const Token& token) {
        const size_t width = token.text.size();
        switch (token.letter) {
            case 'y': _year = width <= 2 ? 2000 + Digits(width, 2) : Digits(4, 4); break;
            case 'M': _month = width > 2 ? Name(MonthNames) + 1 : Digits(width, 2); break;
            case 'd': width > 2 ? Name(DayNames) : _day = Digits(width, 2); break;
            case 'H':
            case 'h': _hour = Digits(width, 2); break;
            case 'm': _minute = Digits(width, 2); break;
            case 's': _second = Digits(width, 2); break;
            case 'f': ReadFraction(width, width); break;
            case 't': _halfDay = Name(HalfDayNames); break;
            default: _failed |= !Skip(token.text);
        }
    }
    int Digits(size_t fewest, size_t most) {
        int number = 0;
        size_t count = 0;
        for (; count < most && count < _rest.size() && _rest[count] >= '0' && _rest[count] <= '9'; ++count)
            number = number * 10 + (_rest[count] - '0');
        _rest.remove_prefix(count);
        _failed |= count < fewest;
        return number;
    }
    template <size_t Count>
    int Name(const std::array<std::string_view, Count>& names) {
        for (size_t i = 0; i < Count; ++i)
            if (Skip(names[i])) return static_cast<int>(i);
        _failed = true;
        return 0;
    }

    std::string_view _rest;
    int _year = 1, _month = 1, _day = 1, _hour = 0, _minute = 0, _second = 0, _fraction = 0, _offsetMinutes = 0;
    std::optional<int> _halfDay;
    bool _failed = false;
};

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const Token& token : Tokenize(pattern)) text += Print(token, *this);
    return text;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    DateReader reader(text);
    reader.Read(pattern);
    return reader.Result();
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    DateReader reader(Trim(text));
    reader.Read(Contains(text, "/") ? "yyyy/M/d" : "yyyy-M-d");
    if (reader.Skip(" ") || reader.Skip("T")) {
        reader.Read("H:m");
        if (reader.Skip(":")) reader.Read("s");
        if (reader.Skip(".")) reader.ReadFraction(1, FractionDigits);
        reader.ReadZone();
    }
    return reader.Result();
}

}  // namespace keepsake
