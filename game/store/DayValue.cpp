/*
 * Keeps a number behind the game clock's date and returns it only while that date is today. An
 * older value reads as absent but stays stored until the next write.
 */
#include "game/store/DayValue.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

std::string DayValue::Today() {
    return ToString(GameEntry::Time->CurrentTime(), "yyyy-MM-dd");
}

std::optional<int> DayValue::Read(std::string_view key) {
    const std::string stored = GameEntry::Setting->GetString(key);
    if (stored.empty()) return std::nullopt;

    const size_t split = stored.find(Separator);
    // In "2026-03-01>&12" the separator is at index 10, so parsing starts at index 12.
    const auto value =
        split == std::string::npos ? std::nullopt : TryParse<int>(stored.substr(split + Separator.size()));
    if (!value) {
        Log::Warning(Format("The setting {0} is damaged and is ignored: {1}", key, stored));
        return std::nullopt;
    }
    // The date ends at the first ">", so a longer separator such as ">x>&" also works.
    return stored.substr(0, stored.find(Separator.front())) == Today() ? value : std::nullopt;
}

int DayValue::ReadCount(std::string_view key) {
    const int count = Read(key).value_or(0);
    if (count >= 0) return count;
    Log::Error(Format("The stored count '{0}' is {1}, below zero, and is read as 0.", key,
                      GameEntry::Setting->GetString(key)));
    // Replaces the bad count, so the next read does not log it again.
    Write(key, 0);
    return 0;
}

void DayValue::Write(std::string_view key, int value, std::string_view separator) {
    GameEntry::Setting->SetString(key, Format("{0}{1}{2}", Today(), separator, value));
}

}  // namespace keepsake
