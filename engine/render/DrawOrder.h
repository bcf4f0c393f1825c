#pragma once

#include <span>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"

namespace keepsake {

class Mask;

/// The running graphics of a tree, back to front: by sorting layer, then canvas order, then sibling order. Drawing and
/// taps both go by it. The list is made again only when the tree has changed, and needs no graphics context.
class DrawOrder {
public:
    /// What the masks above a graphic leave of the world.
    struct Clip {
        Rect rect;
        /// The innermost mask with round corners, when `radius` is above 0.
        Rect rounded;
        float radius = 0;

        bool Contains(Vec2 world) const;
    };

    struct Entry {
        Graphic* graphic;
        /// Of the node and all above it.
        float alpha;
        Clip clip;
    };

    /// Of the whole stage.
    static DrawOrder& Current();
    explicit DrawOrder(Node& root) : _root(root) {}

    /// As things stand now. Good until the tree changes or this is asked again.
    std::span<const Entry> Entries();
    /// The frontmost hit target at a point that no mask clips there, and whose nodes all take taps; or null.
    Graphic* HitTest(Vec2 world);

private:
    /// A node, with what it inherits. Parents come before their children.
    struct Branch {
        Node* node;
        int parent;
        Mask* mask;
        Canvas canvas;
        float alpha;
        Clip clip, childClip;
    };
    struct Leaf {
        Graphic* graphic;
        int branch;
    };

    void Flatten();
    void Visit(Node& node, int parent, Canvas canvas);
    void Inherit();

    Ref<Node> _root;
    std::optional<uint64_t> _treeVersion;
    std::vector<Branch> _branches;
    std::vector<Leaf> _leaves;
    std::vector<Entry> _entries;
};

}  // namespace keepsake
