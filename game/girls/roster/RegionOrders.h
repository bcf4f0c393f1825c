#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keepsake {

struct CorvaneResourceRegionInfo;

/// Those whom a row of the region table is for.
struct RegionAudience {
    static constexpr char NewDeepGroup[] = "NewDeep";
    static constexpr char NewNormalGroup[] = "NewNormal";
    static constexpr char DefaultLanguage[] = "*";

    std::string language;
    std::string platform;
    std::string userGroup;
};

struct RegionOrder {
    const CorvaneResourceRegionInfo* row = nullptr;
    /// Every girl: those the row names, then the rest.
    std::vector<int> order;
};

/// Finds in the region table the order in which a player is to meet the girls. Whatever is wrong with the table is a
/// warning, and gives no order.
class RegionOrders {
public:
    /// Those of the story table, ascending.
    static std::vector<int> AllGirlIds();
    /// The newest row for that audience; ordinary new players may also get the row for any language. It must have
    /// pictures and videos for `routes`, which may be empty.
    static std::optional<RegionOrder> FindOrder(RegionAudience audience, const std::vector<int>& routes);
    /// Whether each girl of `order` has all the media that the stories of her logical girl in `routes` call for.
    static bool HasDisplayConfigs(const std::vector<int>& routes, const std::vector<int>& order);
    /// The ids of `current` that `saved` lacks.
    static std::vector<int> GetAdditionalGirls(const std::vector<int>& saved, std::vector<int> current);
    /// From "4|2|1". None unless all are distinct numbers above 0.
    static std::optional<std::vector<int>> TryReadIds(std::string_view text);
};

}  // namespace keepsake
