#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class ResultWallet;

/// What the victory and fail dialogs share: a wallet, and two ways out that wait for its coins.
///
/// In a layout: the script `ResultWallet` beside it; the actions `OnMenuClick` and `OnUpgradeClick`.
class ResultView : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;
    void OnResponseEscKey() override { AfterGold(ExitToHome)(); }

protected:
    static void ExitToHome();
    static void ExitToGifts();

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    ResultWallet& Wallet() const;
    /// A button's handler that lets the gold fly in first.
    Callback<> AfterGold(Callback<> action);
};

}  // namespace keepsake
