#pragma once

#include <vector>

#include "game/girls/gifts/upgrade/GiftUpgradeOffer.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class GiftShowcase;
class GrayableText;
class HeartFlight;
class Image;
class Label;
class TopContainer;
struct GiftRefreshEventArgs;

/// Upgrades one gift, by a level or by several at once. Its argument is a `GiftUpgradeViewData`.
class GiftUpgradeView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnGiftRefresh(const GiftRefreshEventArgs& event);
    void OnClickUpgrade();
    void OnClickSuperUpgrade();
    /// Opens the shortage dialog when the gold is not there.
    bool Pay(int cost);
    void Celebrate(int gain, const Node& button);

    void RefreshView();
    void ShowProgress(const GiftvalueData& table);
    void ShowStep();
    void ShowSuperUpgrade();

    Ref<TopContainer> _topContainer;
    Ref<GiftShowcase> _showcase;
    Ref<HeartFlight> _hearts;
    Ref<Node> _panel, _costIcon, _btnSuperUpgrade;
    Ref<Button> _btnUpgrade;
    Ref<Image> _progressFill;
    Ref<Label> _txtName, _txtProgress, _txtCurValue, _txtNextValue, _txtPower, _txtCost, _txtSuperLevel, _txtSuperCost;
    /// What the next level would bring, grey when there is none.
    std::vector<Ref<GrayableText>> _grayableTexts;

    int _giftId = 0;
    /// The last one shown.
    int _grade = 0;
    GiftUpgradeOffer _offer;
};

}  // namespace keepsake
