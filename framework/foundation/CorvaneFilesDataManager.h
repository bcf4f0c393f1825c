#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"
#include "framework/foundation/CorvaneInstance.h"

namespace keepsake {

/// Text files that grow by a line at a time.
class CorvaneFilesDataManager : public CorvaneInstance<CorvaneFilesDataManager> {
public:
    /// Appends a line, making the file when it is missing; in the home folder unless told otherwise.
    void CreateFile(std::string_view name, std::string_view line);
    void CreateFile(const Path& folder, std::string_view name, std::string_view line);
    /// None when the file cannot be read.
    std::optional<std::vector<std::string>> LoadFile(const Path& folder, std::string_view name) const;
    void DeleteFile(const Path& folder, std::string_view name);
};

}  // namespace keepsake
