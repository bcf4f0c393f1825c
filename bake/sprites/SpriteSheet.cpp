/*
 * Turns the <sprite> elements of a sheet into sprites, one for each variant that the element's
 * `for` asks for. The sheet's definitions are gathered first; then each element is checked, its
 * attributes are read with the variant's values filled in, and its children are wrapped in an SVG
 * document of their own. Helpers throw std::invalid_argument without a position, and
 * ReadSpriteSheet turns that into an error at the element.
 */
#include "bake/sprites/SpriteSheet.h"

#include <cmath>
#include <sstream>

#include <fmt/core.h>

#include "bake/sprites/SpriteVariant.h"

namespace keepsake::bake {

namespace {

// A sprite with more pixels is a backdrop. It gets a page to itself, which only the screens that show it load.
constexpr int BackdropPixels = 768 * 768;

const std::set<std::string> KnownAttributes = {"name", "size", "view", "border", "native", "for", "page"};

// Rounds to whole pixels: 21 units are 31.5 pixels and become 32. The padding has to fit on the
// page as well, so the limit is 2044 pixels: 1362 units pass as 2043, while 1363 round to 2045 and
// are refused.
int ToPixels(double units) {
    const double pixels = std::round(units * SpriteScale);
    if (pixels < 0 || pixels > MaxPageSize - 2 * SpritePadding)
        throw std::invalid_argument(fmt::format("a length of {} does not fit an atlas page", units));
    return static_cast<int>(pixels);
}

/// One variant of a <sprite> element.
class SpriteElement {
public:
    SpriteElement(pugi::xml_node node, const SpriteVariant& variant) : _node(node), _variant(variant) {}

    Sprite Read(const std::string& folder, const SvgDefinitions& definitions) const {
        if (Text("name").empty()) throw std::invalid_argument("a sprite needs a name");
        Sprite sprite;
        sprite.name = folder + "/" + Text("name");
        const std::vector<double> size = Numbers("size", {1, 2});
        sprite.width = ToPixels(size.front());
        sprite.height = ToPixels(size.back());
        ReadBorder(sprite);
        ReadNative(sprite);

        // A size of 512 x 512 units is exactly 768 x 768 pixels and still shares a page. Anything
        // larger takes its own name as its page, whatever its `page` attribute says.
        const std::string page = sprite.width * sprite.height > BackdropPixels ? Text("name") : Text("page");
        sprite.pageSet = page.empty() ? folder : folder + "_" + page;

        std::string body;
        // Parameters are filled in before references are looked up, so a variant can choose a
        // definition by its id. The definitions themselves are inserted unfilled.
        for (const pugi::xml_node child : _node.children()) body += _variant.Fill(MarkupOf(child));
        // Without preserveAspectRatio="none" a view whose proportions differ from the pixel size,
        // if only through rounding, would be fitted with empty margins instead of filling the
        // sprite.
        sprite.svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none" font-family="Comfortaa")"
            R"( font-weight="bold" stroke-linecap="round" stroke-linejoin="round"><defs>{}</defs>{}</svg>)",
            ViewBox(size.front(), size.back()), definitions.UsedBy(body), body);
        return sprite;
    }

private:
    // The sheet's root gives the default of every attribute.
    std::string Text(const char* name) const {
        // An attribute present on the element wins even when it is empty, which is how a sprite
        // can cancel a default. One missing in both places reads as empty text.
        const pugi::xml_attribute own = _node.attribute(name);
        return _variant.Fill((own ? own : _node.parent().attribute(name)).value());
    }

    // Allowing a count of 0 makes an attribute optional; `size` does not allow it and so is
    // required.
    std::vector<double> Numbers(const char* name, const std::set<size_t>& allowedCounts) const {
        std::istringstream text(Text(name));
        std::vector<double> numbers;
        for (double number = 0; text >> number;) numbers.push_back(number);
        // Reading stops at the first thing that is not a number. Only at the end of the text was
        // all of it understood: "12, 8" stops at the comma and is refused.
        if (!text.eof() || !allowedCounts.contains(numbers.size()))
            throw std::invalid_argument(fmt::format("bad {} '{}'", name, Text(name)));
        return numbers;
    }

    void ReadBorder(Sprite& sprite) const {
        const std::vector<double> border = Numbers("border", {0, 1, 2, 4});
        // Values repeat in the order left, top, right, bottom: "10 4" gives 10, 4, 10, 4 units, or
        // 15, 6, 15, 6 pixels. Without values the border stays 0.
        for (size_t side = 0; !border.empty() && side < sprite.border.size(); ++side)
            sprite.border[side] = ToPixels(border[side % border.size()]);
        // With no border the sums are 0, so this also refuses a sprite whose width or height came
        // to 0 pixels.
        if (sprite.border[0] + sprite.border[2] >= sprite.width || sprite.border[1] + sprite.border[3] >= sprite.height)
            throw std::invalid_argument("the sprite has no pixels inside its border");
    }

    // Only a size to report: nothing is drawn at it, so it may exceed a page.
    void ReadNative(Sprite& sprite) const {
        const std::vector<double> native = Numbers("native", {0, 1, 2});
        if (native.empty()) return;
        for (size_t axis = 0; axis < sprite.native.size(); ++axis) {
            sprite.native[axis] = static_cast<int>(std::round(native[axis % native.size()] * SpriteScale));
            if (sprite.native[axis] <= 0) throw std::invalid_argument(fmt::format("bad native '{}'", Text("native")));
        }
    }

    // Defaults to the sprite's size in design units, not pixels. One or two numbers put the origin
    // at the centre: "100 60" gives "-50 -30 100 60". Four are passed on as written.
    std::string ViewBox(double width, double height) const {
        const std::vector<double> view = Numbers("view", {0, 1, 2, 4});
        if (view.empty()) return fmt::format("0 0 {} {}", width, height);
        if (view.size() == 4) return Text("view");
        return fmt::format("{} {} {} {}", -view.front() / 2, -view.back() / 2, view.front(), view.back());
    }

    pugi::xml_node _node;
    // Held by reference, so the variant must outlive the element.
    const SpriteVariant& _variant;
};

void CheckIsSprite(pugi::xml_node node) {
    if (std::string_view(node.name()) != "sprite") throw std::invalid_argument("expected <sprite> or <defs>");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (!KnownAttributes.contains(attribute.name()))
            throw std::invalid_argument(fmt::format("unknown attribute '{}'", attribute.name()));
    }
}

}  // namespace

std::vector<Sprite> ReadSpriteSheet(const XmlSource& sheet, const std::string& folder, const SvgDefinitions& shared) {
    // The sheet's own definitions are found before shared ones. They are all read ahead of the
    // sprites, so a sprite may use one that stands further down.
    SvgDefinitions definitions(&shared);
    definitions.AddFrom(sheet);

    std::vector<Sprite> sprites;
    for (const pugi::xml_node node : sheet.Root().children()) {
        if (std::string_view(node.name()) == "defs") continue;
        try {
            CheckIsSprite(node);
            // Read from the element alone: `for` takes no default from the root.
            for (const SpriteVariant& variant : SpriteVariant::AllOf(node.attribute("for").value())) {
                Sprite& sprite = sprites.emplace_back(SpriteElement(node, variant).Read(folder, definitions));
                sprite.file = sheet.File();
                sprite.row = sheet.RowOf(node);
            }
        } catch (const std::invalid_argument& error) {
            throw sheet.ErrorAt(node, error.what());
        }
    }
    return sprites;
}

}  // namespace keepsake::bake
