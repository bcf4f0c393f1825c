/*
 * Takes both powers from the gift component at the moment of the call.
 */
#include "tools/autoplay/LevelRecord.h"

#include "game/girls/gifts/GiftComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

Power Power::Now() {
    return {GameEntry::Gift->GetAllGiftValue(), GameEntry::Gift->GetMoneyPowerValue()};
}

}  // namespace keepsake
