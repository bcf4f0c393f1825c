#pragma once

#include <filesystem>

namespace keepsake::bake {

/// An exclusive lock between threads and processes, named by a file. The system frees it if its holder dies.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// Waits for the lock, which is then held until this object goes.
    void Take();
    /// False, at once, if another holds the lock.
    bool TryTake();

private:
    int _descriptor;
};

}  // namespace keepsake::bake
