/*
 * Gives the result dialogs one wallet and two exits that wait for its gold. `AfterGold` wraps an
 * action so that `ResultWallet` flies the held-back coins in before running it, and opening and
 * closing are passed on to the wallet too.
 */
#include "game/gaming/results/ResultView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/results/ResultWallet.h"
#include "game/shell/GameEntry.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

void ResultView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Action("OnMenuClick", AfterGold(ExitToHome));
    layout.Action("OnUpgradeClick", AfterGold(ExitToGifts));
}

void ResultView::ExitToHome() {
    GameEntry::Gaming->ExitGame(HomeTabType::Home, true);
}

void ResultView::ExitToGifts() {
    GameEntry::Gaming->ExitGame(HomeTabType::Gift, true);
}

void ResultView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    // Resets the wallet, so a derived `OnOpen` must call this one before it grants gold.
    Wallet().OnOpen();
    GameEntry::Setting->Save();  // At the frame's end, so the stages won reach the disk together with their rewards.
}

void ResultView::OnClose(bool isShutdown, const std::any& userData) {
    if (!isShutdown) Wallet().OnClose();
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

ResultWallet& ResultView::Wallet() const {
    return GetNode().Get<ResultWallet>();
}

Callback<> ResultView::AfterGold(Callback<> action) {
    // The wallet is looked up on the click, not when `Bind` builds the handler. A click while
    // coins are flying is dropped, not queued.
    return {this, [this, action] { Wallet().CollectThen(action); }};
}

}  // namespace keepsake
