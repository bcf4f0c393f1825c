/*
 * Lays cards out around _current, a fractional index into _cards. Drags, taps, the idle timer and
 * BringUp change that number, at once or through a tween, and call Refresh, which bounds it,
 * places, stacks and fades the cards, works out _top and announces it. While _topIsAway is set
 * Refresh does nothing, so a card in flight is left alone. Removed cards wait in _cache, and Spawn
 * takes them from there before it clones the template.
 */
#include "framework/ui/pages/CorvaneCardView.h"

#include <numeric>

#include "engine/core/Clock.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/Button.h"
#include "framework/foundation/CorvaneDebug.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneCardView);

namespace {

constexpr int SampleCards = 3;
constexpr float TurnSeconds = 0.2f;
constexpr double IdleSeconds = 5;
constexpr float NeighbourAlpha = 0.7f, FarAlpha = 0.5f;

// The bounds are open, so with _current at 1.5 neither card 1 nor card 2 is at the top, and
// Refresh keeps the earlier _top.
bool IsTopPlace(float place) {
    return std::abs(place) < 0.5f;
}

/// Straight between its points, and level beyond them.
float Evaluate(const std::vector<Vec2>& curve, float x) {
    if (curve.empty()) return 0;
    // The first point to the right of x, which needs a rising list. With (0, 1) and (2, 0.5), x =
    // 1 lies halfway and gives 0.75. A point at x itself counts as before, so the two x values
    // below differ and can be divided by.
    const auto after = std::ranges::find_if(curve, [x](Vec2 point) { return point.x > x; });
    if (after == curve.begin()) return curve.front().y;
    if (after == curve.end()) return curve.back().y;
    const Vec2 before = *std::prev(after);
    return Lerp(before.y, after->y, InverseLerp(before.x, after->x, x));
}

// Undoes the offset, scale and inactive state that a card from the cache still has.
Node& ShowAtOrigin(Node& node) {
    node.SetLocalPosition(Vec2(0));
    node.SetScale(1);
    node.SetRotation(0);
    node.SetActive(true);
    return node;
}

}  // namespace

void CorvaneCardView::Bind(Binder& layout) {
    layout.Field("_template", _template);
    layout.OptionalField("_pageTemplate", _pageTemplate);
    layout.Value("offset", _offset);
    layout.Value("moveSpeed", _moveSpeed);
    layout.Value("loop", _loop);
    layout.Value("isScale", _isScale);
    layout.Value("reduceScale", _reduceScale);
    layout.Value("changeAlpha", _changeAlpha);
    layout.Value("autoChangeTop", _autoChangeTop);
    layout.Value("useCurve", _useCurve);
    layout.Value("scaleCurve", _scaleCurve);
    layout.Value("posCurve", _posCurve);
    layout.Event("topChanged", [this](const std::string&, Callback<> call) { onTopChanged.Add(this, call); });
}

void CorvaneCardView::OnCreate() {
    _template->SetActive(false);
}

void CorvaneCardView::OnEnable() {
    // A drag broken off by disabling would otherwise go on blocking taps and Update.
    _dragging = false;
    ResetAutoChangeTime();
}

void CorvaneCardView::Start() {
    ResetAutoChangeTime();
    for (int i = 0; i < SampleCards; ++i) Spawn(Format("Test-{0}", i));
}

// The cards.

Node& CorvaneCardView::Spawn(std::string name) {
    Node& root = _cache.empty() ? Layouts::Clone(*_template, GetNode()) : *_cache.back();
    if (!_cache.empty()) _cache.pop_back();
    root.SetName(std::move(name));
    root.SetParent(GetNode());

    Card card{ShowAtOrigin(root)};
    if (_pageTemplate) card.page = ShowAtOrigin(Layouts::Clone(*_pageTemplate, *_pageTemplate->Parent()));
    _cards.push_back(card);
    return root;
}

void CorvaneCardView::Remove(std::string_view name) {
    Node* const card = GetCardByName(name);
    if (!card) return;
    _cards.erase(_cards.begin() + IndexOf(card));
    Cache(*card);
    ResetAutoChangeTime();
    if (_top != card) return;
    // Refresh picks the card now nearest _current: when the last of 3 goes, without loop, 2 is
    // clamped to 1 and card 1 takes over. With no cards left it returns, and _top stays null.
    _top = nullptr;
    Refresh();
}

void CorvaneCardView::ClearToCache() {
    for (const Card& card : std::exchange(_cards, {})) Cache(*card.root);
    _top = nullptr;
}

void CorvaneCardView::Cache(Node& card) {
    card.SetActive(false);
    card.SetParent(*GetNode().Parent());
    _cache.emplace_back(card);
}

void CorvaneCardView::Clear() {
    for (const Card& card : std::exchange(_cards, {})) {
        card.root->Destroy();
        if (card.page) card.page->Destroy();
    }
    _top = nullptr;
    // With _top null MoveBack returns at once and could not lower _topIsAway, so Refresh would
    // stay off.
    _topIsAway = _dragging = false;
}

Node* CorvaneCardView::GetCardByName(std::string_view name) const {
    const auto found = std::ranges::find_if(_cards, [&](const Card& card) { return card.root->Name() == name; });
    return found == _cards.end() ? nullptr : found->root.Get();
}

Node* CorvaneCardView::SetCardName(int index, std::string name) {
    if (index < 0 || index >= Count()) return nullptr;
    _cards[index].root->SetName(std::move(name));
    return _cards[index].root.Get();
}

int CorvaneCardView::IndexOf(const Node* card) const {
    const auto found = std::ranges::find_if(_cards, [&](const Card& one) { return one.root == card; });
    return found == _cards.end() ? -1 : static_cast<int>(found - _cards.begin());
}

// Layout.

void CorvaneCardView::BringUp(std::string_view name) {
    const Node* const card = GetCardByName(name);
    if (!card) return;
    _current = IndexOf(card);
    Refresh();
}

void CorvaneCardView::Refresh(bool announce) {
    if (_topIsAway || _cards.empty()) return;
    // The order matters: PlaceOf needs a bounded _current, SetAlpha reads _top, and listeners are
    // told last, when the layout is done.
    BoundCurrent();
    int topIndex = -1;
    for (int i = 0; i < Count(); ++i) {
        PlaceCard(*_cards[i].root, PlaceOf(i));
        if (IsTopPlace(PlaceOf(i))) topIndex = i;
    }
    if (topIndex >= 0) _top = _cards[topIndex].root;
    StackCards();
    SetAlpha();
    if (announce && topIndex >= 0) onTopChanged.Emit(*_top, topIndex);
}

// Needs at least one card, or the bounds of std::clamp would be the wrong way round. In a loop
// _current may lie from -1 up to Count(): with 5 cards, -1 and 4 put the same card on top, as do 5
// and 0.
void CorvaneCardView::BoundCurrent() {
    const float last = Count() - 1;
    if (!_loop)
        _current = std::clamp(_current, 0.0f, last);
    else if (_current >= Count())
        _current = 0;
    else if (_current < -1)
        _current = last;
}

float CorvaneCardView::PlaceOf(int index) const {
    const float place = index - _current;
    // Cards beyond this reach change sides, which leaves a looping carousel deeper on one side than on the other.
    const int reach = Count() / 2 - 1;
    // With 5 cards and _current at 0 the reach is 1, so cards 1 to 4 get the places 1, -3, -2 and
    // -1.
    if (!_loop || std::abs(place) <= reach) return place;
    return place < 0 ? place + Count() : place - Count();
}

void CorvaneCardView::PlaceCard(Node& card, float place) const {
    const float distance = std::abs(place);
    if (_isScale) card.SetScale(_useCurve ? Evaluate(_scaleCurve, distance) : Clamp01(1 - distance * _reduceScale));
    card.SetPosition(_offset * (_useCurve ? glm::sign(place) * Evaluate(_posCurve, distance) : place));
    for (Button* button : card.FindAllInChildren<Button>())
        if (button->Interactable()) button->SetEnabled(IsTopPlace(place));
}

void CorvaneCardView::StackCards() const {
    std::vector<int> backToFront(_cards.size());
    std::iota(backToFront.begin(), backToFront.end(), 0);
    // Farthest first, as each card then goes in front of those before it. The stable sort keeps
    // cards at equal distance in list order: with _current at 1 of 3 cards the order is 0, 2, 1.
    std::ranges::stable_sort(backToFront, std::greater(), [this](int index) { return std::abs(PlaceOf(index)); });
    for (const int index : backToFront) _cards[index].root->SetAsLastSibling();
}

void CorvaneCardView::SetAlpha() const {
    if (!_changeAlpha) return;
    const int top = std::max(IndexOf(_top.Get()), 0);
    for (int i = 0; i < Count(); ++i)
        _cards[i].root->SetAlpha(i == top ? 1 : std::abs(i - top) == 1 ? NeighbourAlpha : FarAlpha);
}

Tween CorvaneCardView::TurnTo(float index, void (CorvaneCardView::*layOut)()) {
    const auto show = [this, layOut](float current) {
        _current = current;
        (this->*layOut)();
    };
    return Tweens::Value(_current, index, TurnSeconds, {this, show});
}

// Flying.

void CorvaneCardView::Move(Vec2 to, float scale, float seconds) {
    if (!_top) return;
    ShowOthers(false);
    _topIsAway = true;
    FlyTop(to, scale, seconds);
}

void CorvaneCardView::MoveBack(float seconds) {
    if (!_top) return;
    const auto arrive = [this] {
        ShowOthers(true);
        // The flag falls before Refresh, which would return otherwise.
        _topIsAway = false;
        Refresh();
    };
    FlyTop(Vec2(0), 1, seconds).OnComplete({this, arrive});
}

Tween CorvaneCardView::FlyTop(Vec2 to, float scale, float seconds) const {
    Tweens::MoveWorld(*_top, to, seconds).SetEase(Ease::Linear);
    // Both tweens take equally long, so the one returned can stand for the whole flight.
    return Tweens::Scale(*_top, scale, seconds).SetEase(Ease::Linear);
}

void CorvaneCardView::ShowOthers(bool shown) const {
    for (const Card& card : _cards)
        if (card.root != _top) card.root->SetActive(shown);
    if (_pageTemplate) _pageTemplate->Parent()->SetActive(shown);
}

// The pointer.

void CorvaneCardView::OnBeginDrag(const PointerEvent& event) {
    _startVector2 = event.position;
    CorvaneDebug::Log(Format("mStartVector2({0:F2}, {1:F2})", event.position.x, event.position.y));
}

void CorvaneCardView::OnDrag(const PointerEvent& event) {
    if (_topIsAway) return;
    _dragging = true;
    ResetAutoChangeTime();
    // A drag to the right brings earlier cards: 50 units at a speed of 0.01 take half a card off
    // _current.
    _current -= _moveSpeed * event.delta.x;
    Refresh();
}

void CorvaneCardView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    if (_topIsAway) return;
    if (const float nearest = Round(_current); nearest != _current) TurnTo(nearest, &CorvaneCardView::HandRefresh);
    ResetAutoChangeTime();
}

void CorvaneCardView::OnPointerClick(const PointerEvent& event) {
    if (_dragging || !event.target || event.target == _top) return;
    const auto tapped =
        std::ranges::find_if(_cards, [&](const Card& card) { return event.target->IsInside(*card.root); });
    if (tapped == _cards.end()) return;
    // Turning from card 0 to 3 passes 1 and 2, so the frames are laid out quietly and onTopChanged
    // is emitted on arrival.
    TurnTo(tapped - _cards.begin(), &CorvaneCardView::RefreshQuietly).OnComplete({this, [this] { Refresh(); }});
    ResetAutoChangeTime();
}

// Turning by itself.

void CorvaneCardView::ResetAutoChangeTime() {
    _lastAutoChangeTime = Clock::RealTime();
}

void CorvaneCardView::Update() {
    if (_dragging || !_autoChangeTop || !_top || Clock::RealTime() - _lastAutoChangeTime <= IdleSeconds) return;
    // Counts from 1, by the name or else by the index. With 3 cards, at 3 and heading right, the
    // direction flips and the target is index 3 - 1 - 1 = 1.
    const int number = std::clamp(TryParse<int>(_top->Name()).value_or(IndexOf(_top.Get()) + 1), 1, Count());
    if (number == (_autoChangeDirRight ? Count() : 1)) _autoChangeDirRight = !_autoChangeDirRight;
    TurnTo(number - 1 + (_autoChangeDirRight ? 1 : -1), &CorvaneCardView::AutoRefresh);
    ResetAutoChangeTime();
}

}  // namespace keepsake
