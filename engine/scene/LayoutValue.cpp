/*
 * Reads the text of layout attributes into strings, vectors, insets, colours and alignments. Texts
 * of several parts are split into words, their count is checked, and a wrong count throws before
 * the value is touched.
 */
#include "engine/scene/LayoutValue.h"

#include <map>

#include "engine/scene/layout/LayoutLibrary.h"

namespace keepsake {

namespace {

std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text)) numbers.push_back(Parse<float>(word));
    return numbers;
}

}  // namespace

void ReadLayoutValue(std::string_view text, std::string& value) {
    value = text;
}

void ReadLayoutValue(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = Numbers(text);
    if (numbers.empty() || numbers.size() > 2) throw ParseError("expected one or two numbers");
    // With a single number, front and back are the same element, so "3" gives (3, 3).
    value = {numbers.front(), numbers.back()};
}

void ReadLayoutValue(std::string_view text, Insets& value) {
    const std::vector<float> numbers = Numbers(text);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) throw ParseError("expected one, two or four numbers");
    // The remainder repeats a short list: "8 4" picks the indices 0, 1, 0, 1 and gives left 8, top
    // 4, right 8, bottom 4.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ReadLayoutValue(std::string_view text, Color& value) {
    const std::vector<std::string> words = SplitWords(text);
    if (words.empty() || words.size() > 2) throw ParseError("expected a colour, and perhaps an alpha");
    const std::string& name = words.front();
    // Only a leading # makes it a hex colour; other words are looked up in the current library.
    const auto color = name.starts_with('#') ? Color::FromHex(name) : LayoutLibrary::Current().FindColor(name);
    if (!color) throw ParseError("there is no colour " + name);
    value = words.size() == 2 ? color->WithAlpha(Parse<float>(words.back())) : *color;
}

void ReadLayoutValue(std::string_view text, Alignment& value) {
    static const std::map<std::string_view, Vec2> Named = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    // The whole text must match a name; anything else is read as fractions, where y counts
    // upwards, so "0 1" equals "top-left".
    if (const auto named = Named.find(text); named != Named.end())
        value.fraction = named->second;
    else
        ReadLayoutValue(text, value.fraction);
}

}  // namespace keepsake
