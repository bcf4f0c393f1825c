#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace keepsake {

/// A compiled Perl-style regular expression over UTF-8 text.
class Regex {
public:
    /// The named groups that took part in one match.
    using Groups = std::map<std::string, std::string>;

    /// Throws `std::invalid_argument` for a malformed pattern.
    explicit Regex(std::string_view pattern);

    /// Every match, left to right and not overlapping. Bytes that are not UTF-8 match nothing.
    std::vector<Groups> Matches(std::string_view text) const;
    bool IsMatch(std::string_view text) const { return !Matches(text).empty(); }

private:
    struct Compiled;

    std::shared_ptr<const Compiled> _compiled;
};

}  // namespace keepsake
