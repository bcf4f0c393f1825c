#pragma once

#include <cstdint>

#include "engine/core/Files.h"

namespace keepsake {

/// A run of bytes inside a file, such as one asset of a pack.
struct FileSlice {
    Path file;
    int64_t offset = 0;
    int64_t length = 0;

    /// None when there is no such file.
    static std::optional<FileSlice> Whole(const Path& file);

    /// None when the file is gone, or too short. Safe on any thread.
    std::optional<std::string> Read() const;
};

}  // namespace keepsake
