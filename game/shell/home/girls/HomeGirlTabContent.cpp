/*
 * Lists the girls in a panel that slides between its hidden height and 0, and passes taps on
 * through signals. OnOpen fills the list before it sets the texts, because Localization prints the
 * count that FillList took. OpenTab and CloseTab share BeginSlide, which stores the state, fires
 * the event and replaces the running tween. The open flag belongs to no single panel, so a newly
 * made one can take up the state of the last.
 */
#include "game/shell/home/girls/HomeGirlTabContent.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Format.h"
#include "engine/core/PerRun.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"
#include "game/data/events/ShellEvents.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/home/girls/HomeGirlTabItem.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

constexpr float HiddenY = 610;
constexpr float SlideSeconds = 0.5f;

PerRun<bool> isOpen;

/// The ready girls by the power they ask for, then the others by the level they wait for.
auto HomeGirlTabSort(const HomeGirlData& girl) {
    const GirlsComponent& girls = *GameEntry::Girls;
    const int hurdle = girl.IsReady ? girls.GetGirlCurGradeAvgvalue(girl.GirlId) : girl.NextGradeUnLockLevel;
    // False sorts before true, so a ready girl with power 300, (false, 300), comes before one who
    // waits for level 4, (true, 4). The route id settles ties.
    return std::tuple(!girl.IsReady, hurdle, girls.GetRouteGirlsID(girl.GirlId));
}

}  // namespace

KEEPSAKE_SCRIPT(HomeGirlTabContent);

bool HomeGirlTabContent::IsOpenTanb() {
    return *isOpen;
}

void HomeGirlTabContent::Bind(Binder& layout) {
    layout.Field("_itemTemplate", _itemTemplate);
    layout.Field("_itemParent", _itemParent);
    layout.Field("_objOpenButton", _objOpenButton);
    layout.Field("_objTab", _objTab);
    layout.Field("_txtReadyCount", _txtReady);
    layout.Action("OnTabOpenButtonClick", &HomeGirlTabContent::OnTabOpenButtonClick);
    layout.Action("OnTabCloseButtonClick", &HomeGirlTabContent::CloseTab);
}

void HomeGirlTabContent::OnOpen() {
    FillList();
    Localization();
    IsOpenTanb() ? OpenTab() : CloseTab();
    // Ends the slide at once, so the panel is in place when the screen opens instead of moving
    // there.
    _slide.Complete();
}

void HomeGirlTabContent::FillList() {
    std::vector<HomeGirlData> girls;
    for (const auto& [girlId, girl] : GameEntry::Girls->GirlsDataDic()) girls.push_back(HomeGirlData::Of(girlId));
    std::ranges::stable_sort(girls, {}, HomeGirlTabSort);
    _readyCount = static_cast<int>(std::ranges::count_if(girls, &HomeGirlData::IsReady));

    // Rows are kept from one filling to the next and cloned only when they run short: with 8 rows
    // and 10 girls, two are added. Each girl's row is then given its data anew.
    while (_homeGirlTabItems.size() < girls.size())
        _homeGirlTabItems.emplace_back(Layouts::Clone(*_itemTemplate, *_itemParent));
    for (size_t place = 0; place < girls.size(); ++place)
        _homeGirlTabItems[place]->SetData(girls[place], {this, [this](int girlId) { GirlChosen.Emit(girlId); }});
}

void HomeGirlTabContent::OpenTab() {
    BeginSlide(true);
    // Back to the hidden height, even if a closing slide was cut short halfway.
    _objTab->SetPosition({0, HiddenY});
    _objTab->SetActive(true);
}

void HomeGirlTabContent::CloseTab() {
    BeginSlide(false);
    // Attached after BeginSlide, since only then does _slide hold the closing tween. Hiding the
    // panel earlier would make it vanish before it has moved.
    _slide.OnComplete({this, [this] { _objTab->SetActive(false); }});
}

void HomeGirlTabContent::BeginSlide(bool open) {
    *isOpen = open;
    // IsShow is the reverse of `open`: it is false when the panel opens, so listeners must not
    // read it as the panel's own state.
    GameEntry::Event->Fire(HomeTabStateChangedEventArgs{.IsShow = !open});
    _objOpenButton->SetActive(!open);
    // The old tween has to go first, or two would move the same node.
    _slide.Kill();
    _slide = Tweens::MoveY(*_objTab, open ? 0 : HiddenY, SlideSeconds);
}

void HomeGirlTabContent::RefreshNewTip() {
    for (const Ref<HomeGirlTabItem>& item : _homeGirlTabItems) item->RefreshNewTip();
}

void HomeGirlTabContent::Localization() {
    for (const Ref<HomeGirlTabItem>& item : _homeGirlTabItems) item->UpdateText();
    _txtReady->SetText(Format("{0} {1}", _readyCount, Localized("UI/Ready")));
}

void HomeGirlTabContent::OnTabOpenButtonClick() {
    OpenTab();
    // Only a tap on the button emits this; OnOpen restores an open panel through OpenTab and stays
    // silent here.
    OpenButtonClicked.Emit();
}

}  // namespace keepsake
