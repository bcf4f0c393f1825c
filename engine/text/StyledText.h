#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace keepsake {

/// A text with its tags taken out, and what they say of each character. What only looks like a tag stays as text.
struct StyledText {
    struct Style {
        std::optional<Color> color;
        std::optional<float> size;
    };

    static StyledText Plain(std::string_view text);
    static StyledText FromTags(std::string_view text);

    std::u32string characters;
    /// One for each character.
    std::vector<Style> styles;
};

}  // namespace keepsake
