#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "game/shell/IconFit.h"

namespace keepsake {

class Image;
class Label;
struct ShopItemInfo;

/// The icon and count of one of a product's rewards.
class RewardSlot final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Fills the slots with the product's rewards, in order, and hides those left over. A gift counts as one.
    /// Without `fitOf`, icons keep their boxes.
    static void ShowAll(const std::vector<Ref<RewardSlot>>& slots, const ShopItemInfo& item,
                        const std::function<std::string(int count)>& countText, IconFitByType fitOf = nullptr);

private:
    Ref<Image> _icon;
    Ref<Label> _txtCount;
    Vec2 _iconBox{0};
};

}  // namespace keepsake
