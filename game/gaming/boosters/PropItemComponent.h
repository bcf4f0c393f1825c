#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "game/data/enums/EconomyEnums.h"
#include "runtime/core/Component.h"

namespace keepsake {

/// What the player has of one booster.
struct PropItemData {
    PropItemType itemType{};
    std::string name;
    bool isUnlock = false;
    int itemCount = 0;
    bool isInfint = false;  // Free without limit for this attempt. Never stored.
};

/// The player's boosters: it keeps, sells and spends them. It queues `PropItemCountChangeEventArgs` for every change of
/// a count, and `PropItemActiveEventArgs` whenever a booster may have become usable or unusable.
class PropItemComponent : public Component {
public:
    /// At once: a booster was unlocked, or is no longer unlimited.
    Signal<const PropItemData&> onTermsChanged;

    void Init();

    const OrderedMap<PropItemType, PropItemData>& PropItemCountDic() const { return _propItemCountDic; }
    /// Throws for an unknown type.
    const PropItemData& GetPropItemData(PropItemType type) const;
    /// The name of a booster's icon, by its reward type; empty for other rewards.
    std::string GetPropItemPath(int rewardType) const;

    /// `getType` tells the analytics where they came from.
    void AddPropItemCount(PropItemType type, int count, int getType);
    bool ReducePropItemCount(PropItemType type, int count);
    /// Buys the booster's bundle, if there is gold enough.
    void TryBuyPropItemInGaming(PropItemType type);

    /// Whether it would do anything on the board, owned or not.
    bool CanUsePropItem(PropItemType type) const;
    void UsePropItem(PropItemType type, bool isInfinit, bool isFree);
    void CheckPropItemActive();

    /// After its tutorial: unlocks the booster, gives one, and makes it unlimited for this attempt.
    void SetPropGuide(PropItemType type);
    void ResetAllPropInfint();

private:
    void SetCount(PropItemData& data, int count);

    OrderedMap<PropItemType, PropItemData> _propItemCountDic;
};

}  // namespace keepsake
