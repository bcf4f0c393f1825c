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

struct StageOrder {
    DrawOrder order{Stage::Current().Root()};
};

PerRun<StageOrder> stageOrder;

DrawOrder::Clip Narrowed(DrawOrder::Clip clip, const Mask& mask) {
    const Rect rect = mask.WorldRect();
    clip.rect = clip.rect.Intersection(rect);
    if (mask.CornerRadius() > 0) {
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
        if (graphic.IsHitTarget() && entry.clip.Contains(world) && graphic.ContainsPoint(world) &&
            TakesTaps(&graphic.GetNode()))
            return &graphic;
    }
    return nullptr;
}

void DrawOrder::Flatten() {
    _treeVersion = Node::TreeVersion();
    _branches.clear();
    _leaves.clear();
    if (_root) Visit(*_root, -1, _root->EffectiveCanvas());
    const auto canvasOf = [this](const Leaf& leaf) { return _branches[leaf.branch].canvas; };
    if (!std::ranges::is_sorted(_leaves, {}, canvasOf)) std::ranges::stable_sort(_leaves, {}, canvasOf);
}

void DrawOrder::Visit(Node& node, int parent, Canvas canvas) {
    if (!node.ActiveInHierarchy()) return;
    const int index = static_cast<int>(_branches.size());
    canvas = node.OwnCanvas().value_or(canvas);
    _branches.push_back({&node, parent, nullptr, canvas});
    for (const auto& behaviour : node.Behaviours()) {
        if (!behaviour->IsRunning()) continue;
        if (auto* graphic = BehaviourCast<Graphic>(behaviour.get()))
            _leaves.push_back({graphic, index});
        else if (auto* mask = BehaviourCast<Mask>(behaviour.get()))
            _branches[index].mask = mask;
    }
    for (Node& child : node.Children()) Visit(child, index, canvas);
}

void DrawOrder::Inherit() {
    for (Branch& branch : _branches) {
        const Branch* parent = branch.parent < 0 ? nullptr : &_branches[branch.parent];
        branch.alpha = branch.node->Alpha() * (parent ? parent->alpha : 1);
        branch.clip = parent && !branch.node->OwnCanvas() ? parent->childClip : Unclipped;
        branch.childClip = branch.mask ? Narrowed(branch.clip, *branch.mask) : branch.clip;
    }
    _entries.clear();
    for (const Leaf& leaf : _leaves)
        _entries.push_back({leaf.graphic, _branches[leaf.branch].alpha, _branches[leaf.branch].clip});
}

}  // namespace keepsake
