#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace keepsake {

/// What a player could tell about one thing on the screen.
struct NodeInfo {
    Ref<Node> node;
    std::string path;
    /// In window pixels, from the top left.
    Vec2 center{0}, size{0};
    /// A label's, or that of the first label on a button.
    std::string text;
    /// The handler that a button is bound to.
    std::string action;
    /// A tap at the centre would reach it, and it takes taps.
    bool tappable = false;
    /// Its text does not fit.
    bool clipped = false;

    /// Of all that is drawn or takes taps at or below `root`, back to front. What is wholly transparent, masked away or
    /// off the screen is left out.
    static std::vector<NodeInfo> Survey(const Node& root);

    /// Whether the path ends in these names, as in "Panel/_btnClaim".
    bool IsNamed(std::string_view names) const;
};

std::ostream& operator<<(std::ostream& stream, const NodeInfo& info);

}  // namespace keepsake
