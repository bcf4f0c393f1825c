/*
 * Turns the player's level and experience into the length of a bar, and places the marker at its
 * end. Refresh does this on request, from the CorvaneExpInfo rows of the current and the next
 * level. The figures are separate: a click shows them, and a second click, a press elsewhere or a
 * short timer hides them, all through HideFigures.
 */
#include "game/offers/track/LevelGiftExpBar.h"

#include "engine/core/Format.h"
#include "engine/device/Input.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/rows/GiftRows.h"
#include "game/girls/level/ExpComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

/// Of the first level, from the top of the list.
constexpr float MarkerStart = -80;
constexpr double FiguresSeconds = 2;

}  // namespace

KEEPSAKE_SCRIPT(LevelGiftExpBar);

void LevelGiftExpBar::Bind(Binder& layout) {
    layout.Field("_imgExpBar", _imgExpBar);
    layout.Field("_imgExpBarBackground", _imgExpBarBackground);
    layout.Field("_expIndicator", _expIndicator);
    layout.Field("_btnExpBarTrigger", _btnExpBarTrigger);
    layout.Field("_expBarContainer", _expBarContainer);
    layout.Field("_txtExpProgress", _txtExpProgress);
    layout.Action("OnExpBarClick", &LevelGiftExpBar::OnExpBarClick);
}

void LevelGiftExpBar::Refresh(int topLevel) {
    const int level = GameEntry::Exp->CurLevel(), exp = GameEntry::Exp->CurExp();
    const auto* current = GameEntry::DataTable->FindRow<CorvaneExpInfo>(level);
    // Without a row for the current level, the bar keeps its last look.
    if (!current) return;
    const auto* next = GameEntry::DataTable->FindRow<CorvaneExpInfo>(level + 1);
    // Exp in a row is the total at which that level begins. At the last level there is no next
    // row, so the threshold is the level's own and progress is 0.
    const int threshold = (next ? next : current)->Exp;
    const int progress = next ? std::max(exp, current->Exp) - current->Exp : 0;
    // At least 1, so that the last level, or two rows with equal totals, does not divide by zero.
    const int span = std::max(threshold - current->Exp, 1);

    // At level 3 with 250 experience, between totals of 200 and 300, this is (2 + 0.5) * 150 =
    // 375, which puts the marker at -455.
    const float length = (static_cast<float>(level - 1) + static_cast<float>(progress) / span) * UnitsPerLevel;
    _imgExpBarBackground->SetWidth(static_cast<float>(topLevel - 1) * UnitsPerLevel);
    _imgExpBar->SetWidth(length);
    _expIndicator->SetPosition({_expIndicator->Position().x, MarkerStart - length});
    _txtExpProgress->SetText(Format("{0}/{1}", exp, threshold));
}

void LevelGiftExpBar::Update() {
    if (!_expBarContainer->ActiveSelf() || !Input::Happened(InputEvent::Kind::PointerDown)) return;
    const Vec2 press = Input::PointerWorld();
    // A press on the trigger is left to OnExpBarClick. Hiding here as well would make that click
    // open the figures again.
    if (!_btnExpBarTrigger->WorldRect().Contains(press) && !_expBarContainer->WorldRect().Contains(press))
        HideFigures();
}

void LevelGiftExpBar::OnExpBarClick() {
    if (_expBarContainer->ActiveSelf()) return HideFigures();
    _expBarContainer->SetActive(true);
    StartRoutine(HideFiguresLater());
}

Routine LevelGiftExpBar::HideFiguresLater() {
    co_await Seconds(FiguresSeconds);
    HideFigures();
}

void LevelGiftExpBar::HideFigures() {
    // Cancels a timer still running, which could otherwise close figures opened again later.
    StopAllRoutines();
    _expBarContainer->SetActive(false);
}

}  // namespace keepsake
