/*
 * Reads one tab-separated file for each language, checks it and adds a JSON dictionary made from
 * it. English comes first and is kept as the reference for the other languages. Faults are
 * reported with file and row and do not stop the loop, so one bake covers all languages.
 */
#include "bake/texts/TextBaker.h"

#include <array>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/texts/GlyphCoverage.h"
#include "engine/core/Strings.h"

namespace keepsake::bake {

namespace {

struct SourceLanguage {
    const char* fileStem;
    // Used in the asset's path and inside the dictionary. It can differ from the file's name, as
    // for Portuguese.
    const char* gameName;
};

// The first is the one that the others are checked against.
constexpr std::array<SourceLanguage, 8> SourceLanguages = {{{"English", "English"},
                                                            {"Japanese", "Japanese"},
                                                            {"Russian", "Russian"},
                                                            {"Spanish", "Spanish"},
                                                            {"German", "German"},
                                                            {"French", "French"},
                                                            {"Portuguese", "PortuguesePortugal"},
                                                            {"Korean", "Korean"}}};
// This member holds the language's name beside the texts, so a text with the same key would
// overwrite it.
constexpr const char* LanguageMember = "Language";

struct Entry {
    std::string text;
    // Counted from 1, for reports.
    int row;
};

struct Translation {
    std::string file;
    // Made from the language's name and the whole source text, the two inputs that decide what
    // DictionaryJson writes.
    JobKey key;
    std::map<std::string, Entry> entries;
};

Translation ReadTranslation(BakePlan& plan, const SourceLanguage& language) {
    const std::string file = fmt::format("texts/{}.tsv", language.fileStem);
    const std::string source = plan.Read(file);
    Translation translation{file, JobKey("dictionary", 1).Add(language.gameName).Add(source), {}};
    std::istringstream lines(source);
    int row = 1;
    // The row goes up in the loop's header, so that the `continue` for a blank line still counts
    // it.
    for (std::string line; std::getline(lines, line); ++row) {
        if (line.empty()) continue;
        const size_t tab = line.find('\t');
        const std::string key = line.substr(0, tab);
        // Only the first tab separates, so further tabs belong to the text. A line that ends right
        // after its tab has no text and is refused.
        if (tab == std::string::npos || key.empty() || tab + 1 == line.size())
            plan.Report(file, row, "expected a key, a tab and a text");
        else if (key == LanguageMember)
            plan.Report(file, row, key + " is reserved and cannot be a key");
        else if (!translation.entries.emplace(key, Entry{ReplaceAll(line.substr(tab + 1), "\\n", "\n"), row}).second)
            plan.Report(file, row, key + " is given twice");
    }
    return translation;
}

// Gives each placeholder without its closing brace: "{0} of {1}" yields "{0" and "{1". Being a
// set, it ignores order and repeats, so a translation may move a placeholder or use it twice. An
// unclosed brace takes in the rest of the text.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> placeholders;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        placeholders.insert(text.substr(open, text.find('}', open) - open));
    return placeholders;
}

// Goes both ways. A key that the translation lacks has no row there, so the row in the reference
// is blamed; a key that only the translation has is blamed at its own.
void CheckAgainst(const Translation& reference, const Translation& translation, BakePlan& plan) {
    for (const auto& [key, entry] : reference.entries) {
        if (!translation.entries.contains(key))
            plan.Report(reference.file, entry.row, key + " is missing from " + translation.file);
    }
    for (const auto& [key, entry] : translation.entries) {
        const auto original = reference.entries.find(key);
        if (original == reference.entries.end())
            plan.Report(translation.file, entry.row, key + " is missing from " + reference.file);
        else if (PlaceholdersOf(entry.text) != PlaceholdersOf(original->second.text))
            plan.Report(translation.file, entry.row, key + " has other placeholders than in " + reference.file);
    }
}

void CheckGlyphs(const Translation& translation, const GlyphCoverage& fonts, BakePlan& plan) {
    for (const auto& [key, entry] : translation.entries) {
        // Only the first missing character of a text is reported, so another may show up once that
        // one is gone.
        if (const auto missing = fonts.FirstMissing(entry.text)) {
            plan.Report(translation.file, entry.row,
                        fmt::format("{} uses U+{:04X}, which no shipped font has", key, uint32_t{*missing}));
        }
    }
}

std::string DictionaryJson(const std::string& language, const Translation& translation) {
    nlohmann::json texts = {{LanguageMember, language}};
    for (const auto& [key, entry] : translation.entries) texts[key] = entry.text;
    // The dictionary is an array with a single object, such as [{"Language":"German","Yes":"Ja"}].
    return nlohmann::json::array({texts}).dump();
}

}  // namespace

void BakeTexts(BakePlan& plan) {
    const GlyphCoverage fonts;
    std::optional<Translation> reference;
    for (const SourceLanguage& language : SourceLanguages) {
        const Translation translation = ReadTranslation(plan, language);
        if (reference)
            CheckAgainst(*reference, translation, plan);
        else
            reference = translation;
        CheckGlyphs(translation, fonts, plan);
        // The function holds copies of the language and the translation, so it does not depend on
        // this pass of the loop.
        plan.AddAsset(fmt::format("Localization/{}/Dictionaries/Default.json", language.gameName),
                      Product(translation.file, translation.key,
                              [language, translation] { return DictionaryJson(language.gameName, translation); }));
    }
    // The reference is set by now, because the list of languages is not empty. Its keys stand for
    // all languages, as any difference has been reported.
    for (const auto& [key, entry] : reference->entries) plan.Declare(NameKind::Text, key);
}

}  // namespace keepsake::bake
