#pragma once

#include "game/shell/forms/GameUIForm.h"

namespace keepsake {

class CountingBar;
class Label;
class LevelGiftExpBar;
class RecyclingList;

/// The level reward track: a row for every player level, beside the experience bar and under the buttons that buy the
/// two paid tiers. It opens at the lowest level that has something to claim.
class LevelGiftView final : public GameUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void MakeRow(int index);
    void RefreshAll();
    void RefreshExpBar();
    void ScrollToLevel(int level);
    int TargetLevel() const;

    Ref<RecyclingList> _list;
    Ref<LevelGiftExpBar> _expBar;
    Ref<CountingBar> _goldCurrencyBar, _moneyBar;
    Ref<Label> _txtPurchase1Price, _txtPurchase2Price;
    Ref<Node> _btnPurchase1, _btnPurchase2;
    /// Rising.
    std::vector<int> _levels;
};

}  // namespace keepsake
