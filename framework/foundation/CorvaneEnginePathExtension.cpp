#include "framework/foundation/CorvaneEnginePathExtension.h"

#include <optional>

#include "engine/core/Folders.h"

namespace keepsake {

namespace {

constexpr std::string_view AssetRoot = "Assets";

}  // namespace

std::string CorvaneEnginePathExtension::Combine(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    std::optional<std::string_view> previous;
    for (const std::string_view piece : pieces) {
        const bool slashBefore = previous && previous->ends_with('/');
        const bool slashAfter = piece.starts_with('/');
        if (previous && !slashBefore && !slashAfter) joined += '/';
        joined += piece.substr(slashBefore && slashAfter ? 1 : 0);
        previous = piece;
    }
    return joined;
}

std::string CorvaneEnginePathExtension::Assets2SystemPath(std::string_view assetPath) {
    return Combine({Folders::Current().package.native(), assetPath.substr(AssetRoot.size())});
}

std::string CorvaneEnginePathExtension::System2AssetsPath(std::string_view systemPath) {
    return Combine({AssetRoot, systemPath.substr(Folders::Current().package.native().size())});
}

}  // namespace keepsake
