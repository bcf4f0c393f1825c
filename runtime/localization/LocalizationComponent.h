#pragma once

#include <any>
#include <map>
#include <set>
#include <span>
#include <string>

#include "engine/core/Format.h"
#include "runtime/core/Component.h"
#include "runtime/localization/Language.h"

namespace keepsake {

struct LoadDictionarySuccessEventArgs {
    std::string assetName;
    std::any userData;
};

struct LoadDictionaryFailureEventArgs {
    std::string assetName;
    std::string errorMessage;
    std::any userData;
};

/// The current language and its texts, by key. Labels that hold a key get their texts from here, and again whenever a
/// dictionary has been read.
///
///     <LocalizationComponent script="SomeLocalizationHelper"/>
class LocalizationComponent : public Component {
public:
    Language CurrentLanguage() const { return _language; }
    /// The texts stay as they are until a dictionary is read.
    void SetLanguage(Language language) { _language = language; }
    Language SystemLanguage() const;

    /// Has the helper add the texts of a dictionary asset. One of the two events above follows in a later frame. Of
    /// reads that overlap, as when the player hurries through the languages, only the last adds anything.
    void ReadData(const std::string& assetName, const std::any& userData = {});

    /// The text as it stands. A missing key stands for itself, and is logged once.
    std::string GetString(std::string_view key) const;
    /// With "{0}" and so on filled in. A text that does not fit its arguments is logged, and given as it stands.
    template <class... Args>
    requires(sizeof...(Args) > 0) std::string GetString(std::string_view key, const Args&... args)
    const {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatString(key, list);
    }
    std::string FormatString(std::string_view key, std::span<const FormatArg> args) const;

    bool HasRawString(std::string_view key) const { return _texts.contains(key); }
    /// False, and no change, for an empty key and for one that is there already.
    bool AddRawString(std::string key, std::string text);
    void RemoveAllRawStrings() { _texts.clear(); }
    /// All the texts, to be put back if their successors cannot be read.
    using Texts = std::map<std::string, std::string, std::less<>>;
    const Texts& RawStrings() const { return _texts; }
    void SetRawStrings(Texts texts);

private:
    void OnCreate() override;

    bool Parse(std::string_view dictionary);

    Language _language = Language::English;
    Texts _texts;
    mutable std::set<std::string> _reportedKeys;
    int _latestRead = 0;
};

}  // namespace keepsake
