#include "framework/platform/CorvaneLocalizationJsonHelper.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/scene/Scripts.h"
#include "runtime/localization/LocalizationComponent.h"

namespace keepsake {

namespace {

constexpr char LanguageMember[] = "Language";

/// Members in the file's order, repeated ones too: a tree would keep only one of each name.
using Members = std::vector<std::pair<std::string, std::string>>;

/// Takes one event of the parser. Depth 0 is the array, 1 an element, and 2 an element's member; a member's nested
/// value comes whole with the event that ends it.
void Collect(std::vector<Members>& elements, int depth, Json::parse_event_t event, const Json& parsed) {
    using Event = Json::parse_event_t;
    if (depth > 2) return;
    if (event == Event::array_end || event == Event::object_end) {
        if (depth == 2) elements.back().back().second = DumpJson(parsed);
        return;
    }
    if (depth == 0 && (event == Event::array_start || (event == Event::value && parsed.is_null()))) return;

    if (depth == 1 && event == Event::object_start)
        elements.emplace_back();
    else if (depth == 2 && event == Event::key)
        elements.back().emplace_back(parsed.get<std::string>(), "");
    else if (depth == 2 && event == Event::value)
        elements.back().back().second = parsed.is_string() ? parsed.get<std::string>() : DumpJson(parsed);
    else if (depth != 2 || (event != Event::object_start && event != Event::array_start))
        throw JsonError("not an array of objects");
}

std::vector<Members> ReadElements(std::string_view dictionary) {
    std::vector<Members> elements;
    if (Trim(dictionary).empty()) return elements;
    // The tree is only built for the nested values, and an element is let go of once its members are taken.
    std::ignore = Json::parse(dictionary, [&elements](int depth, Json::parse_event_t event, Json& parsed) {
        Collect(elements, depth, event, parsed);
        return depth != 1 || event != Json::parse_event_t::object_end;
    });
    return elements;
}

const std::string& LanguageOf(const Members& element) {
    const auto found = std::ranges::find(element, LanguageMember, &Members::value_type::first);
    if (found == element.end()) throw JsonError("an element names no language");
    return found->second;
}

bool AddTexts(LocalizationComponent& localization, const Members& element) {
    for (const auto& [key, text] : element) {
        if (key == LanguageMember || localization.AddRawString(key, text)) continue;
        Log::Warning(Format("Can not add raw string with key '{0}' which may be invalid or duplicate.", key));
        return false;
    }
    return true;
}

}  // namespace

KEEPSAKE_SCRIPT(CorvaneLocalizationJsonHelper);

bool CorvaneLocalizationJsonHelper::ParseData(LocalizationComponent& localization, std::string_view dictionary) {
    try {
        const std::string language = EnumName(localization.CurrentLanguage());
        return std::ranges::all_of(ReadElements(dictionary), [&](const Members& element) {
            return LanguageOf(element) != language || AddTexts(localization, element);
        });
    } catch (const std::exception& error) {
        Log::Warning(Format("Can not parse dictionary data with exception '{0}'.", error.what()));
        return false;
    }
}

Language CorvaneLocalizationJsonHelper::SystemLanguage() const {
    const std::string name = Device::SystemLanguage();
    if (name == "Unknown") return Language::Unspecified;
    if (name == "Chinese") return Language::ChineseSimplified;
    if (name == "Portuguese") return Language::PortuguesePortugal;
    return EnumFromName<Language>(name).value_or(Language::English);
}

}  // namespace keepsake
