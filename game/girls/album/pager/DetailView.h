#pragma once

#include <optional>

#include "game/girls/album/AlbumData.h"
#include "game/girls/album/pager/PageTurner.h"
#include "game/girls/list/HorizontalScrollList.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class AutoHideUI;
class Image;
class Label;
class TopContainer;

/// The pager: all that the player has earned with one girl, a picture to a page, to like, save and play. The controls
/// fade when they are left alone, and a tap brings them back. Open it with a `DetailData`.
class DetailView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

    /// The picture that the controls act on; null when there is none.
    AlbumData* Current();

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Localization() override;

    void RenderPage(ScrollListItem<AlbumData>& page, const AlbumData& slot, bool isFresh);
    /// The page is as large as the view, which grows with a taller window.
    void FitPage(ScrollListItem<AlbumData>& page) const;
    void SetData(const AlbumData& first);
    void OnArrived(int index);
    void RefreshView();
    void RefreshLike(bool isLike);
    void OnHideUIEvent();

    void OnReturnBtnClick() { Close(); }
    void OnLeftNextBtnClick() { _turner->Turn(-1); }
    void OnRightNextBtnClick() { _turner->Turn(1); }
    void OnLikeBtnClick();
    void OnDownLoadImgBtnClick();
    void OnDownLoadVideBtnClick();
    void PlayVideoBtnClick();

    Ref<ScrollView> _TKScroll;
    Ref<Node> _rectItemTK;
    Ref<AutoHideUI> _otherUI;
    Ref<TopContainer> _topContainer;
    Ref<Image> _imgLike;
    Ref<Label> _txtLike, _txtGirlName;
    Ref<Node> _objPicLock, _objVideoLock, _objVideoBtn, _objBottomTip;

    std::optional<HorizontalScrollList<AlbumData>> _TKListView;
    std::optional<PageTurner> _turner;
    std::optional<int> _currentIndex;
};

}  // namespace keepsake
