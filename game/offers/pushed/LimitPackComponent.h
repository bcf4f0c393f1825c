#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/offers/pushed/LimitPackData.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct IAPSuccessEventArgs;

/// Keeps the packs that the operations service pushes. A timed pack's hours start when it is first shown; a pack goes
/// when it is bought or runs out, which `LimitPackEvent` announces.
class LimitPackComponent final : public Component {
public:
    using Pack = std::shared_ptr<const LimitPackData>;

    void Init();

    /// A pack that cannot be read or is not valid is logged and dropped.
    void GetLimitPackPush(const std::string& taskId, const std::string& jsonStr);

    /// Those on offer.
    std::vector<Pack> LimitPackList() const;
    /// The same, after starting the hours of those that are new.
    std::vector<Pack> GetLimitPackListByViewOpen();

    /// Whether a pack on offer has been shown.
    bool IsShowLimitPackBtn() const;
    /// Whether one has not.
    bool CheckOpenLimitPackView() const;
    /// "01:02:03" to the earliest end; empty when no pack's time is running.
    std::string GetLimitPackCountDown() const;

    void BuyLimitPack(const Pack& pack);

    /// The first picture of the girl's current story, or -1.
    static int GetGirlPackPic(int girlId);

private:
    void LoadPacks();
    void SavePacks() const;
    void SortPack();
    void Receive(LimitPackData pack, const std::string& taskId);
    void CheckLimitPack();
    void OnIAPSuccess(const IAPSuccessEventArgs& purchase);
    std::shared_ptr<LimitPackData> FindPurchased(int payId) const;
    void GiveLimitPackReward(int payId);

    std::vector<std::shared_ptr<LimitPackData>> _limitPackList;
    /// Several packs may share a product, so this says which of them an order of this run is for.
    std::map<int, std::shared_ptr<LimitPackData>> _pendingPurchasePackDic;
};

}  // namespace keepsake
