#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files, in and out. Bytes are held in `std::string` throughout the project.
namespace keepsake {

using Path = std::filesystem::path;

/// None when the file cannot be read.
std::optional<std::string> ReadFile(const Path& file);
/// The same, with the reason in `failure`: "Permission denied", "Is a directory" and the like.
std::optional<std::string> ReadFile(const Path& file, std::error_code& failure);

// These make the file's folder when it is missing, and throw `std::system_error` when they fail.
void WriteFile(const Path& file, std::string_view bytes);
void AppendToFile(const Path& file, std::string_view bytes);
/// Temporary file, fsync, rename: after a kill or a failure the file is the old one or the new one, whole.
void WriteFileDurably(const Path& file, std::string_view bytes);

/// Whether a name from outside stays below the folder it is joined to: relative, not empty, and with no "..".
bool IsSafeRelativePath(std::string_view name);

}  // namespace keepsake
