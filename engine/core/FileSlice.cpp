/*
 * Loads a byte range of a file: Read asks Whole for the file's present size, checks that the range
 * fits, and then reads it.
 */
#include "engine/core/FileSlice.h"

#include <fstream>

namespace keepsake {

std::optional<FileSlice> FileSlice::Whole(const Path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return FileSlice{file, 0, static_cast<int64_t>(size)};
}

std::optional<std::string> FileSlice::Read() const {
    const auto whole = Whole(file);
    // Once offset is known not to be negative, this subtraction cannot overflow, whereas offset +
    // length could.
    if (!whole || offset < 0 || length < 0 || length > whole->length - offset) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(length, '\0');
    if (!stream.seekg(offset).read(bytes.data(), length)) return std::nullopt;
    return bytes;
}

}  // namespace keepsake
