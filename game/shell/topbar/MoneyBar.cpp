/*
 * Feeds changes of the gift value into the shared counting, and asks the gift component for the
 * whole total at each redraw instead of summing up the offsets.
 */
#include "game/shell/topbar/MoneyBar.h"

#include "engine/core/Format.h"
#include "engine/scene/Scripts.h"
#include "game/data/events/CurrencyEvents.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(MoneyBar);

void MoneyBar::Subscribe() {
    GameEntry::Event->Subscribe<MoneyPowerChangedEventArgs>(
        this, [this](const MoneyPowerChangedEventArgs& event) { OnChanged(event.Offset, event.ManualAdd); });
    GameEntry::Event->Subscribe<MoneyPowerManualChangeEventArgs>(
        this, [this](const MoneyPowerManualChangeEventArgs& event) { Release(event.Offset); });
}

std::string MoneyBar::Text() const {
    const int value = GameEntry::Gift->GetAllGiftValue();
    // With gifts worth 300 and 50 held back, this shows 250.
    return ToString(value - ManualValue(), "F0");
}

}  // namespace keepsake
