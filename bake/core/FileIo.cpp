/*
 * Reads and writes whole files, turning a failed read into an exception.
 */
#include "bake/core/FileIo.h"

#include "engine/core/Files.h"

namespace keepsake::bake {

std::string ReadWhole(const Path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

void WriteWhole(const Path& file, std::string_view bytes) {
    // The partial file sits beside its target, so the rename stays within one file system. Writers
    // of the same file would share it, so they need a lock.
    const Path partial = file.string() + ".partial";
    WriteFile(partial, bytes);
    std::filesystem::rename(partial, file);
}

}  // namespace keepsake::bake
