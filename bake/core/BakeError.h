#pragma once

#include <stdexcept>
#include <string>

namespace keepsake::bake {

/// A fault in the content. Its message reads "tables/ShopInfo.tsv:12: reason".
class BakeError : public std::runtime_error {
public:
    /// `file` is relative to the content folder. Rows count from 1; 0 blames the file as a whole.
    BakeError(const std::string& file, int row, const std::string& reason)
        : std::runtime_error(file + (row > 0 ? ":" + std::to_string(row) : "") + ": " + reason) {}
};

}  // namespace keepsake::bake
