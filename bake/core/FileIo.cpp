#include "bake/core/FileIo.h"

#include <fstream>

namespace keepsake::bake {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void WriteWhole(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const fs::path partial = file.string() + ".partial";
    if (!std::ofstream(partial, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
    fs::rename(partial, file);
}

}  // namespace keepsake::bake
