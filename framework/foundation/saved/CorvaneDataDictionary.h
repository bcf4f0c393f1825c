#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

/// The base of a row of a `CorvaneDataDictionary`. A derived row's `Fields` calls this one's.
template <class Key>
struct CorvaneDataBase {
    virtual ~CorvaneDataBase() = default;

    Key Id{};
    bool IsAcquire = false;

    void Fields(JsonFields& json) { json("mId", Id)("IsAcquire", IsAcquire); }
    /// Lets go of what the row holds when its dictionary recycles it.
    virtual void Clear() {}
};

/// Rows by their id, stored as one list in the settings. Nothing is written until `SaveData`.
template <class Key, std::derived_from<CorvaneDataBase<Key>> Row>
class CorvaneDataDictionary {
public:
    /// With no name it starts empty. Of stored rows that share an id the last is kept.
    explicit CorvaneDataDictionary(std::string settingName = {}) : _settingName(std::move(settingName)) {
        if (_settingName.empty()) return;
        const auto stored = CorvaneGameEntryBase::Setting->GetObject<std::vector<std::optional<Row>>>(_settingName);
        if (!stored) return;
        for (const std::optional<Row>& row : *stored)
            if (row) Add(*row);
    }

    int Count() const { return static_cast<int>(_rows.size()); }
    bool ContainsKey(const Key& id) const { return _rows.Contains(id); }
    /// Throws for an absent id.
    Row& Item(const Key& id) { return _rows.At(id); }
    /// Replaces a row of the same id.
    void Add(const Row& row) { _rows.Set(row.Id, row); }
    void Remove(const Row& row) { _rows.Remove(row.Id); }
    /// Recycling a row is its `Clear`, as rows are held by value and not pooled.
    void CleanAlData(bool isRecycle) {
        if (isRecycle)
            for (auto& [id, row] : _rows) row.Clear();
        _rows.Clear();
    }

    void SaveData() const {
        std::vector<Row> list;
        for (const auto& [id, row] : _rows) list.push_back(row);
        CorvaneGameEntryBase::Setting->SetObject(_settingName, list);
    }

private:
    std::string _settingName;
    OrderedMap<Key, Row> _rows;
};

}  // namespace keepsake
