#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace keepsake {

/// Joins paths with forward slashes, and maps asset paths to the installed package and back.
class CorvaneEnginePathExtension {
public:
    /// One slash at each joint, whether neither piece brings it, one does, or both.
    static std::string Combine(std::initializer_list<std::string_view> pieces);
    /// The path must begin with "Assets".
    static std::string Assets2SystemPath(std::string_view assetPath);
    /// The path must lie in the package.
    static std::string System2AssetsPath(std::string_view systemPath);
};

}  // namespace keepsake
