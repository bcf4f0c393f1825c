#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"

namespace keepsake {

class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TableEncoding {
    /// A row to a line. Empty lines, and those that begin with '#', are skipped.
    Text,
    /// Records of a 7-bit-encoded length and that many bytes.
    Bytes
};

/// What all tables have in common: cutting a file into rows, and finding a row by its id.
class TableBase : public Object {
public:
    /// Replaces the rows. A bad row or a repeated id throws `TableError`, which says where, and leaves the table empty.
    void Parse(std::string_view file, TableEncoding encoding);

protected:
    /// Appends a row, and returns its id.
    virtual int AddRow(std::string_view source, TableEncoding encoding) = 0;
    virtual void ClearRows() = 0;

    std::optional<size_t> IndexOf(int id) const;
    [[noreturn]] static void ThrowMissingRow(int id);

private:
    void Clear();

    std::unordered_map<int, size_t> _indexById;
};

}  // namespace keepsake
