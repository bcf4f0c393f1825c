#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"

namespace keepsake {

/// Folders in the resources' read-write area and on the device's shared storage. What the file system refuses is
/// thrown, and so is a name that would lead out of its area.
class CorvaneFileUtils {
public:
    /// What stands in for a phone's shared storage, inside the home folder.
    static Path SharedStorageFolder();

    /// These two make the folder, and give its path with a closing slash.
    static std::string GetReadWritePath(std::string_view folder);
    static std::string GetCustomPath(std::string_view folder);
    static std::string GetFileInReadWritePath(std::string_view fileName);

    static bool IsExists(const Path& file);
    static void IsNotExistsToCreateDirectory(const Path& folder);
    static void CreateFile(const Path& file, std::string_view contents = {});
    /// With everything in it.
    static void DeleteDirectory(std::string_view folder, bool isReadWritePath = true);
    /// Deletes every file below the folder but ".gitkeep" ones, then the sub-folders that this leaves empty.
    static void RemoveEmptyDirectory(const Path& folder);
    /// The names of the package's files at any depth below "Assets/GameMain/<folder>", sorted, but for ".meta" ones.
    static std::vector<std::string> GetFiles(std::string_view folder);

    /// The host's folder for this platform. The desktop build behaves as the Android one.
    static std::string GetPlatformPath() { return "Android"; }
};

}  // namespace keepsake
