/*
 * Fetches the chest cells from the layout and has each one draw itself again when the page is
 * reset.
 */
#include "game/store/prizes/ShopPrizeContainer.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/store/prizes/PrizeItem.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ShopPrizeContainer);

void ShopPrizeContainer::Bind(Binder& layout) {
    layout.Field("_prizeItems", _prizeItems);
}

void ShopPrizeContainer::ResetView() {
    for (const Ref<PrizeItem>& item : _prizeItems) item->Draw();
}

}  // namespace keepsake
