/*
 * Fills in and moves the sheet that asks whether to buy a product. Show builds the layout and sets
 * its texts, and Bind ties the two buttons to the base class's Accept and Decline. Slide places
 * the sheet by the time gone by, once at creation and then on every update.
 */
#include "desktop/sdk/PurchaseSheet.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"
#include "game/data/rows/StoreRows.h"

namespace keepsake {

namespace {

constexpr float SlideSeconds = 0.25f;

}  // namespace

KEEPSAKE_SCRIPT(PurchaseSheet);

SdkPanel& PurchaseSheet::Show(const CorvaneShopInfo& product) {
    auto& sheet = Present("PurchaseSheet").Get<PurchaseSheet>();
    sheet._txtName->SetText(Localized(product.ShopText.empty() ? "TestStore/Item" : product.ShopText));
    sheet._txtProductId->SetText(product.SKUID);
    sheet._txtPrice->SetText(product.LocalPrice);
    return sheet;
}

void PurchaseSheet::Bind(Binder& layout) {
    layout.Field("_dimmer", _dimmer);
    layout.Field("_sheet", _sheet);
    layout.Field("_txtName", _txtName);
    layout.Field("_txtProductId", _txtProductId);
    layout.Field("_txtPrice", _txtPrice);
    layout.Action("OnTestStoreBuy", &SdkPanel::Accept);
    layout.Action("OnTestStoreCancel", &SdkPanel::Decline);
}

void PurchaseSheet::Update() {
    _seconds += Clock::RealDelta();
    Slide();
}

void PurchaseSheet::Slide() {
    // Falls from 1 to 0 in a quarter of a second. Its square slows the sheet as it arrives: after
    // 0.125 seconds it is 0.5, so the dimmer has half its alpha and the sheet is a quarter of its
    // height below its place.
    const float left = std::max(0.0f, 1 - _seconds / SlideSeconds);
    _dimmer->SetAlpha(1 - left);
    _sheet->SetPosition({0, -_sheet->Size().y * left * left});
    // The second half of a double tap on the game's button must not buy.
    _sheet->SetTakesTaps(left == 0);
}

}  // namespace keepsake
