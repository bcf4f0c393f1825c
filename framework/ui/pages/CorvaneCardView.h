#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace keepsake {

/// A carousel of stacked cards: the top one at full size, its neighbours to the sides, smaller, fainter and behind. It
/// follows a drag, settles on the nearest card and brings up one that is tapped.
///
/// It starts with three sample cards. The owner clears them, spawns its own and calls `Refresh`.
///
/// In a layout: `offset` (from card to card), `moveSpeed` (cards for a unit of drag), `loop`, `isScale`, `reduceScale`,
/// `changeAlpha`, `autoChangeTop`, `topChanged`; `useCurve` with `scaleCurve` and `posCurve`, each a rising list of
/// "distance value"; `_template`, and `_pageTemplate` for a companion of each card, such as a dot.
class CorvaneCardView final : public Behaviour, public DragHandler, public ClickHandler {
public:
    struct Card {
        Ref<Node> root, page;
    };

    /// With the top card and its index, at every layout that asks for it, changed or not.
    Signal<Node&, int> onTopChanged;

    void Bind(Binder& layout) override;

    const std::vector<Card>& Cards() const { return _cards; }
    /// Adds a card at the end; it takes its place at the next layout.
    Node& Spawn(std::string name);
    /// These two keep the cards for `Spawn` to use again, and leave their pages.
    void Remove(std::string_view name);
    void ClearToCache();
    void Clear();

    // These three give null when there is no such card.
    Node* GetTop() const { return _top.Get(); }
    Node* GetCardByName(std::string_view name) const;
    Node* SetCardName(int index, std::string name);

    /// Lays the cards out. It does nothing while the top card is away.
    void Refresh(bool announce = true);
    /// The same, each frame of a turn by itself, and of the settling after a drag.
    void AutoRefresh() { Refresh(); }
    void HandRefresh() { Refresh(); }
    /// Fades the cards by how far down the list they are from the top card.
    void SetAlpha() const;
    void BringUp(std::string_view name);
    /// Flies the top card to a place in the world and hides the others, until `MoveBack` has brought it home.
    void Move(Vec2 to, float scale, float seconds);
    void MoveBack(float seconds);
    /// With `autoChangeTop` the carousel goes back and forth by itself, a card for every five idle seconds. It knows
    /// its place from the cards' names, which count from "1".
    void ResetAutoChangeTime();
    /// Where the pointer was when the last drag began.
    Vec2 StartVector2() const { return _startVector2; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Update() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

private:
    int Count() const { return static_cast<int>(_cards.size()); }
    /// -1 for none.
    int IndexOf(const Node* card) const;
    void Cache(Node& card);

    void BoundCurrent();
    /// In cards from the top place; negative on the left.
    float PlaceOf(int index) const;
    void PlaceCard(Node& card, float place) const;
    void StackCards() const;
    void ShowOthers(bool shown) const;
    Tween FlyTop(Vec2 to, float scale, float seconds) const;
    /// Lays the cards out with `layOut` on each frame.
    Tween TurnTo(float index, void (CorvaneCardView::*layOut)());
    void RefreshQuietly() { Refresh(false); }

    Ref<Node> _template, _pageTemplate;
    Vec2 _offset{100, 0};
    float _moveSpeed = 0.01f, _reduceScale = 0.2f;
    std::vector<Vec2> _scaleCurve, _posCurve;
    bool _loop = false, _isScale = false, _changeAlpha = true, _autoChangeTop = false, _useCurve = false;

    std::vector<Card> _cards;
    std::vector<Ref<Node>> _cache;
    Ref<Node> _top;
    /// The index of the top card; a fraction while the cards move.
    float _current = 0;
    bool _dragging = false, _topIsAway = false, _autoChangeDirRight = true;
    double _lastAutoChangeTime = 0;
    Vec2 _startVector2{0};
};

}  // namespace keepsake
