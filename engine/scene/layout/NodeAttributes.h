#pragma once

#include "engine/scene/LayoutValue.h"
#include "engine/scene/Node.h"

namespace keepsake {

/// Gathers the attributes that every element may have, and gives them to its node.
class NodeAttributes {
public:
    explicit NodeAttributes(Node& node) : _node(node) {}

    /// False when the attribute is not one of the node's. Throws for a bad value.
    bool Read(std::string_view name, std::string_view text);
    /// Sets the rectangle, which depends on several attributes at once.
    void Place() const;

private:
    bool ReadRectangle(std::string_view name, std::string_view text);

    Node& _node;
    Vec2 _position{0}, _size{0};
    Alignment _anchor, _pivot;
    Axes _stretch = Axes::None;
    Insets _margin;
};

}  // namespace keepsake
