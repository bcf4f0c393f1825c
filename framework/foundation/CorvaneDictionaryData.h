#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace keepsake {

struct CorvaneDictionary {
    std::string Key, Value;

    void Fields(JsonFields& json) { json("mKey", Key)("mValue", Value); }
};

/// A few dozen named texts, kept as one object in the settings store. Every write saves it, and a getter stores its
/// default when the key is missing. A stored text that is not of the asked type throws `ParseError`.
class CorvaneDictionaryData {
public:
    static constexpr char SaveDataKey[] = "CorvaneDictionaryData";

    /// False while the entry's settings slot is empty.
    static bool Exists();
    /// Read from the settings once a run. What is damaged there is logged and dropped.
    static CorvaneDictionaryData& Instance();

    std::string GetValue(std::string_view key, std::string_view fallback = {});
    int GetInt(std::string_view key, int fallback = 0);
    int64_t GetLong(std::string_view key, int64_t fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);
    bool GetBool(std::string_view key, bool fallback = false);

    void SetValue(std::string_view key, std::string_view value);
    /// Without this a literal would be stored as `true`.
    void SetValue(std::string_view key, const char* value) { SetValue(key, std::string_view(value)); }
    /// With `isAdd` the value is added to the stored one.
    void SetValue(std::string_view key, int value, bool isAdd = false);
    void SetValue(std::string_view key, int64_t value);
    void SetValue(std::string_view key, float value);
    void SetValue(std::string_view key, bool value);
    /// Joined with commas, which are not escaped.
    void SetList(std::string_view key, const std::vector<std::string>& list);

    /// Null when absent. Good until the next entry is added.
    CorvaneDictionary* GetDictionary(std::string_view key);
    /// Throws, and changes nothing, when the key is there already.
    void AddData(CorvaneDictionary entry, bool isSave = false);
    void CleanAllData();
    void SaveData() const;

    void Fields(JsonFields& json) { json("mList", _list); }

private:
    static CorvaneDictionaryData Load();

    std::vector<CorvaneDictionary> _list;
};

}  // namespace keepsake
