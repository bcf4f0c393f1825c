#pragma once

#include <span>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"

namespace keepsake {

class Mask;

/// The running graphics of a tree, back to front: by sorting layer, then canvas order, then sibling order. Drawing and
/// taps both go by it. The list is made again only when the tree has changed, and then only the parts that changed are
/// visited again. It needs no graphics context.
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
    /// A node, with what it inherits. Parents come before their children, and each node's part of the tree is a run of
    /// branches from its own, and of leaves in the order they were visited.
    struct Branch {
        Node* node;
        int parent;
        Mask* mask;
        /// Its own, or the one it was given from above.
        Canvas canvas, given;
        /// Of its part: the branches, itself among them, and where its leaves start and how many they are.
        int size = 1, firstLeaf = 0, leafCount = 0;
        float alpha = 1;
        Clip clip, childClip;
    };
    struct Leaf {
        Graphic* graphic;
        int branch;
    };

    void Flatten();
    /// `last` is the node's branch in the last flattening, or -1. Where nothing below the node has changed since, its
    /// part is copied from there rather than visited again: a change is mostly to one small part of a large tree.
    void Visit(Node& node, int parent, Canvas given, int last);
    void Reuse(int last, int parent);
    /// The child's branch in the last flattening, from `next` on among those of the parent's, `last`; -1 if it had
    /// none.
    int LastBranchOf(const Node& child, int last, int& next) const;
    void Inherit();

    Ref<Node> _root;
    std::optional<uint64_t> _treeVersion;
    /// Of the flattening before, whose copy `_lastBranches` is.
    uint64_t _lastVersion = 0;
    std::vector<Branch> _branches, _lastBranches;
    /// In the order visited, and then in drawing order.
    std::vector<Leaf> _visited, _lastVisited, _leaves;
    std::vector<Entry> _entries;
};

}  // namespace keepsake
