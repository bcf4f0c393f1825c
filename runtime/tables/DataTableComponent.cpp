/*
 * Fills tables from assets and reports the outcome as an event. The two callbacks of ReadData hold
 * their own copies of the asset name and user data, since they can run after the call has
 * returned. Failing to read and failing to parse both end in the same failure event.
 */
#include "runtime/tables/DataTableComponent.h"

#include "engine/core/Format.h"
#include "engine/scene/Scripts.h"
#include "runtime/core/AssetSource.h"
#include "runtime/core/Components.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(DataTableComponent);

void DataTableComponent::ReadData(TableBase& table, const std::string& assetName, const std::any& userData) {
    const auto fail = [assetName, userData](const std::string& error) {
        Components::Get<EventComponent>().Fire(LoadDataTableFailureEventArgs{assetName, error, userData});
    };
    const auto parse = [&table, assetName, userData, fail](const std::string& file) {
        try {
            table.Parse(file, assetName.ends_with(".bytes") ? TableEncoding::Bytes : TableEncoding::Text);
        } catch (const TableError& error) {
            // Returns from the callback, so that no success event follows the failure.
            return fail(error.what());
        }
        // Outside the try block, so that a TableError coming out of Fire is not taken for a fault
        // in the table.
        Components::Get<EventComponent>().Fire(LoadDataTableSuccessEventArgs{assetName, userData});
    };
    Components::Get<AssetSource>().ReadAsset(assetName, {&table, parse}, {&table, fail});
}

TableBase* DataTableComponent::Find(std::type_index row, const std::string& name) const {
    const auto found = _tables.find({row, name});
    return found == _tables.end() ? nullptr : found->second.get();
}

void DataTableComponent::ThrowMissingTable(const std::type_info& row) {
    throw TableError(Format("There is no data table of {0}.", row.name()));
}

}  // namespace keepsake
