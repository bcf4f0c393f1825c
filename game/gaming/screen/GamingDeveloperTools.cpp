/*
 * Gives developers ways to skip through a match: double taps on unseen areas, a button that
 * completes a stage, and a looping timer that combines tiles until the table is empty. The work
 * itself is done by the match component; what is kept here is which picture comes next, whether
 * the button may fire, and the running timer.
 */
#include "game/gaming/screen/GamingDeveloperTools.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/match/MatchScreen.h"
#include "game/shell/GameEntry.h"
#include "game/shell/widgets/EventTriggerListener.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GamingDeveloperTools);

namespace {

constexpr float AutoCombineSeconds = 0.8f;

}  // namespace

void GamingDeveloperTools::Bind(Binder& layout) {
    Behaviour::Bind(layout);
    layout.Field("GMClickImgs", _gmClickImgs);
    layout.Action("OnGmBtnClick", &GamingDeveloperTools::OnGmBtnClick);
    layout.Action("OnGmAutoPlayClick", &GamingDeveloperTools::OnGmAutoPlayClick);
    layout.Action("SkipGMGame", &GamingDeveloperTools::SkipGMGame);
}

void GamingDeveloperTools::InitGame() {
    // Set both ways, so that areas shown by an earlier attempt disappear once the switch is off.
    for (const auto& area : _gmClickImgs) area->SetActive(*IsOpenSkipGame);
    if (!*IsOpenSkipGame) return;

    _nextPicture = 0;
    const auto doubleTap = [this](size_t area) -> auto& {
        return EventTriggerListener::Get(*_gmClickImgs.at(area)).onDoubleClick;
    };
    doubleTap(0).Add(this, &GamingDeveloperTools::ShowNextPicture);
    doubleTap(1).Add(GameEntry::Gaming.Get(), &GamingComponent::GMHideAllTile);
    doubleTap(2).Add(GameEntry::Gaming.Get(), &GamingComponent::GMCompleteLevel);
}

void GamingDeveloperTools::ShowNextPicture() {
    const std::vector<int>& pictures = GameEntry::Gaming->PictureID();
    // The count wraps round: three pictures show as 0, 1, 2, 0. The test for an empty list also
    // keeps the remainder from dividing by zero.
    if (!pictures.empty()) GameEntry::Gaming->View()->LoadPic(pictures[_nextPicture++ % pictures.size()]);
}

void GamingDeveloperTools::OnGmBtnClick() {
    // The flag drops before the stage is completed, so a second press does nothing until
    // EnableGmBtn.
    if (std::exchange(_isGmBtnEnable, false)) GameEntry::Gaming->GMCompleteLevel();
}

void GamingDeveloperTools::OnGmAutoPlayClick() {
    // A held timer means that auto play is running, so the same button turns it off.
    if (_autoCombine) return StopAutoCombine();
    _autoCombine =
        CorvaneTimer::Register(AutoCombineSeconds, {this, &GamingDeveloperTools::AutoCombine}, {}, /*isLooped=*/true);
}

void GamingDeveloperTools::SkipGMGame() {
    if (GameEntry::Level->IsGM()) GameEntry::Gaming->SkipGMGame();
}

void GamingDeveloperTools::AutoCombine() {
    GameEntry::Gaming->GMCombine();
    // Looked at after the combine, so the timer ends on the very tick that clears the table.
    if (GameEntry::Gaming->Board()->GetTableTile().empty()) StopAutoCombine();
}

void GamingDeveloperTools::StopAutoCombine() {
    CorvaneTimer::Cancel(std::exchange(_autoCombine, nullptr));
}

}  // namespace keepsake
