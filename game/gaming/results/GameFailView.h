#pragma once

#include "game/gaming/results/ResultView.h"

namespace keepsake {

class Button;
class Label;
struct CorvaneAdData;

/// The result of an attempt that reached no new stage, or ran out of space. It pays the consolation gold of its
/// `GameFailViewData`, and a few times a day offers to multiply that for a video.
class GameFailView final : public ResultView {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;

    void ShowMultiplyOffer();
    void OnMultiplyClick();
    void OnVideoWatched(const CorvaneAdData& ad);
    void OnTicketSpent();
    void MultiplyGold();

    Ref<Label> _txtGold, _txtExp, _txtMultiplied, _txtReason, _txtDailyCount;
    Ref<Node> _btnRestart, _btnUpgrade, _multiplyOffer;
    Ref<Button> _btnMultiply;
    int _addGold = 0;
};

}  // namespace keepsake
