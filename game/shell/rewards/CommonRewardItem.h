#pragma once

#include <optional>

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"
#include "game/data/enums/EconomyEnums.h"

namespace keepsake {

class Image;
class Label;

/// One reward's icon and count. The piece of the same name is a ready cell of any size; a layout of your own binds
/// `_icon` and `_txtCount`, and `_txtSale` if it shows coupons. With `centreLoneIcon`, an icon that has no text moves
/// to the middle.
class CommonRewardItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// The count of a gift or a girl is its id, and that of a coupon the fraction it takes off. `GiftToGem` shows the
    /// gift turning into gems.
    void Init(RewardType type, double count);
    void Init(int type, double count) { Init(static_cast<RewardType>(type), count); }

private:
    void Show(RewardType type, double count);
    void FitIcon(bool hasNoText);
    void TurnIntoGems();

    Ref<Image> _icon;
    Ref<Label> _txtCount, _txtSale;
    Tween _turning;
    /// As the layout placed it.
    std::optional<float> _iconHeight;
    bool _centreLoneIcon = false;
};

}  // namespace keepsake
