#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Label;

/// A plainer cell of free currency than `CurrencyAdItem`, for any layout to place: the amount never rises, and it shows
/// no count of the day's claims.
///
/// In a layout: `isGem`, `txtGold`, and the action `OnClick`.
class ShopGoldFreeItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

private:
    void Start() override;
    void OnClick();
    void Claim();

    Ref<Label> _txtGold;
    bool _isGem = false;
};

}  // namespace keepsake
