/*
 * Draws the small bank from the current level and stored gold, on a direct call to UpInfo and on
 * each home refresh event. It keeps no amounts of its own.
 */
#include "game/store/bank/ReserveGoldBtn.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/events/ShellEvents.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/store/bank/ReserveGoldCompent.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ReserveGoldBtn);

void ReserveGoldBtn::Bind(Binder& layout) {
    layout.Field("_icon", _icon);
    layout.Field("_fill", _fill);
    layout.Field("_txtCount", _txtCount);
    layout.Field("_txtFull", _txtFull);
    layout.Field("_redDot", _redDot);
}

void ReserveGoldBtn::OnCreate() {
    // The bank fires this after a claim or purchase has stored its new amounts, so the redraw
    // reads the final ones.
    GameEntry::Event->Subscribe<HomeRefreshEventArgs>(this, &ReserveGoldBtn::UpInfo);
}

void ReserveGoldBtn::UpInfo() {
    const ReserveGoldCompent& bank = *GameEntry::ReserveGold;
    const ReserveGoldInfo& info = bank.NowLevelInfo();
    const int stored = bank.GetReserveGoldNum();
    const bool isFull = bank.IsFull();
    // A full bank has its own picture: level 2 uses "qg_xiaotb2", and "qg_xiaotb2_1" once full.
    CommonTools::SetIcon(_icon, Format(isFull ? "qg_xiaotb{0}_1" : "qg_xiaotb{0}", info.Level), "Common");
    _fill->SetFillAmount(info.ShareOfCapacity(stored));
    _txtCount->SetText(Format("{0}/{1}", stored, info.SafeMax));
    // The count gives way to the full sign and the red dot.
    _txtCount->GetNode().SetActive(!isFull);
    _txtFull->SetActive(isFull);
    _redDot->SetActive(isFull);
}

}  // namespace keepsake
