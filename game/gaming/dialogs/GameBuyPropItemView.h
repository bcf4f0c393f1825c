#pragma once

#include "game/data/enums/EconomyEnums.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Image;
class Label;
class TopContainer;
struct AdRewardCompleteEventArgs;
struct CorvaneAdData;

/// Sells a bundle of the booster that has run out, for gold or for one or more videos. It opens with the
/// `PropItemType`, and stops the game's time while it is open.
class GameBuyPropItemView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnGoldBuyClick();
    void OnVideoBuyClick();
    void OnVideoWatched(const CorvaneAdData& ad);
    void OnAdRewardComplete(const AdRewardCompleteEventArgs& event);
    void ShowVideosLeft();

    Ref<TopContainer> _topContainer;
    Ref<Label> _txtName, _txtDesc, _txtPrice, _txtCount, _txtVideos;
    Ref<Image> _icon;
    PropItemType _itemType = PropItemType::Draw;
    int _itemCount = 0;
    int _itemPrice = 0;
    int _adsCount = 0;  // Videos still to watch.
};

}  // namespace keepsake
