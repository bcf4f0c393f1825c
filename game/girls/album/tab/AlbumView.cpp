/*
 * Drives two recycling lists from two sorted copies of the album data: the pages of videos, and
 * the grid of cells over them. The selected girl's id lives outside the form, so it survives a
 * close. A tap in the grid and a finished drag both change it by firing the same event, which
 * OnSelect handles. The data must be loaded and the girl chosen before the lists get their counts,
 * since the functions that make the items read both.
 */
#include "game/girls/album/tab/AlbumView.h"

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/RecyclingList.h"
#include "game/data/events/PictureEvents.h"
#include "game/data/events/ShellEvents.h"
#include "game/girls/album/AlbumComponent.h"
#include "game/girls/album/chapters/AlbumContentView.h"
#include "game/girls/album/tab/AlbumGridPanel.h"
#include "game/girls/album/tab/AlbumItem.h"
#include "game/girls/album/tab/AlbumListItem.h"
#include "game/girls/album/tab/AlbumPageDrag.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/home/HomeView.h"
#include "game/shell/main/MainView.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/shell/sound/VideoAudioControlUtility.h"
#include "game/shell/topbar/TopContainer.h"
#include "game/shell/widgets/CommonScrollRect.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(AlbumView);

namespace {

constexpr int DefaultGirlId = 1;
constexpr float SlideSeconds = 0.5f;
/// The grid shows this much of what lies above the selected cell.
constexpr float GridLead = 30;

/// 0 for none.
PerRun<int> selectedGirlId;

std::vector<AlbumItemData> Sorted(std::vector<AlbumItemData> girls) {
    // False sorts before true, so unlocked girls come first, then by category, then by route id.
    // Girls equal in all three keep the order in which they were delivered.
    std::ranges::stable_sort(girls, {}, [](const AlbumItemData& girl) {
        return std::tuple(!girl.IsUnLock, girl.Category, GameEntry::Girls->GetRouteGirlsID(girl.GirlId));
    });
    return girls;
}

std::optional<int> IndexOf(const std::vector<AlbumItemData>& girls, int girlId) {
    const auto found = std::ranges::find(girls, girlId, &AlbumItemData::GirlId);
    if (found == girls.end()) return std::nullopt;
    return static_cast<int>(found - girls.begin());
}

}  // namespace

void AlbumView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_list", _list);
    layout.Field("_listScroll", _listScroll);
    layout.Field("_grid", _grid);
    layout.Field("_gridPanel", _gridPanel);
    layout.Field("_topContainer", _topContainer);
    layout.Action("OnToggleChangeGridViewClick", &AlbumView::OnToggleChangeGridViewClick);
    layout.Action("OnEnterBtnClick", &AlbumView::OnEnterBtnClick);
    layout.Action("OnCloseBtnClick", &AlbumView::OnCloseBtnClick);
}

void AlbumView::OnInit(const std::any& userData) {
    VessikBaseUIForm::OnInit(userData);
    _listScroll->BeginDragStartAction = {this, &AlbumView::OnBeginDrag};
    _listScroll->EndDragStartAction = {this, &AlbumView::OnEndDrag};
    _listScroll->PointerClickAction = {this, &AlbumView::OnToggleChangeGridViewClick};
    _list->NearestChanged.Add(this, &AlbumView::RefreshAudio);
    _list->SnapFinished.Add(this, &AlbumView::RefreshAudio);
    _list->Init(0, {this, &AlbumView::MakePage});
    _grid->Init(0, {this, &AlbumView::MakeCell});
}

void AlbumView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    SoundExtension::PauseMusic();
    _topContainer->OnOpen();
    LoadEntries();
    ChooseGirl();
    _grid->SetCount(static_cast<int>(_albumItemGirdDatas.size()));
    // With no girls an endless list would ask GirlOfPage for an entry of an empty vector, so it
    // gets no pages at all.
    _list->SetCount(_albumItemListDatas.empty() ? 0 : RecyclingList::Endless);
    SetAlbumGridViewShowState(true, 0);

    // Subscribed on opening and dropped in OnClose, so a closed tab does not react to selections
    // or sound changes.
    GameEntry::Event->Subscribe(this, &AlbumView::OnSelect);
    GameEntry::Event->Subscribe<AlbumStateChangeEventArgs>(this, &AlbumView::RefreshAudio);
    GameEntry::Event->Subscribe<VideoAudioRefreshEventArgs>(this, &AlbumView::RefreshAudio);

    if (const auto cell = IndexOf(_albumItemGirdDatas, *selectedGirlId)) _grid->JumpTo(*cell, -GridLead);
    ScrollListTo(*selectedGirlId);
    RefreshAudio();
}

void AlbumView::OnClose(bool isShutdown, const std::any& userData) {
    GameEntry::Event->Unsubscribe(this, &AlbumView::OnSelect);
    GameEntry::Event->Unsubscribe<AlbumStateChangeEventArgs>(this, &AlbumView::RefreshAudio);
    GameEntry::Event->Unsubscribe<VideoAudioRefreshEventArgs>(this, &AlbumView::RefreshAudio);
    _topContainer->OnClose();
    _grid->SetCount(0);
    _list->SetCount(0);
    // The bottom buttons belong to the main view, so a tab closed while its grid is away has to
    // bring them back. At shutdown neither they nor the music are touched.
    if (!isShutdown) {
        SetAlbumGridViewShowState(true, 0);
        SoundExtension::ResumeCurrentMusic();
    }
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void AlbumView::Localization() {
    VessikBaseUIForm::Localization();
    // OnClose leaves the grid with no cells, and the next OnOpen loads fresh data anyway.
    if (_grid->Count() == 0) return;
    _albumItemGirdDatas = Sorted(GameEntry::Album->GetAlbumItemGirdData());  // They hold translated lines.
    _grid->RefreshShown();
}

void AlbumView::LoadEntries() {
    _albumItemGirdDatas = Sorted(GameEntry::Album->GetAlbumItemGirdData());
    _albumItemListDatas = Sorted(GameEntry::Album->GetAlbumItemListData());
}

void AlbumView::ChooseGirl() {
    // Reading the home screen's girl also resets it to 0. She therefore replaces the remembered
    // selection once, and later openings keep what was chosen here.
    if (const int shown = std::exchange(*HomeView::HomeShowGirlID, 0); shown > 0) *selectedGirlId = shown;
    if (*selectedGirlId == 0) *selectedGirlId = DefaultGirlId;
}

void AlbumView::MakeCell(int index) {
    _grid->NewItem<AlbumItem>().SetData(_albumItemGirdDatas.at(index), *selectedGirlId);
}

// A page comes in at the edge, and is heard only once it is in the middle.
void AlbumView::MakePage(int index) {
    auto& page = _list->NewItem<AlbumListItem>();
    page.SetMuted(true);
    page.SetData(GirlOfPage(index));
}

// Page numbers run on past the last girl and wrap round: with 5 girls, page 7 shows entry 2. The
// list must not be empty.
const AlbumItemData& AlbumView::GirlOfPage(int index) const {
    return _albumItemListDatas.at(Modulo(index, static_cast<int>(_albumItemListDatas.size())));
}

// A girl with no page, such as one still locked, leaves the list where it is.
void AlbumView::ScrollListTo(int girlId) {
    if (const auto page = IndexOf(_albumItemListDatas, girlId)) _list->JumpTo(*page);
}

// Pages are made muted, so this has to run after the list has been filled or moved for the middle
// one to be heard. Whether that one may sound is still for the utility to decide.
void AlbumView::RefreshAudio() {
    const int centre = _list->NearestIndex();
    for (const auto& [index, node] : _list->ShownItems())
        node->Get<AlbumListItem>().SetMuted(VideoAudioControlUtility::ShouldMuteIdleVideo(index != centre));
}

void AlbumView::SetAlbumGridViewShowState(bool isShow, float seconds) {
    _gridPanel->SetShown(isShow, seconds);
    MainView::SetBottomBtnShowState(isShow, seconds);
}

void AlbumView::OnBeginDrag() {
    _loopViewIndex = _list->NearestIndex();
}

void AlbumView::OnEndDrag() {
    // Read before the stop, as the judgement needs the speed at the moment of release.
    const float velocity = _listScroll->Velocity().y;
    _listScroll->StopMovement();
    // The page on which the drag began may have been scrolled out of the list. Its position cannot
    // be measured then, so no snap is made and nobody is selected.
    if (!_list->ShownItem(_loopViewIndex)) return _list->ClearSnap();

    const auto [step, isJump] = AlbumPageDrag::Judge(_list->CornerInViewport(_loopViewIndex).y, velocity);
    const int target = _loopViewIndex + step;
    // This return also skips the event below, so the selected girl stays as she was.
    if (isJump) return _list->JumpTo(target);
    _list->SnapTo(target);
    GameEntry::Event->Fire(AlbumSelectEventArgs{GirlOfPage(target).GirlId, AlbumSelectEventArgs::ByListDrag});
}

void AlbumView::OnSelect(const AlbumSelectEventArgs& selection) {
    // A drag has already snapped the list to its page. Jumping here as well would throw the list
    // back to the first round of girls, with 5 of them from page 12 to page 2.
    if (selection.SelectState == AlbumSelectEventArgs::ByGridTap) ScrollListTo(selection.GirlID);
    *selectedGirlId = selection.GirlID;
    RefreshAudio();
}

void AlbumView::OnToggleChangeGridViewClick() {
    SetAlbumGridViewShowState(!_gridPanel->IsShown(), SlideSeconds);
}

void AlbumView::OnEnterBtnClick() {
    if (const auto cell = IndexOf(_albumItemGirdDatas, *selectedGirlId))
        AlbumContentView::Enter(_albumItemGirdDatas.at(*cell));
}

void AlbumView::OnCloseBtnClick() {
    MainView::CloseTabForm(HomeTabType::Photo, *this);
}

}  // namespace keepsake
