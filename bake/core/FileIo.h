#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole-file reading and writing. Both throw on failure.

namespace keepsake::bake {

std::string ReadWhole(const std::filesystem::path& file);

/// Makes the folders on the way, and installs the file by rename, so that no reader ever sees half of it.
void WriteWhole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace keepsake::bake
