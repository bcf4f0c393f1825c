/*
 * Keeps a list of order ids in the settings, oldest first. Both methods read the whole list
 * afresh, so nothing is cached between calls, and Remember adds at the end.
 */
#include "game/store/purchases/GrantedOrderIds.h"

#include <algorithm>
#include <vector>

#include "framework/foundation/CorvaneDebug.h"
#include "game/data/Constant.h"
#include "game/shell/GameEntry.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {
namespace {

bool Holds(const std::vector<std::string>& ids, std::string_view orderId) {
    return std::ranges::find(ids, orderId) != ids.end();
}

// A list that cannot be read counts as empty, so the next Remember replaces it with one that holds
// just the new id.
std::vector<std::string> ReadGranted() {
    try {
        return GameEntry::Setting->GetObject<std::vector<std::string>>(Constant::Setting::IAPGrantedOrderIds)
            .value_or(std::vector<std::string>());
    } catch (const JsonError& error) {
        CorvaneDebug::LogW0("The granted order ids are damaged and are ignored: {0}", error.what());
        return {};
    }
}

}  // namespace

bool GrantedOrderIds::Contains(std::string_view orderId) {
    return !orderId.empty() && Holds(ReadGranted(), orderId);
}

void GrantedOrderIds::Remember(const std::string& orderId) {
    if (orderId.empty()) return;
    std::vector<std::string> granted = ReadGranted();
    if (Holds(granted, orderId)) return;
    granted.push_back(orderId);
    // The oldest ids stand in front, so at 301 the first one goes and 300 stay.
    if (granted.size() > Bound) granted.erase(granted.begin(), granted.end() - Bound);
    GameEntry::Setting->SetObject(Constant::Setting::IAPGrantedOrderIds, granted);
}

}  // namespace keepsake
