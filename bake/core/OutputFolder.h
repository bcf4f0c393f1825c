#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/core/FileLock.h"
#include "bake/core/JobRunner.h"

namespace keepsake::bake {

/// The folder that a bake fills, locked against other bakes while this object lives. A manifest in it remembers which
/// product each file holds, so that only what changed is made and written.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path folder);

    /// Makes the folder hold these files, and deletes those that earlier bakes wrote and this one does not.
    /// Returns how many were written. When a job fails, nothing is.
    size_t Update(const std::map<std::string, Product>& files, const JobCache& cache,
                  const ProgressListener& onProgress = {});

private:
    struct Record {
        std::string key;
        uintmax_t size = 0;
    };

    bool IsCurrent(const std::string& path, const Product& product) const;
    void RemoveAllBut(const std::map<std::string, Product>& files);
    void LoadManifest();
    void SaveManifest() const;

    std::filesystem::path _folder;
    FileLock _lock;
    std::map<std::string, Record> _manifest;
};

}  // namespace keepsake::bake
