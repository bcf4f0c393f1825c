#pragma once

#include <memory>

#include "game/offers/pushed/LimitPackData.h"
#include "game/offers/pushed/LimitPackRewardItem.h"

namespace keepsake {

/// The card of one pushed pack. In a layout: `packType`, the packs that it is the template of.
class LimitPackItem : public Behaviour {
public:
    void Bind(Binder& layout) override;

    LimitPackType PackType() const { return _packType; }
    void Init(std::shared_ptr<const LimitPackData> pack);
    void RefreshTime();
    bool IsOnSale() const;

protected:
    /// A variant shows its art here, after calling the base.
    virtual void RefreshView();
    const LimitPackData& Pack() const { return *_pack; }

private:
    void FitRewardRow();
    void OnClickBuy();

    Ref<Label> _txtDiscount, _txtPrice, _txtTime;
    Ref<Node> _rewardRow;
    std::vector<Ref<LimitPackRewardItem>> _rewardItems;
    LimitPackType _packType{};
    std::shared_ptr<const LimitPackData> _pack;
};

/// With a large picture of the pack's gift, `_imgGift`.
class GiftLimitPackItem : public LimitPackItem {
public:
    void Bind(Binder& layout) override;

private:
    void RefreshView() override;

    Ref<Image> _imgGift;
};

/// With the cover of the girl's story, `_imgCover`, and her head, `_imgHead`.
class GirlLimitPackItem final : public LimitPackItem {
public:
    void Bind(Binder& layout) override;

private:
    void RefreshView() override;

    Ref<Image> _imgCover, _imgHead;
};

/// Arranges the `_propItems` of the boosters that the pack holds round their parent's centre, and deals those boosters'
/// pictures to the `_propIcons`.
class PropLimitPack final : public LimitPackItem {
public:
    void Bind(Binder& layout) override;

private:
    void RefreshView() override;

    std::vector<Ref<LimitPackRewardItem>> _propItems;
    std::vector<Ref<Image>> _propIcons;
};

}  // namespace keepsake
