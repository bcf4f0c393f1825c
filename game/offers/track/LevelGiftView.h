#pragma once

#include "engine/scene/Routine.h"
#include "game/shell/forms/GameUIForm.h"

namespace keepsake {

class CountingBar;
class Label;
class LevelGiftScrollManager;

/// The level reward track: a row for every player level, under the buttons that buy the two paid tiers. It opens at
/// the lowest level that has something to claim. Beside the rows runs the experience bar, which its button shows for a
/// moment.
class LevelGiftView final : public GameUIForm {
public:
    /// Of the bar, and so from one row to the next.
    static constexpr float UnitsPerLevel = 150;

    void Bind(Binder& layout) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void RefreshAll();
    void RefreshExpBar();
    int TargetLevel() const;
    Routine ScrollToTargetSoon();

    void OnExpBarClick();
    void ShowExpBar();
    void HideExpBar();
    void SetExpBarShown(bool shown);
    Routine HideExpBarLater();
    bool IsOnExpBar(Vec2 press) const;

    Ref<LevelGiftScrollManager> _scrollManager;
    Ref<Node> _imgExpBar, _imgExpBarBackground, _expIndicator, _btnExpBarTrigger, _expBarContainer;
    Ref<Label> _txtExpProgress;
    Ref<CountingBar> _goldCurrencyBar, _moneyBar;
    Ref<Label> _txtPurchase1Price, _txtPurchase2Price;
    Ref<Node> _btnPurchase1, _btnPurchase2;
    bool _isExpBarVisible = false;
    RoutineHandle _hideRoutine, _scrollRoutine;
    /// Rising.
    std::vector<int> _levels;
};

}  // namespace keepsake
