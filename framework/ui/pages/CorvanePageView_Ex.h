#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace keepsake {

class ScrollView;

/// Makes the node's `ScrollView` rest on whole pages. Its content has a child for each page, side by side. Call `Init`
/// when the content is filled, and again after the view was hidden.
///
/// In a layout: `axis="x"`, `smooting`, `sensitivity`, `childCount`.
class CorvanePageView_Ex final : public Behaviour, public DragHandler {
public:
    Callback<int> OnPageChanged;
    /// The glide to a page takes 1 / `smooting` seconds.
    float smooting = 4;
    /// By how many times its own length a drag is carried on before the nearest page is chosen.
    float sensitivity = 0;
    /// A release can reach only this many pages.
    int mChildCount = 0;

    void Bind(Binder& layout) override;

    void Init();
    int GetPageCount() const { return static_cast<int>(_posList.size()); }
    /// Jumps there at once.
    void pageTo(int index);
    /// Reports that page as the current one; nothing moves.
    void SetPageIndex(int index);

    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Update() override;

protected:
    void OnDisable() override { _init = _isDrag = false; }

private:
    int NearestPage(float position) const;

    Ref<ScrollView> _rect;
    /// The normalized scroll position of each page.
    std::vector<float> _posList;
    int _currentPageIndex = -1;
    float _startDragHorizontal = 0, _targetHorizontal = 0;
    float _glideSeconds = 0;
    bool _init = false, _isDrag = false, _stopMove = true;
};

}  // namespace keepsake
