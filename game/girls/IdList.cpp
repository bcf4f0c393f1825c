/*
 * Reads comma-separated ids in their order, keeping duplicates and dropping unparsable pieces:
 * "3,x,7" gives 3 and 7.
 */
#include "game/girls/IdList.h"

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace keepsake {

std::vector<int> ReadIdList(std::string_view text) {
    std::vector<int> ids;
    for (const std::string& piece : Split(text, ','))
        if (const auto id = TryParse<int>(piece)) ids.push_back(*id);
    return ids;
}

}  // namespace keepsake
