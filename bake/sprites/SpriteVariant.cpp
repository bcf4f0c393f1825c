/*
 * Expands the loops of a `for` attribute into all combinations of their values, and puts one
 * combination's values into text. Names and values are kept as plain pairs in the order of the
 * loops.
 */
#include "bake/sprites/SpriteVariant.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace keepsake::bake {

std::vector<SpriteVariant> SpriteVariant::AllOf(const std::string& loops) {
    // Starts with one variant without values, so a sprite without loops is still drawn once.
    std::vector<SpriteVariant> variants(1);
    for (const std::string& loop : Split(loops, ';', EmptyPieces::Drop)) {
        const std::vector<std::string> sides = Split(Trim(loop), '=');
        if (sides.size() != 2) throw std::invalid_argument("'" + loop + "' should read name=value value ...");
        const std::vector<std::string> names = Split(sides[0], ',');
        std::vector<SpriteVariant> extended;
        // Copies all variants so far for each choice, so the first loop changes fastest: "a=1 2;
        // b=x y" gives 1x, 2x, 1y, 2y.
        for (const std::string& choice : SplitWords(sides[1])) {
            const std::vector<std::string> values = Split(choice, ',');
            if (values.size() != names.size()) throw std::invalid_argument("'" + choice + "' does not fit " + sides[0]);
            for (SpriteVariant variant : variants) {
                for (size_t i = 0; i < names.size(); ++i) variant._values.emplace_back(names[i], values[i]);
                extended.push_back(std::move(variant));
            }
        }
        variants = std::move(extended);
    }
    return variants;
}

std::string SpriteVariant::Fill(std::string text) const {
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        // Any opening brace counts as a parameter, so a literal one in the text ends in the
        // exception below. If a name was given twice, the earlier loop's value is found.
        const std::string name = text.substr(open + 1, text.find('}', open) - open - 1);
        const auto found = std::ranges::find_if(_values, [&](const auto& entry) { return entry.first == name; });
        if (found == _values.end()) throw std::invalid_argument("{" + name + "} has no value");
        text.replace(open, name.size() + 2, found->second);
        // Continues after the inserted value, so braces inside a value are not expanded again.
        open += found->second.size();
    }
    return text;
}

}  // namespace keepsake::bake
