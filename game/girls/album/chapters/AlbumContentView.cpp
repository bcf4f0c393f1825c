/*
 * Shows one girl's chapters in a recycling list, and trades places with the album tab. `OnOpen`
 * takes the girl from the open argument and fetches her chapters, from which `MakeCell` fills
 * cells by index. `_isOpenAlbum` decides whether closing leads back to the tab.
 */
#include "game/girls/album/chapters/AlbumContentView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/RecyclingList.h"
#include "framework/ui/Localized.h"
#include "game/girls/album/AlbumComponent.h"
#include "game/girls/album/chapters/AlbumContentItem.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"

namespace keepsake {

KEEPSAKE_SCRIPT(AlbumContentView);

void AlbumContentView::Enter(const AlbumItemData& girl) {
    UIExtension::OpenUIForm(UIFormId::AlbumContentView, girl);
    UIExtension::CloseUIForm(UIFormId::AlbumView);
}

void AlbumContentView::Leave() {
    auto* view = UIExtension::GetUIForm<AlbumContentView>(UIFormId::AlbumContentView);
    if (!view) return;
    // Cleared before `Close`, because `OnClose` reads it to decide whether to open the album tab.
    view->_isOpenAlbum = false;
    view->Close();
}

void AlbumContentView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_list", _list);
    layout.Field("_txtTitle", _txtTitle);
    layout.Action("OnCloseBtnClick", &AlbumContentView::OnCloseBtnClick);
}

void AlbumContentView::OnInit(const std::any& userData) {
    VessikBaseUIForm::OnInit(userData);
    _list->Init(0, {this, &AlbumContentView::MakeCell});
}

void AlbumContentView::OnOpen(const std::any& userData) {
    _albumItemData = UserDataOr<AlbumItemData>(userData);  // The base sets the title from it.
    VessikBaseUIForm::OnOpen(userData);
    // Set at each opening, as `Leave` may have cleared it on this same form.
    _isOpenAlbum = true;
    // The chapters must be in place before `SetCount`, since `MakeCell` reads them by index.
    _albumGradeDatas = GameEntry::Album->GetAlbumContentList(_albumItemData);
    _list->SetCount(static_cast<int>(_albumGradeDatas.size()));
}

void AlbumContentView::OnClose(bool isShutdown, const std::any& userData) {
    _list->SetCount(0);
    VessikBaseUIForm::OnClose(isShutdown, userData);
    if (_isOpenAlbum && !isShutdown) UIExtension::OpenUIForm(UIFormId::AlbumView);
}

void AlbumContentView::Localization() {
    VessikBaseUIForm::Localization();
    // Without a girl, `GirlId` is 0 and the title stays blank.
    _txtTitle->SetText(_albumItemData.GirlId > 0 ? Localized(_albumItemData.GirlName) : "");
    // The cells hold translated text of their own, so those on show are filled again.
    _list->RefreshShown();
}

void AlbumContentView::MakeCell(int index) {
    _list->NewItem<AlbumContentItem>().SetData(_albumGradeDatas.at(index));
}

}  // namespace keepsake
