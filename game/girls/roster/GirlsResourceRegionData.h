#pragma once

#include <string>
#include <vector>

namespace keepsake {

/// Which girl the player sees in each logical slot. The order is chosen at the first start, from the language and from
/// how the player came to the game; after that it only grows, as the tables gain girls.
class GirlsResourceRegionData {
public:
    /// Chooses the order or restores it. Throws `GirlsConfigError`, and changes nothing that is saved, when the saved
    /// order is damaged or no longer fits the tables.
    void Init();
    /// Tells analytics which row is in force, once for each player.
    void ReportConfigOnce() const;

    // An id without a route comes back as it is.
    int GetDisplayGirlsID(int routeGirlsID) const;
    int GetRouteGirlsID(int girlId) const;

    /// The row of the region table that is in force; 0 for the default order.
    int ConfigId() const { return _configId; }

private:
    void ChooseFirstOrder();
    void RestoreOrder();
    void AppendNewGirls();
    void Save() const;
    void LogStart(bool hasSavedOrder) const;
    void LogOutcome(bool hadSavedOrder) const;

    /// The logical girl `_routes[i]` is shown as `_order[i]`.
    std::vector<int> _routes, _order;
    int _configId = 0;
    int _version = 0;
    // Those of the first start.
    std::string _language, _platform, _userGroup;
};

}  // namespace keepsake
