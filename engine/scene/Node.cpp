/*
 * Keeps a tree of rectangles, and the behaviours on them, consistent while nodes are added, moved,
 * hidden and resized. Sizes are worked out at once from the parent downwards, but world transforms
 * are only marked stale and computed when next read. A change of activity spreads over the branch
 * first and reaches behaviours afterwards. Changes to the tree also mark the path upwards with a
 * shared version number.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Stage.h"

namespace keepsake {
namespace {

// Starts above the 0 in a new node's `_changedIn`; otherwise TouchTree would take an unmarked node
// for a marked one and stop there.
uint64_t treeVersion = 1;
/// Whether `treeVersion` has been asked for since it last moved on. Until it is, changes can share it.
bool treeVersionSeen = false;

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {
    TouchTree();
}

Node::~Node() {
    ExpireRefs();
    TouchTree();
    // Behaviours go last, so a destructor in a child may still look up at its parents'.
    std::exchange(_children, {});
    for (const auto& behaviour : _behaviours) behaviour->ExpireRefs();
    std::exchange(_behaviours, {});
}

uint64_t Node::TreeVersion() {
    treeVersionSeen = true;
    return treeVersion;
}

void Node::TouchTree() {
    // If version 5 has been read, the first change moves on to 6. Later changes share 6 until
    // someone reads it, and their walk upwards ends at the first node already marked 6.
    if (std::exchange(treeVersionSeen, false)) ++treeVersion;
    // A node marked in this version has had all those above it marked too.
    for (Node* node = this; node && node->_changedIn != treeVersion; node = node->_parent)
        node->_changedIn = treeVersion;
}

std::string Node::FullPath() const {
    return _parent && !_parent->_isRoot ? _parent->FullPath() + '/' + _name : _name;
}

// Siblings may share a name, so a failed search goes on to the next match: with two children
// called "Top", "Top/Title" finds a Title in either. Nodes being destroyed are passed over with
// all below them.
Node* Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_destroying || child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Node* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Node& Node::AddChild(std::string name) {
    return Adopt(std::make_unique<Node>(std::move(name)));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    // Needed beside Resize, which returns early when the size comes out the same although the
    // parent is new. RefreshActive comes last, so behaviours wake in a node that already has its
    // place and size.
    adopted.InvalidateWorld();
    adopted.Resize();
    ChildrenChanged();
    adopted.RefreshActive();
    return adopted;
}

// Needs a parent, which SetParent checks first. The activity flags are left as they were for Adopt
// to settle, so a move between two active parents disables and enables nothing.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    std::exchange(_parent, nullptr)->ChildrenChanged();
    return self;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (!_parent) throw std::logic_error(Format("'{0}' is not in a tree; its owner must hand it to Adopt.", _name));
    if (parent.IsInside(*this)) throw std::logic_error(Format("'{0}' cannot be put inside itself.", FullPath()));

    // A copy, since LocalToWorld returns a reference to a cache that is overwritten when read
    // after the move.
    const Affine world = LocalToWorld();
    const Vec2 size = _size;
    parent.Adopt(Detach());
    if (keep == Keep::LocalPlace) return;

    SetSize(size);
    SetWorldPosition(world.origin);
    if (const auto toParent = parent.LocalToWorld().Inverse()) {
        const Affine local = *toParent * world;
        // Lengths lose the sign of a mirrored axis, so it is taken from the old scale. With scale
        // x -2 and rotation 30 under an unscaled, unrotated parent, the x axis is about (-1.73,
        // -1); times -1 it gives 30 degrees again rather than -150.
        const Vec2 signs{_scale.x < 0 ? -1 : 1, _scale.y < 0 ? -1 : 1};
        SetScale(Vec2(glm::length(local.xAxis), glm::length(local.yAxis)) * signs);
        SetRotation(std::atan2(local.xAxis.y * signs.x, local.xAxis.x * signs.x) / RadiansPerDegree);
    }
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) return;
    // Rotating keeps the others in order: in A B C D, moving A to index 2 gives B C A D, and
    // moving C to 0 gives C A B D.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    _parent->ChildrenChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::ChildrenChanged() {
    TouchTree();
    for (const auto& behaviour : _behaviours) behaviour->OnChildrenChanged();
}

void Node::Destroy() {
    if (_destroying) return;
    // Set before any hook can run, so that a hook can neither show the node again nor put it on
    // the doomed list twice.
    _destroying = true;
    Stage::Current()._doomedNodes.emplace_back(this);
    SetActive(false);
}

void Node::DestroyChildren() {
    // By index, as hooks run by Destroy may add children. Destroy leaves the list itself alone, so
    // no index shifts.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->Destroy();
}

void Node::NotifyDestroy() {
    _destroying = true;
    // By index, as a hook may add to either list.
    for (size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->NotifyDestroy();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyDestroy();
}

void Node::SetActive(bool active) {
    active = active && !_destroying;
    if (active == _activeSelf) return;
    _activeSelf = active;
    if (_parent) _parent->ChildrenChanged();
    RefreshActive();
}

void Node::RefreshActive() {
    // The whole branch changes before any hook runs, and all of it is created before any of it is enabled.
    std::vector<Ref<Behaviour>> affected;
    // A node with neither a parent nor the root flag counts as hidden, which keeps a detached tree
    // asleep.
    SpreadActive(_isRoot || (_parent && _parent->_activeInHierarchy), affected);
    for (const auto& behaviour : affected) behaviour->CreateIfActive();
    for (const auto& behaviour : affected) behaviour->Refresh();
}

void Node::SpreadActive(bool parentActive, std::vector<Ref<Behaviour>>& affected) {
    const bool active = parentActive && _activeSelf;
    // Nothing below can change if this node does not, so a child hidden by its own flag ends the
    // walk when its parent is shown.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    TouchTree();
    for (const auto& behaviour : _behaviours) affected.emplace_back(behaviour.get());
    for (const auto& child : _children) child->SpreadActive(active, affected);
}

Behaviour& Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& attached = *_behaviours.emplace_back(std::move(behaviour));
    attached._node = this;
    attached.Refresh();
    return attached;
}

void Node::ThrowMissing(const std::type_info& type) const {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(Format("'{0}' has no {1}.", FullPath(), name ? name.get() : type.name()));
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    // Moving both anchors from 0 to 1 keeps the size, so Resize would return early, yet the node
    // has moved.
    InvalidateWorld();
    Resize();
}

void Node::SetPivot(Vec2 pivot) {
    if (pivot == _pivot) return;
    _pivot = pivot;
    // Children are placed from this pivot, so their world transforms go stale too, though no size
    // changes.
    RectChanged();
}

void Node::SetPosition(Vec2 position) {
    if (position == _position) return;
    _position = position;
    InvalidateWorld();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Resize();
}

void Node::SetSize(Vec2 size) {
    // Solves Resize's sum for the delta: stretched over a parent 200 wide, a width of 150 needs
    // -50.
    SetSizeDelta(size - (_anchorMax - _anchorMin) * ParentSize());
}

void Node::FillParent(const Insets& margins) {
    const Vec2 low{margins.left, margins.bottom};
    const Vec2 high{-margins.right, -margins.top};
    SetAnchors(Vec2(0), Vec2(1));
    // With margins of 10 left and 30 right, the delta is -40 and a centred pivot moves by -10. In
    // a parent 200 wide that gives a width of 160, from 10 to 170.
    SetSizeDelta(high - low);
    SetPosition(glm::mix(low, high, _pivot));
}

void Node::SetScale(Vec2 scale) {
    if (scale == _scale) return;
    _scale = scale;
    InvalidateWorld();
}

void Node::SetRotation(float degrees) {
    if (degrees == _rotation) return;
    _rotation = degrees;
    InvalidateWorld();
}

Vec2 Node::ParentSize() const {
    return _parent ? _parent->_size : Vec2(0);
}

Vec2 Node::AnchorPoint() const {
    if (!_parent) return Vec2(0);
    // Measured from the parent's pivot, where its local space begins: the middle of a parent 200
    // wide with its pivot at 0 is at 100.
    return (glm::mix(_anchorMin, _anchorMax, _pivot) - _parent->_pivot) * _parent->_size;
}

void Node::Resize() {
    const Vec2 size = (_anchorMax - _anchorMin) * ParentSize() + _sizeDelta;
    if (size == _size) return;
    _size = size;
    // Children read the new `_size`, and are resized before this node's hooks run, so
    // OnRectChanged finds the sizes below already settled.
    for (const auto& child : _children) child->Resize();
    RectChanged();
}

void Node::RectChanged() {
    InvalidateWorld();
    for (const auto& behaviour : _behaviours) behaviour->OnRectChanged();
}

void Node::InvalidateWorld() {
    // Nothing below a stale node is fresh, so the walk can stop there.
    if (std::exchange(_worldStale, true)) return;
    for (const auto& child : _children) child->InvalidateWorld();
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + _position;
}

void Node::SetLocalPosition(Vec2 position) {
    SetPosition(position - AnchorPoint());
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

const Affine& Node::LocalToWorld() const {
    if (_worldStale) {
        const Affine local = Affine::From(LocalPosition(), _rotation, _scale);
        // Reading refreshes the stale nodes above first, so a fresh node has no stale ancestor.
        // InvalidateWorld relies on that.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _worldStale = false;
    }
    return _localToWorld;
}

Vec2 Node::ToLocal(Vec2 world) const {
    const auto inverse = LocalToWorld().Inverse();
    return inverse ? inverse->Apply(world) : Vec2(0);
}

void Node::SetCanvas(std::optional<Canvas> canvas) {
    if (canvas == _canvas) return;
    _canvas = canvas;
    TouchTree();
}

Canvas Node::EffectiveCanvas() const {
    return _canvas ? *_canvas : _parent ? _parent->EffectiveCanvas() : Canvas{};
}

}  // namespace keepsake
