#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <string>

namespace keepsake::bake {

/// Which characters the shipped fonts can draw.
class GlyphCoverage {
public:
    GlyphCoverage();

    /// The first character of a UTF-8 text that no font has. Broken UTF-8 gives U+FFFD.
    std::optional<char32_t> FirstMissing(const std::string& text) const;

private:
    static constexpr size_t CharacterCount = 0x110000;

    std::unique_ptr<std::bitset<CharacterCount>> _covered;
};

}  // namespace keepsake::bake
