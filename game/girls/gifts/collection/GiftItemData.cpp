/*
 * Builds the sorted cell list of the collection from the gift component's records, as a fresh copy
 * on each call.
 */
#include "game/girls/gifts/collection/GiftItemData.h"

#include <algorithm>
#include <tuple>

#include "game/girls/gifts/GiftComponent.h"

namespace keepsake {

std::vector<GiftItemData> GiftItemData::ListOf(const GiftComponent& gifts) {
    std::vector<GiftItemData> cells;
    for (const auto& [id, gift] : gifts.GiftDataDic()) {
        if (gift.Type == GiftUnlockType{}) continue;
        cells.push_back({id, gift.Type, gift.Quality, gift.IsUnlock, gifts.GetGiftValue(id), gifts.GetGiftGrade(id)});
    }
    // False sorts before true, hence the negation: an unlocked gift of quality 5 comes before a
    // locked one of quality 1.
    std::ranges::sort(cells, {},
                      [](const GiftItemData& cell) { return std::tuple(!cell.IsUnlock, cell.Quality, cell.Id); });
    return cells;
}

}  // namespace keepsake
