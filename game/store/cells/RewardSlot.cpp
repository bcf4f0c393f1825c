/*
 * Fills a row of slots from a product's parallel lists of reward types and counts, which need a
 * count for each type shown. Bind must have recorded each icon's box before ShowAll uses it.
 */
#include "game/store/cells/RewardSlot.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/shell/CommonTools.h"
#include "game/store/shop/ShopItemInfo.h"

namespace keepsake {

KEEPSAKE_SCRIPT(RewardSlot);

void RewardSlot::Bind(Binder& layout) {
    layout.Field("_icon", _icon);
    layout.Field("_txtCount", _txtCount);
    // Taken before ShowAll swaps the picture, so later icons are given the laid-out box and not
    // the last icon's size.
    layout.Finally([this] { _iconBox = _icon->GetNode().Size(); });
}

void RewardSlot::ShowAll(const std::vector<Ref<RewardSlot>>& slots, const ShopItemInfo& item,
                         const std::function<std::string(int)>& countText, IconFitByType fitOf) {
    for (size_t i = 0; i < slots.size(); ++i) {
        RewardSlot& slot = *slots[i];
        // With three slots and two rewards the third is hidden; rewards beyond the last slot are
        // not drawn.
        const bool isUsed = i < item.RewardType.size();
        slot.GetNode().SetActive(isUsed);
        if (!isUsed) continue;

        const auto type = static_cast<RewardType>(item.RewardType[i]);
        const int number = item.RewardNum.at(i);
        CommonTools::SetRewardIcon(slot._icon, type, number, fitOf ? fitOf(type) : IconFit{}, slot._iconBox);
        // A gift's text is made from 1 whatever its number, though SetRewardIcon still gets the
        // number itself.
        slot._txtCount->SetText(countText(type == RewardType::Gift ? 1 : number));
    }
}

}  // namespace keepsake
