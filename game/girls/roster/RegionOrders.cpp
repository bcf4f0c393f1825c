/*
 * Picks a row of the region table for an audience and turns it into a full order of girls.
 * FindLanguage chooses the newest matching row, TryCompleteOrder adds the girls it does not name,
 * and HasDisplayConfigs checks that each shown girl has the media her logical girl's stories need.
 * A failure at one of these steps gives an empty result, and FindOrder may then try the row for
 * any language.
 */
#include "game/girls/roster/RegionOrders.h"

#include <algorithm>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "game/girls/roster/GirlsTables.h"
#include "game/shell/GameEntry.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

using Row = CorvaneResourceRegionInfo;

void Warn(std::string_view format, const auto&... values) {
    Log::Warning("[GirlsResourceRegion] " + Format(format, values...));
}

// An empty wanted value matches nothing, not even an empty cell. A cell " android " matches
// "Android".
bool Matches(std::string_view cell, std::string_view wanted) {
    return !wanted.empty() && EqualsIgnoreCase(Trim(cell), wanted);
}

bool IsFor(const Row& row, const RegionAudience& audience) {
    const auto isTheLanguage = [&](const std::string& language) { return Matches(language, audience.language); };
    return row.Enable == 1 && Matches(row.Platform, audience.platform) && Matches(row.UserGroup, audience.userGroup) &&
           std::ranges::any_of(row.Languages, isTheLanguage);
}

const Row* FindLanguage(const RegionAudience& audience) {
    if (audience.language.empty() || audience.platform.empty()) {
        Warn("Language or platform is empty:Language={0}, Platform={1}", audience.language, audience.platform);
        return nullptr;
    }
    const Table<Row>* table = GameEntry::DataTable->FindTable<Row>();
    if (!table) {
        Warn("CorvaneResourceRegionInfo table is not loaded");
        return nullptr;
    }

    const std::vector<const Row*> rows = table->FindAll([&](const Row& row) { return IsFor(row, audience); });
    if (rows.empty()) return nullptr;
    const Row* newest = std::ranges::max(rows, {}, &Row::Version);
    // A tie at the top is not settled by row order: versions 3, 3 and 2 give no row, while 3, 2
    // and 2 give the one with 3.
    if (std::ranges::count(rows, newest->Version, &Row::Version) == 1) return newest;
    Warn(
        "Conflicting highest language configuration version:Language={0}, Platform={1}, Version={2}; using default "
        "order",
        audience.language, audience.platform, newest->Version);
    return nullptr;
}

std::optional<std::vector<int>> TryCompleteOrder(std::vector<int> order) {
    std::vector<int> rest = RegionOrders::AllGirlIds();
    // Each id is struck off the rest as it is met, so what remains is what the row left out. With
    // girls 1 to 5, an order of 4|2 becomes 4|2|1|3|5.
    for (const int id : order)
        if (std::erase(rest, id) == 0) return std::nullopt;  // Unknown, or named twice.
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

std::optional<RegionOrder> TryUseOrder(const Row* row, const std::vector<int>& routes) {
    if (!row) return std::nullopt;
    const auto order = TryCompleteOrder(row->RoleOrder);
    if (order && RegionOrders::HasDisplayConfigs(routes, *order)) return RegionOrder{row, *order};
    Warn("Order or display validation failed:ConfigId={0}, UserGroup={1}, Version={2}", row->Id, row->UserGroup,
         row->Version);
    return std::nullopt;
}

// Both picture sets are required, since which one is used is settled later, by the set then in
// force. Rows of other girls are skipped, so a logical girl without rows passes.
bool CanStandIn(int displayId, int logicalId) {
    for (const auto& story : GameEntry::DataTable->GetTable<CorvaneGirlsStageInfo>()) {
        if (story.GirlsID != logicalId) continue;
        const auto* shown = FindStoryRow(displayId, story.Story);
        if (!shown || shown->NormalOpen <= 0 || shown->DeepOpen <= 0) return false;
    }
    for (const auto& grade : GameEntry::DataTable->GetTable<CorvaneGirlsInfo>()) {
        if (grade.GirlsID != logicalId) continue;
        const auto* shown = FindGradeRow(displayId, grade.Story, grade.Grade);
        if (!shown || shown->NormalPictures <= 0 || shown->DeepPictures <= 0) return false;
    }
    return true;
}

}  // namespace

std::vector<int> RegionOrders::AllGirlIds() {
    std::set<int> ids;
    for (const auto& story : GameEntry::DataTable->GetTable<CorvaneGirlsStageInfo>()) ids.insert(story.GirlsID);
    return {ids.begin(), ids.end()};
}

std::optional<RegionOrder> RegionOrders::FindOrder(RegionAudience audience, const std::vector<int>& routes) {
    if (auto found = TryUseOrder(FindLanguage(audience), routes)) return found;
    // The second try also comes when the language's own row exists but fails its checks. The group
    // stays the same, so the "*" row must be for it too.
    if (audience.userGroup != RegionAudience::NewNormalGroup) return std::nullopt;
    audience.language = RegionAudience::DefaultLanguage;
    return TryUseOrder(FindLanguage(audience), routes);
}

bool RegionOrders::HasDisplayConfigs(const std::vector<int>& routes, const std::vector<int>& order) {
    // Empty routes pass at once, which lets a caller ask for an order before it has pairs.
    for (size_t i = 0; i < routes.size(); ++i)
        if (!CanStandIn(order.at(i), routes[i])) return false;
    return true;
}

std::vector<int> RegionOrders::GetAdditionalGirls(const std::vector<int>& saved, std::vector<int> current) {
    for (const int id : saved) std::erase(current, id);
    return current;
}

std::optional<std::vector<int>> RegionOrders::TryReadIds(std::string_view text) {
    std::vector<int> ids;
    for (const std::string& piece : Split(text, '|')) {
        const int id = TryParse<int>(piece).value_or(0);
        // Text that is no number has become 0 and fails here with the ids below 1.
        if (id <= 0 || std::ranges::find(ids, id) != ids.end()) return std::nullopt;
        ids.push_back(id);
    }
    return ids;
}

}  // namespace keepsake
