/*
 * Splits marked-up text into code points and a style for each. FromTags walks the source from the
 * front: what stands between a leading '<' and the next '>' goes to TagStack, which takes it as a
 * tag or refuses it, and refused text is kept as characters. Plain keeps the whole source as
 * characters. In both, the two lists grow together, so one index serves them.
 */
#include "engine/text/StyledText.h"

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace keepsake {

namespace {

constexpr float LargestSize = 1000;

constexpr std::pair<std::string_view, uint32_t> NamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x008000},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"grey", 0x808080},
};

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, rgb] : NamedColors)
        if (EqualsIgnoreCase(text, name)) return Color::FromRgb(rgb);
    return Color::FromHex(text);
}

std::optional<float> ReadSize(std::string_view text) {
    const auto size = TryParse<float>(text);
    // An empty optional compares less than any number, so text that is no number fails the first
    // test.
    return size > 0.0f && size <= LargestSize ? size : std::nullopt;
}

/// The tags that are open.
class TagStack {
public:
    /// Takes what stands between the angle brackets. False when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("color=")) return Push(_colors, ReadColor(ValueOf(tag)));
        if (tag.starts_with("size=")) return Push(_sizes, ReadSize(ValueOf(tag)));
        if (tag == "/color") return Pop(_colors);
        if (tag == "/size") return Pop(_sizes);
        // These have no stack, so a stray /b is dropped, while a stray /color stays as text.
        return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
    }

    StyledText::Style Style() const { return {Top(_colors), Top(_sizes)}; }

private:
    static std::string ValueOf(std::string_view tag) { return ReplaceAll(tag.substr(tag.find('=') + 1), "\"", ""); }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        // A bad value opens nothing, so its closing tag closes an outer one or, with none open,
        // shows as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }
    template <class T>
    static std::optional<T> Top(const std::vector<T>& stack) {
        return stack.empty() ? std::nullopt : std::optional(stack.back());
    }

    std::vector<Color> _colors;
    std::vector<float> _sizes;
};

}  // namespace

StyledText StyledText::Plain(std::string_view text) {
    StyledText styled{DecodeUtf8(text)};
    styled.styles.resize(styled.characters.size());
    return styled;
}

StyledText StyledText::FromTags(std::string_view text) {
    StyledText styled;
    TagStack tags;
    while (!text.empty()) {
        const size_t close = text.starts_with('<') ? text.find('>') : text.npos;
        if (close != text.npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // Searches from 1, so that a refused '<' becomes text and the loop moves on, while the
        // next '<' gets its own try.
        const std::string_view plain = text.substr(0, text.find('<', 1));
        styled.characters += DecodeUtf8(plain);
        // Gives the current style to the new entries only.
        styled.styles.resize(styled.characters.size(), tags.Style());
        text.remove_prefix(plain.size());
    }
    return styled;
}

}  // namespace keepsake
