#pragma once

#include <vector>

#include "game/girls/album/AlbumData.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class AlbumGridPanel;
class CommonScrollRect;
class RecyclingList;
class TopContainer;
struct AlbumSelectEventArgs;

/// The album tab: an endless list of the unlocked girls' videos, and over it a grid of all the girls, which a tap on
/// the video slides away. The selected girl is kept for the next time, unless the home screen has shown one since. The
/// music waits while it is open.
class AlbumView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void Localization() override;

    void LoadEntries();
    void ChooseGirl();
    void MakeCell(int index);
    void MakePage(int index);
    const AlbumItemData& GirlOfPage(int index) const;
    void ScrollListTo(int girlId);
    void RefreshAudio();
    void SetAlbumGridViewShowState(bool isShow, float seconds);

    void OnBeginDrag();
    void OnEndDrag();
    void OnSelect(const AlbumSelectEventArgs& selection);
    void OnToggleChangeGridViewClick();
    void OnEnterBtnClick();
    void OnCloseBtnClick();

    Ref<RecyclingList> _list, _grid;
    Ref<CommonScrollRect> _listScroll;
    Ref<AlbumGridPanel> _gridPanel;
    Ref<TopContainer> _topContainer;

    std::vector<AlbumItemData> _albumItemGirdDatas, _albumItemListDatas;
    /// The page on which the drag began.
    int _loopViewIndex = 0;
};

}  // namespace keepsake
