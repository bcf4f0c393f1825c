#pragma once

#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

struct LayoutElement;

KEEPSAKE_ENUM(SortingLayer, Default, Game, UIGuide, Foreground);

/// Lifts a node and all below it out of the sibling order: drawing and taps go by layer, then order, then siblings.
struct Canvas {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const Canvas&) const = default;
};

/// A rectangle in the scene's tree, which owns its children and its behaviours. Everything else holds a `Ref<Node>`.
///
/// The rectangle hangs from two anchors, given as fractions of the parent's rectangle: its size is their distance plus
/// `SizeDelta`, and its pivot lies `Position` away from them. Local space has its origin at the pivot and Y up; the
/// world's origin is the centre of the screen.
///
/// A tree that is not yet under the stage is inactive, so it can be put together before any behaviour wakes.
class Node final : public Object {
public:
    explicit Node(std::string name = {});
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from below the root down to this node, joined by '/'.
    std::string FullPath() const;

    // The tree.

    Node* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// A view of `Node&`, back to front. Do not add or move children while walking it; destroying is safe.
    auto Children() const {
        return std::views::transform(_children, [](const std::unique_ptr<Node>& child) -> Node& { return *child; });
    }
    /// The descendant at a path such as "Top/Title"; null when there is none.
    Node* FindChild(std::string_view path) const;
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;

    Node& AddChild(std::string name = {});
    Node& Adopt(std::unique_ptr<Node> child);
    enum class Keep { LocalPlace, WorldPlace };
    /// Makes this the last child of `parent`.
    void SetParent(Node& parent, Keep keep = Keep::LocalPlace);

    int SiblingIndex() const;
    /// An index out of range is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Hides the node now and destroys it, with all below it, at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroying() const { return _destroying; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Behaviours. `T` may also be an interface that a behaviour implements.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(Behaviour::Make<T>(std::forward<Args>(args)...)));
    }
    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return _behaviours; }

    /// Null when the node has none.
    template <class T>
    T* Find() const {
        for (const auto& behaviour : _behaviours)
            if (T* found = dynamic_cast<T*>(behaviour.get()); found && !behaviour->IsDestroying()) return found;
        return nullptr;
    }
    /// Throws when the node has none.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    /// These three look at the node itself first, and at hidden nodes too.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->FindInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    // The rectangle.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// Of the pivot, from the anchors.
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }
    /// Anchors the node to the parent's corners, with these margins.
    void FillParent(const Insets& margins = {});
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);

    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Rect LocalRect() const { return Rect::FromCorners(-_pivot * _size, (1.0f - _pivot) * _size); }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    const Affine& LocalToWorld() const;
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Apply(local); }
    /// The origin, when the node is scaled to nothing.
    Vec2 ToLocal(Vec2 world) const;

    // What holds for the node and everything below it.

    /// Multiplies the alpha of all that is drawn.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// When off, taps pass through to what lies behind.
    bool TakesTaps() const { return _takesTaps; }
    void SetTakesTaps(bool takes) { _takesTaps = takes; }
    const std::optional<Canvas>& OwnCanvas() const { return _canvas; }
    void SetCanvas(std::optional<Canvas> canvas);
    /// The nearest canvas at or above this node.
    Canvas EffectiveCanvas() const;

    /// Changes whenever any node is added, moved in the tree, shown, hidden, destroyed or given another canvas, and
    /// whenever a behaviour is enabled or disabled. While it stands, a flattened copy of the tree is still good.
    static uint64_t TreeVersion();
    /// The `TreeVersion` in which such a change last came to this node or to any below it. A flattened copy of this
    /// part of the tree, made when `TreeVersion` was that or later, is still good, if it is still in the same place.
    uint64_t ChangedInVersion() const { return _changedIn; }

private:
    friend class Behaviour;
    friend class LayoutBuilder;
    friend class Stage;

    /// Marks this node and those above it as changed in the tree's version, which moves on first if anyone has seen it.
    void TouchTree();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& behaviour : _behaviours)
            if (T* one = dynamic_cast<T*>(behaviour.get())) found.push_back(one);
        for (const auto& child : _children) child->Collect(found);
    }

    Vec2 ParentSize() const;
    Vec2 AnchorPoint() const;
    void Resize();
    void RectChanged();
    void InvalidateWorld();
    std::unique_ptr<Node> Detach();
    void ChildrenChanged();
    void RefreshActive();
    void SpreadActive(bool parentActive, std::vector<Ref<Behaviour>>& affected);
    void NotifyDestroy();

    std::string _name;
    std::shared_ptr<const LayoutElement> _source;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    Vec2 _position{0}, _sizeDelta{0}, _size{0}, _scale{1};
    float _rotation = 0;
    mutable Affine _localToWorld;
    mutable bool _worldStale = true;

    float _alpha = 1;
    std::optional<Canvas> _canvas;
    bool _takesTaps = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    bool _isRoot = false;
    uint64_t _changedIn = 0;
};

}  // namespace keepsake
