#pragma once

#include "desktop/sdk/SdkPanel.h"

namespace keepsake {

class Label;
struct CorvaneShopInfo;

/// The test store's question: this product at this price, Buy or Cancel. It slides up from the bottom.
class PurchaseSheet final : public SdkPanel {
public:
    static SdkPanel& Show(const CorvaneShopInfo& product);

    void Bind(Binder& layout) override;

private:
    void OnCreate() override { Slide(); }
    void Update() override;
    void Slide();

    Ref<Node> _dimmer, _sheet;
    Ref<Label> _txtName, _txtProductId, _txtPrice;
    float _seconds = 0;
};

}  // namespace keepsake
