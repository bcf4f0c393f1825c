#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/ui/ListLines.h"

namespace keepsake {

class ScrollView;

/// A list or grid of any length, in which only the items in view have nodes. It drives the `ScrollView` of its node,
/// which may be a subclass. The node's children are the templates, and are hidden.
///
///     _list->Init(count, {this, [this](int index) { _list->NewItem<GiftItem>("GiftItem").SetData(_gifts.at(index));
///     }});
///
/// Items form lines of `columns`, centred across the axis. A line is as long as its longest item, which the owner may
/// resize; in an endless list all are as long as the first template.
///
/// In a layout: `axis`, `columns` (0 for as many as fit), `spacing`, `padding`; `pages`, which makes every item as
/// large as the view; and `snap`, which brings the nearest line to the centre whenever the list comes to rest.
class RecyclingList final : public Behaviour {
public:
    /// As a count: every index exists, negative ones too.
    static constexpr int Endless = ListLines::Endless;

    /// Is asked for the item of an index, and answers by calling `NewItem`, or not at all to leave a gap.
    using Factory = Callback<int>;
    struct Item {
        int index;
        /// Empty for a gap.
        Ref<Node> node;
    };

    /// With the index that was snapped to.
    Signal<int> SnapFinished;
    Signal<int> NearestChanged;

    void Bind(Binder& layout) override;

    /// This, `SetCount`, `RefreshShown` and `JumpTo` make the items at once.
    void Init(int count, Factory factory);
    bool IsInitialised() const { return bool(_factory); }
    int Count() const { return _count; }
    /// Items that stay in view are not asked for again; `RefreshShown` does that.
    void SetCount(int count, bool resetPosition = true);
    /// An item keeps its node, and stays shown, if it is made from the same template again.
    void RefreshShown();

    /// For the factory: a new or reused copy of the template of that name; by default of the first.
    Node& NewItem(std::string_view templateName = {});
    template <class T>
    T& NewItem(std::string_view templateName = {}) {
        return NewItem(templateName).Get<T>();
    }
    /// Resizing it resizes the items.
    Node& Template(std::string_view name = {}) const;

    /// By index.
    const std::vector<Item>& ShownItems() const { return _shown; }
    /// Null when it is not in view.
    Node* ShownItem(int index) const;
    template <class T>
    T* ShownItem(int index) const {
        const Node* node = ShownItem(index);
        return node ? node->Find<T>() : nullptr;
    }
    /// Of the item's top left corner, from that of the view; Y is up.
    Vec2 CornerInViewport(int index) const;

    /// Puts the index's line where the first one is at the start, as far as the ends allow, and scrolls `further`.
    void JumpTo(int index, float further = 0);
    /// The first index of the line at the view's centre.
    int NearestIndex() const;
    /// Glides until the index's line is at the centre. A drag cancels it, but its end may start one.
    void SnapTo(int index);
    void ClearSnap() { _snapLine.reset(); }
    void SetSnapSeconds(float smoothTime) { _snapSeconds = smoothTime; }

    ScrollView& Scroll() const;
    int Columns() const { return _shape.columns; }
    void SetColumns(int columns) { _wantedColumns = columns; }
    Vec2 ItemSize() const { return SizeFor(Template()); }
    Vec2 Spacing() const { return _spacing; }
    const Insets& Padding() const { return _padding; }
    void SetPadding(Insets padding) { _padding = padding; }

    void LateUpdate() override;

private:
    /// All that the items' places depend on, but for their own sizes.
    struct Shape {
        Vec2 view{0}, item{0};
        Insets padding;
        int columns = 1;

        bool operator==(const Shape&) const = default;
    };
    struct Copy {
        Ref<Node> node;
        const Node* original;
        Vec2 givenSize;
        bool inUse;
    };
    /// The factory's turn: the node that the index had, and the one it takes.
    struct Request {
        Ref<Node> previous, taken;
    };

    void TakeTemplates();
    int Axis() const;
    float StartPadding() const;
    /// Of the view's start, from that of the first line.
    float Position() const;
    void SetPosition(float position);
    int LineOf(int index) const;
    int LineCount() const;
    Vec2 SizeFor(const Node& original) const;
    Vec2 CornerInContent(int index, Vec2 size) const;

    void Arrange();
    void Reshape();
    void ResizeContent();
    void ShowRange();
    bool MeasureLines(int firstKeptLine);
    Ref<Node> Ask(int index, Ref<Node> previous);
    void Place(const Item& item) const;
    void Recycle(const Ref<Node>& node);

    float SnapPosition(int line) const;
    void StepSnap();
    void OnDragBegan();
    void OnDragEnded();
    void OnWheel(float notches);

    Factory _factory;
    std::vector<Ref<Node>> _templates;
    std::vector<Copy> _copies;
    std::vector<Item> _shown;
    std::optional<Request> _request;
    ListLines _lines;
    Shape _shape;
    Insets _padding;
    Vec2 _spacing{0};
    int _count = 0;
    int _wantedColumns = 1;
    bool _pages = false;

    bool _snaps = false;
    /// Whether the list has moved since it last snapped.
    bool _unsettled = false;
    std::optional<int> _snapLine;
    float _snapSeconds = 0.1f;
    float _snapSpeed = 0;
    float _wheelNotches = 0;
    int _reportedNearest = 0;
};

}  // namespace keepsake
