#pragma once

#include <string>
#include <utility>
#include <vector>

namespace keepsake::bake {

/// One choice of values for the parameters of a sprite that is drawn several times over.
class SpriteVariant {
public:
    /// Every combination that a `for` attribute asks for: "colour=green blue; n,tint=1,red 2,gold" gives four, and an
    /// empty text one. Throws std::invalid_argument if it is malformed.
    static std::vector<SpriteVariant> AllOf(const std::string& loops);

    /// Replaces each "{parameter}". Throws std::invalid_argument for one that has no value.
    std::string Fill(std::string text) const;

private:
    std::vector<std::pair<std::string, std::string>> _values;
};

}  // namespace keepsake::bake
