/*
 * Refreshes the countdown once on InitBtn and then each second from the routine that OnEnable
 * starts. Text and visibility come from the same reading of SecondsOnSale, so a purchase hides the
 * entry just as the window's end does.
 */
#include "game/offers/fail/FailLimitPackBtn.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/offers/common/Countdown.h"
#include "game/offers/fail/FailLimitPackComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

KEEPSAKE_SCRIPT(FailLimitPackBtn);

void FailLimitPackBtn::Bind(Binder& layout) {
    layout.Field("_txtTime", _txtTime);
}

void FailLimitPackBtn::InitBtn() {
    RefreshTime();
}

void FailLimitPackBtn::OnEnable() {
    StartRoutine(EverySecond({this, &FailLimitPackBtn::RefreshTime}));
}

void FailLimitPackBtn::RefreshTime() {
    const int seconds = GameEntry::FailLimitPack->SecondsOnSale();
    _txtTime->SetText(CountdownText(seconds));
    GetNode().SetActive(seconds > 0);
}

}  // namespace keepsake
