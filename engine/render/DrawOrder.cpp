/*
 * Flattens a node tree into a list of graphics in drawing order, and searches that list backwards
 * for taps. `Entries` flattens again when the tree version has moved, then works out alpha and
 * clips afresh on each call. Flattening keeps the former lists beside the new ones, so that
 * unchanged parts can be copied across with their indices shifted.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/render/Mask.h"
#include "engine/scene/BehaviourCast.h"
#include "engine/scene/Stage.h"

namespace keepsake {

namespace {

constexpr float Far = 1e5f;
constexpr DrawOrder::Clip Unclipped{{-Far, -Far, 2 * Far, 2 * Far}};

// `DrawOrder` needs a root to be built; this supplies the stage's, and so can be built without
// arguments.
struct StageOrder {
    DrawOrder order{Stage::Current().Root()};
};

PerRun<StageOrder> stageOrder;

DrawOrder::Clip Narrowed(DrawOrder::Clip clip, const Mask& mask) {
    const Rect rect = mask.WorldRect();
    clip.rect = clip.rect.Intersection(rect);
    if (mask.CornerRadius() > 0) {
        // The radius is scaled from local to world units, then held to half of each side: 10 on a
        // node scaled by 2 is 20, but 15 in a mask 30 high. A mask with square corners leaves an
        // outer mask's rounding in place.
        const float radius = mask.CornerRadius() * glm::length(mask.GetNode().LocalToWorld().xAxis);
        clip.rounded = rect;
        clip.radius = std::min({radius, rect.width / 2, rect.height / 2});
    }
    return clip;
}

bool TakesTaps(const Node* node) {
    while (node && node->TakesTaps()) node = node->Parent();
    return !node;
}

}  // namespace

bool DrawOrder::Clip::Contains(Vec2 world) const {
    if (!rect.Contains(world)) return false;
    if (radius <= 0) return true;
    // How far the point lies beyond the centres of the corner circles. For a 100 by 60 mask with
    // radius 10, a point 49 right and 29 up from the centre gives (9, 9), about 12.7 long, so it
    // is outside; 49 right and 0 up gives 9, inside.
    const Vec2 intoCorner = glm::abs(world - rounded.Center()) - (rounded.Size() / 2.0f - radius);
    return glm::length(glm::max(intoCorner, 0.0f)) <= radius;
}

DrawOrder& DrawOrder::Current() {
    return stageOrder->order;
}

std::span<const DrawOrder::Entry> DrawOrder::Entries() {
    if (_treeVersion != Node::TreeVersion()) Flatten();
    Inherit();
    return _entries;
}

Graphic* DrawOrder::HitTest(Vec2 world) {
    for (const Entry& entry : Entries() | std::views::reverse) {
        Graphic& graphic = *entry.graphic;
        // The climb through the parents comes last, after the cheaper tests. A graphic that fails
        // here lets the tap through to those behind it.
        if (graphic.IsHitTarget() && entry.clip.Contains(world) && graphic.ContainsPoint(world) &&
            TakesTaps(&graphic.GetNode()))
            return &graphic;
    }
    return nullptr;
}

void DrawOrder::Flatten() {
    const std::optional<uint64_t> lastVersion = std::exchange(_treeVersion, Node::TreeVersion());
    // Swapped rather than copied: the former lists become the source for `Reuse`, and the older
    // ones lend their storage to the new.
    std::swap(_branches, _lastBranches);
    std::swap(_visited, _lastVisited);
    _branches.clear();
    _visited.clear();
    if (!lastVersion) _lastBranches.clear();
    _lastVersion = lastVersion.value_or(0);
    if (_root) {
        const bool rootWasLast = !_lastBranches.empty() && _lastBranches.front().node == _root.Get();
        Visit(*_root, -1, _root->EffectiveCanvas(), rootWasLast ? 0 : -1);
    }
    // Sorted in a copy, because `firstLeaf` and `leafCount` describe runs of `_visited` in
    // visiting order. The sort is stable, so graphics on equal canvases keep their tree order.
    _leaves = _visited;
    const auto canvasOf = [this](const Leaf& leaf) { return _branches[leaf.branch].canvas; };
    if (!std::ranges::is_sorted(_leaves, {}, canvasOf)) std::ranges::stable_sort(_leaves, {}, canvasOf);
}

void DrawOrder::Visit(Node& node, int parent, Canvas given, int last) {
    if (!node.ActiveInHierarchy()) return;
    // The canvas from above must match too, since nodes without their own have it stored in their
    // branches.
    if (last >= 0 && node.ChangedInVersion() <= _lastVersion && _lastBranches[last].given == given)
        return Reuse(last, parent);

    const int index = static_cast<int>(_branches.size());
    const Canvas canvas = node.OwnCanvas().value_or(given);
    _branches.push_back({&node, parent, nullptr, canvas, given, 1, static_cast<int>(_visited.size())});
    for (const auto& behaviour : node.Behaviours()) {
        if (!behaviour->IsRunning()) continue;
        if (auto* graphic = BehaviourCast<Graphic>(behaviour.get()))
            _visited.push_back({graphic, index});
        else if (auto* mask = BehaviourCast<Mask>(behaviour.get()))
            _branches[index].mask = mask;
    }
    int next = last + 1;
    for (Node& child : node.Children()) Visit(child, index, canvas, last < 0 ? -1 : LastBranchOf(child, last, next));
    // Taken only now, since visiting the children grows `_branches` and may move it.
    Branch& branch = _branches[index];
    branch.size = static_cast<int>(_branches.size()) - index;
    branch.leafCount = static_cast<int>(_visited.size()) - branch.firstLeaf;
}

void DrawOrder::Reuse(int last, int parent) {
    const Branch& top = _lastBranches[last];
    // If the part began at branch 5 and now begins at 8, `moved` is 3, and a child's parent index
    // 5 becomes 8.
    const int moved = static_cast<int>(_branches.size()) - last;
    const int leavesMoved = static_cast<int>(_visited.size()) - top.firstLeaf;
    _branches.insert(_branches.end(), _lastBranches.begin() + last, _lastBranches.begin() + last + top.size);
    for (auto branch = _branches.begin() + last + moved; branch != _branches.end(); ++branch) {
        branch->parent += moved;
        branch->firstLeaf += leavesMoved;
    }
    // The top's parent lies outside the copied run and may have moved by another amount, so it is
    // set separately.
    _branches[last + moved].parent = parent;
    const auto leaves = _lastVisited.begin() + top.firstLeaf;
    _visited.insert(_visited.end(), leaves, leaves + top.leafCount);
    for (auto leaf = _visited.end() - top.leafCount; leaf != _visited.end(); ++leaf) leaf->branch += moved;
}

// Children mostly keep their order, so the next of the last ones is tried first.
int DrawOrder::LastBranchOf(const Node& child, int last, int& next) const {
    const int end = last + _lastBranches[last].size;
    const auto take = [&](int found) {
        next = found + _lastBranches[found].size;
        return found;
    };
    if (next < end && _lastBranches[next].node == &child) return take(next);
    // Steps over whole parts by their size, so only direct children are compared.
    for (int other = last + 1; other < end; other += _lastBranches[other].size)
        if (_lastBranches[other].node == &child) return take(other);
    return -1;
}

void DrawOrder::Inherit() {
    for (Branch& branch : _branches) {
        const Branch* parent = branch.parent < 0 ? nullptr : &_branches[branch.parent];
        branch.alpha = branch.node->Alpha() * (parent ? parent->alpha : 1);
        // A node with its own canvas escapes the masks above it, though not their alpha. Its own
        // mask narrows `childClip` alone, so a graphic on the mask's node is not cut by it.
        branch.clip = parent && !branch.node->OwnCanvas() ? parent->childClip : Unclipped;
        branch.childClip = branch.mask ? Narrowed(branch.clip, *branch.mask) : branch.clip;
    }
    _entries.clear();
    for (const Leaf& leaf : _leaves)
        _entries.push_back({leaf.graphic, _branches[leaf.branch].alpha, _branches[leaf.branch].clip});
}

}  // namespace keepsake
