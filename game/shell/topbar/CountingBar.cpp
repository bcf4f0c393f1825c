/*
 * Keeps the amount by which the number shown lags behind the real total. In manual mode a change
 * marked as manual adds to that amount, and each release takes some off and pops the text. The
 * derived bar picks the events and subtracts the amount in its text, so every change here ends in
 * a redraw.
 */
#include "game/shell/topbar/CountingBar.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/text/Label.h"
#include "game/shell/GameEntry.h"
#include "game/shell/main/MainView.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

constexpr float PopScale = 1.2f;
constexpr float PopSeconds = 0.05f;

}  // namespace

void CountingBar::Bind(Binder& layout) {
    layout.Value("manual", _enableManual);
    layout.Value("refreshWhenShown", _refreshWhenShown);
    layout.Field("_text", _text);
    layout.Field("_icon", _icon);
    layout.Action("OnAddBtnClick", &CountingBar::OnAddBtnClick);
}

void CountingBar::OnOpen() {
    // Drops earlier subscriptions, so that opening twice does not count each change twice.
    OnClose();
    _manualValue = 0;
    _text->GetNode().SetScale(1);
    Subscribe();
    if (_refreshWhenShown) Refresh();
}

void CountingBar::OnClose() {
    if (GameEntry::Event) GameEntry::Event->UnsubscribeAll(this);
}

void CountingBar::SetManualMode(bool enabled) {
    if (std::exchange(_enableManual, enabled) == enabled || enabled) return;
    _manualValue = 0;
    Refresh();
}

void CountingBar::OnAddBtnClick() {
    MainView::OpenTabView(HomeTabType::Shop);
}

void CountingBar::Refresh() {
    _text->SetText(Text());
}

void CountingBar::OnChanged(int offset, bool manualAdd) {
    if (manualAdd && _enableManual) _manualValue += offset;
    Refresh();
}

void CountingBar::Release(double amount) {
    if (!_enableManual) return;
    // Stops at zero: releasing 30 when 20 are held leaves 0, and the number never overshoots the
    // total.
    _manualValue = std::max(_manualValue - amount, 0.0);
    UpdateByScale();
}

void CountingBar::UpdateByScale() {
    Node& text = _text->GetNode();
    // A pop cut short would leave the text enlarged, so each starts again from scale 1.
    Tweens::Kill(text);
    text.SetScale(1);
    Tweens::Scale(text, PopScale, PopSeconds).SetLoops(2, LoopType::Yoyo).SetLink(GetNode(), keepsake::OnDisable::Kill);
    Refresh();
}

}  // namespace keepsake
