#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "runtime/localization/Language.h"

namespace keepsake {

struct LoadDictionaryFailureEventArgs;
struct LoadDictionarySuccessEventArgs;

/// Replaces the texts in use, and tells the open forms when the new ones are there. Of loads that overlap only the
/// latest counts. If it fails, the texts and the language from before them all come back, from memory.
class DictionaryLoader : public Object {
public:
    void Load(std::string_view dictionaryName, Language language, Callback<Language> onRestored);

private:
    /// What was in use before the loads in flight.
    struct Previous {
        Language language;
        std::map<std::string, std::string, std::less<>> texts;
    };
    /// The user data of a read.
    struct Request {
        const DictionaryLoader* loader;
        int serial;

        bool operator==(const Request&) const = default;
    };

    void OnSuccess(const LoadDictionarySuccessEventArgs& event);
    void OnFailure(const LoadDictionaryFailureEventArgs& event);
    void Finish();

    std::optional<Previous> _previous;
    Request _latest{this, 0};
    Callback<Language> _onRestored;
};

}  // namespace keepsake
