#include "engine/scene/LayoutValue.h"

#include "engine/core/Format.h"

namespace keepsake {
namespace {

std::vector<float> ReadNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text)) numbers.push_back(Parse<float>(word));
    return numbers;
}

[[noreturn]] void Refuse(std::string_view text, std::string_view wanted) {
    throw ParseError(Format("\"{0}\" is not {1}.", text, wanted));
}

}  // namespace

void ReadLayoutValue(std::string_view text, std::string& value) {
    value = text;
}

void ReadLayoutValue(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = ReadNumbers(text);
    if (numbers.empty() || numbers.size() > 2) Refuse(text, "one number or two");
    value = {numbers.front(), numbers.back()};
}

void ReadLayoutValue(std::string_view text, Insets& value) {
    const std::vector<float> numbers = ReadNumbers(text);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) Refuse(text, "one, two or four numbers");
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ReadLayoutValue(std::string_view text, Color& value) {
    const auto color = Color::FromHex(text);
    if (!color) Refuse(text, "a colour such as #FFB227");
    value = *color;
}

}  // namespace keepsake
