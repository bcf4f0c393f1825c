#include "framework/foundation/CorvaneDictionaryData.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/core/PerRun.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

PerRun<std::optional<CorvaneDictionaryData>> instance;

}  // namespace

bool CorvaneDictionaryData::Exists() {
    return static_cast<bool>(CorvaneGameEntryBase::Setting);
}

CorvaneDictionaryData& CorvaneDictionaryData::Instance() {
    if (!*instance) *instance = Load();
    return **instance;
}

CorvaneDictionaryData CorvaneDictionaryData::Load() {
    CorvaneDictionaryData saved;
    try {
        saved = CorvaneGameEntryBase::Setting->GetObject<CorvaneDictionaryData>(SaveDataKey).value_or(saved);
    } catch (const JsonError& error) {
        CorvaneDebug::Error(Format("{0} cannot be read and starts empty: {1}", SaveDataKey, error.what()));
    }

    CorvaneDictionaryData loaded;
    for (CorvaneDictionary& entry : saved._list) {
        if (loaded.GetDictionary(entry.Key))
            CorvaneDebug::Error(Format("{0} holds '{1}' twice; the first is kept.", SaveDataKey, entry.Key));
        else
            loaded.AddData(std::move(entry));
    }
    return loaded;
}

std::string CorvaneDictionaryData::GetValue(std::string_view key, std::string_view fallback) {
    if (const CorvaneDictionary* entry = GetDictionary(key)) return entry->Value;
    SetValue(key, fallback);
    return std::string(fallback);
}

int CorvaneDictionaryData::GetInt(std::string_view key, int fallback) {
    return Parse<int>(GetValue(key, ToString(fallback)));
}

int64_t CorvaneDictionaryData::GetLong(std::string_view key, int64_t fallback) {
    return Parse<int64_t>(GetValue(key, ToString(fallback)));
}

float CorvaneDictionaryData::GetFloat(std::string_view key, float fallback) {
    return Parse<float>(GetValue(key, ToString(fallback)));
}

bool CorvaneDictionaryData::GetBool(std::string_view key, bool fallback) {
    return GetInt(key, fallback ? 1 : 0) > 0;
}

void CorvaneDictionaryData::SetValue(std::string_view key, std::string_view value) {
    if (CorvaneDictionary* entry = GetDictionary(key))
        entry->Value = value;
    else
        AddData({std::string(key), std::string(value)});
    SaveData();
}

void CorvaneDictionaryData::SetValue(std::string_view key, int value, bool isAdd) {
    SetValue(key, ToString(isAdd ? SaturatingAdd(GetInt(key), value) : value));
}

void CorvaneDictionaryData::SetValue(std::string_view key, int64_t value) {
    SetValue(key, ToString(value));
}

void CorvaneDictionaryData::SetValue(std::string_view key, float value) {
    SetValue(key, ToString(value));
}

void CorvaneDictionaryData::SetValue(std::string_view key, bool value) {
    SetValue(key, value ? 1 : 0);
}

void CorvaneDictionaryData::SetList(std::string_view key, const std::vector<std::string>& list) {
    SetValue(key, Join(list, ","));
}

CorvaneDictionary* CorvaneDictionaryData::GetDictionary(std::string_view key) {
    const auto entry = std::ranges::find(_list, key, &CorvaneDictionary::Key);
    return entry == _list.end() ? nullptr : &*entry;
}

void CorvaneDictionaryData::AddData(CorvaneDictionary entry, bool isSave) {
    if (GetDictionary(entry.Key)) throw std::invalid_argument(Format("'{0}' is stored already.", entry.Key));
    _list.push_back(std::move(entry));
    if (isSave) SaveData();
}

void CorvaneDictionaryData::CleanAllData() {
    _list.clear();
    SaveData();
}

void CorvaneDictionaryData::SaveData() const {
    CorvaneGameEntryBase::Setting->SetObject(SaveDataKey, *this);
}

}  // namespace keepsake
