/*
 * Makes a uniquely named folder with `mkdtemp`, and on destruction deletes it without reporting
 * errors, as a destructor must not throw.
 */
#include "engine/core/TempFolder.h"

#include <cstdlib>

namespace keepsake {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "keepsake-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace keepsake
