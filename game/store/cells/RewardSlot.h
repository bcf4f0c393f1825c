#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Image;
class Label;
struct ShopItemInfo;

/// The icon and count of one of a product's rewards.
class RewardSlot final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Fills the slots with the product's rewards, in order, and hides those left over. A gift counts as one.
    static void ShowAll(const std::vector<Ref<RewardSlot>>& slots, const ShopItemInfo& item,
                        const std::function<std::string(int count)>& countText);

private:
    Ref<Image> _icon;
    Ref<Label> _txtCount;
};

}  // namespace keepsake
