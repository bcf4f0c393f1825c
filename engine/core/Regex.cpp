/*
 * Compiles a pattern with PCRE2 once and turns each match into a map of named groups. The
 * constructor stores each name's group number, which Matches uses to look up that group's bounds.
 * Copies of a Regex share one read-only Compiled.
 */
#include "engine/core/Regex.h"

#include <stdexcept>

// Must come before pcre2.h, which uses it to map the generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace keepsake {

struct Regex::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
    std::map<std::string, size_t> groupNumbers;
};

namespace {

PCRE2_SPTR Units(std::string_view text) {
    // An empty string_view may hold a null pointer, so a valid address replaces it.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::map<std::string, size_t> ReadGroupNumbers(const pcre2_code* code) {
    uint32_t count = 0, entrySize = 0;
    PCRE2_SPTR entry = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &entry);

    // An entry is the group's number in two bytes, high one first, and then its name.
    std::map<std::string, size_t> numbers;
    // The bytes 0 and 2 followed by "year" give numbers["year"] = 2.
    for (uint32_t i = 0; i < count; ++i, entry += entrySize)
        numbers.emplace(reinterpret_cast<const char*>(entry + 2), entry[0] << 8 | entry[1]);
    return numbers;
}

}  // namespace

Regex::Regex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    auto compiled = std::make_shared<Compiled>();
    compiled->code.reset(pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF,
                                       &error, &errorOffset, nullptr));
    if (!compiled->code) throw std::invalid_argument("Malformed regular expression: " + std::string(pattern));
    compiled->groupNumbers = ReadGroupNumbers(compiled->code.get());
    _compiled = std::move(compiled);
}

std::vector<Regex::Groups> Regex::Matches(std::string_view text) const {
    const pcre2_code* code = _compiled->code.get();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());

    std::vector<Groups> matches;
    size_t from = 0;
    // The <= lets an empty match be found at the very end. No match and a matching error both end
    // the loop.
    while (from <= text.size() && pcre2_match(code, Units(text), text.size(), from, 0, data.get(), nullptr) > 0) {
        Groups& groups = matches.emplace_back();
        for (const auto& [name, number] : _compiled->groupNumbers) {
            const PCRE2_SIZE start = bounds[2 * number], end = bounds[2 * number + 1];
            // A group that took no part is left out, while one that matched nothing is kept as an
            // empty string.
            if (start != PCRE2_UNSET) groups.emplace(name, text.substr(start, end - start));
        }
        // An empty match would be found again at the same place without end, so the search moves
        // on by one: x* on "ab" matches at 0, 1 and 2, then from is 3 and the loop stops.
        from = bounds[1] + (bounds[0] == bounds[1] ? 1 : 0);
    }
    return matches;
}

}  // namespace keepsake
