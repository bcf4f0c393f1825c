/*
 * Snaps a scroll view to whole pages. `Init` measures the content and lists a normalized position
 * for each page; a release picks its target from that list, and `Update` glides there frame by
 * frame unless a new drag holds it back.
 */
#include "framework/ui/pages/CorvanePageView_Ex.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvanePageView_Ex);

void CorvanePageView_Ex::Bind(Binder& layout) {
    layout.Value("smooting", smooting);
    layout.Value("sensitivity", sensitivity);
    layout.Value("childCount", mChildCount);
}

void CorvanePageView_Ex::Init() {
    _rect = GetNode().Get<ScrollView>();
    _rect->SetTakesWheel(false);  // It would stop between two pages.
    Node& content = _rect->Content();
    LayoutGroup::RebuildAll(content);

    // The rebuild above must come first, since the content's width is read here. Four pages of 100
    // in a view of 100 leave a range of 300 and give 0, 1/3, 2/3 and 1.
    const float width = GetNode().Size().x, range = content.Size().x - width;
    _posList = {0};
    for (int page = 1; page < content.ChildCount() - 1; ++page)
        _posList.push_back(range > 0 ? width * page / range : 0);
    _posList.push_back(1);
    Log::Info(ToString(_posList.size()));
    _init = true;
}

void CorvanePageView_Ex::pageTo(int index) {
    if (index < 0 || index >= GetPageCount()) return Log::Warning("Page does not exist");
    // Moving the target too keeps a glide still running from pulling the view back.
    _targetHorizontal = _posList[index];
    _rect->SetHorizontalPosition(_targetHorizontal);
    SetPageIndex(index);
}

void CorvanePageView_Ex::SetPageIndex(int index) {
    if (std::exchange(_currentPageIndex, index) != index) OnPageChanged(index);
}

bool CorvanePageView_Ex::WantsDrag(Vec2 direction) const {
    return _rect && _rect->WantsDrag(direction);
}

void CorvanePageView_Ex::OnBeginDrag(const PointerEvent&) {
    if (!_rect) return;
    _isDrag = true;
    _startDragHorizontal = _rect->NormalizedPosition().x;
}

void CorvanePageView_Ex::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(_isDrag, false)) return;
    _glideSeconds = 0;
    _stopMove = false;

    const float position = _rect->NormalizedPosition().x;
    // With four pages and a sensitivity of 0.5, a drag from 0 to 0.12 counts as 0.18, which is
    // nearer to 1/3 than to 0, so page 1 is chosen.
    const int page = NearestPage(Clamp01(position + (position - _startDragHorizontal) * sensitivity));
    // The old target stays, so the view glides back to it.
    if (page >= mChildCount) return Log::Warning(Format("Page {0} is not among the first {1}", page, mChildCount));
    _targetHorizontal = _posList[page];
    SetPageIndex(page);
}

int CorvanePageView_Ex::NearestPage(float position) const {
    const auto nearest = std::ranges::min_element(_posList, {}, [&](float page) { return std::abs(page - position); });
    return static_cast<int>(nearest - _posList.begin());
}

void CorvanePageView_Ex::Update() {
    if (!_init || _isDrag || _stopMove) return;
    _glideSeconds += Clock::Delta();
    const float progress = _glideSeconds * smooting;
    // Each step starts from the present position with a growing share, so the glide is not linear.
    _rect->SetHorizontalPosition(Lerp(_rect->NormalizedPosition().x, _targetHorizontal, progress));
    _stopMove = progress >= 1;
}

}  // namespace keepsake
