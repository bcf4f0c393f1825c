#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/LayoutError.h"
#include "engine/scene/Node.h"

namespace keepsake {

/// Builds trees of nodes from layout files, which docs/layouts.md describes. A file is read from
/// builtin/Layouts/<Name>.xml once in a run. Whatever is wrong with one throws `LayoutError`, and nothing is built.
class Layouts {
public:
    static bool Has(std::string_view name);
    /// Of all layouts but the style sheets, sorted.
    static std::vector<std::string> Names();

    /// A tree that is not yet on the stage, so none of its scripts has woken. Each override is "Class.field=value".
    static std::unique_ptr<Node> Build(std::string_view name, const std::vector<std::string>& overrides = {});
    static Node& Instantiate(std::string_view name, Node& parent) { return parent.Adopt(Build(name)); }

    /// Builds again a node that came from a layout: as the file describes it, with the original's present rectangle,
    /// and shown. Scripts inside the copy are bound afresh; its controls still reach the scripts around the original.
    static Node& Clone(const Node& original, Node& parent);
    template <std::derived_from<Behaviour> T>
    static T& Clone(const T& original, Node& parent) {
        return Clone(original.GetNode(), parent).template Get<T>();
    }

    /// Adds a layout, or a style sheet, that has no file. For tests and tools.
    static void Define(const std::string& name, std::string xml);
};

}  // namespace keepsake
