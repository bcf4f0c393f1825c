#pragma once

#include <memory>

#include "game/shell/forms/VessikBaseUIForm.h"
#include "game/store/shortage/CurrencyShortageData.h"

namespace keepsake {

class CurrencyAdItem;
class Image;
class Label;
class ShopItem;
struct CorvaneAdData;
struct CurrencyChangedEventArgs;
struct KeyDeal;

/// Says what the player is short of and offers ways to get it: products and free gold, or the missing keys. It is
/// opened with a `CurrencyShortageData`, and closes by itself as soon as there is enough.
class CurrencyShortageView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void Draw();
    void DrawCurrencyView();
    void DrawKeyView(const KeyDeal& deal);

    void OnOpenShopBtnClick();
    void OnBuyKeyBtnClick();
    void OnWatchAdGetKeyBtnClick();
    void OnKeyVideoWatched(const CorvaneAdData& video);
    void GrantVideoKey();
    void ShowKeys(RewardType key, int count);
    void OnCurrencyChanged(const CurrencyChangedEventArgs& change);

    Ref<Image> _imgTitleIcon, _imgKeySubIcon, _imgBuyKeyTypeIcon;
    Ref<Label> _txtWarn, _txtBuyKey, _txtBuyKeyTypetxt, _txtWatchAdGetKeyCount;
    Ref<ShopItem> _shopNewBieItem, _shopBundleItem, _gemShopItem;
    Ref<CurrencyAdItem> _goldAdItem;
    Ref<Node> _txtShopGet, _btnOpenShop, _keyOffer, _btnWatchAdGetKey, _btnBuyKey;
    /// Shared with the reward form's button, which is pressed after this form has closed or has gone on to other use.
    std::shared_ptr<CurrencyShortageData> _currencyShortageData;
};

}  // namespace keepsake
