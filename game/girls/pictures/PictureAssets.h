#pragma once

#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "framework/foundation/CorvaneAssetUtility.h"

// The asset paths of what a picture id has.
namespace keepsake::PictureAssets {

inline std::string Picture(int pictureId) {
    return CorvaneAssetUtility::GetTextureJPGAsset(pictureId);
}

inline std::string Video(int pictureId, std::string_view state) {
    return CorvaneAssetUtility::GetVideoAsset(Format("{0}_{1}", pictureId, state), "Video");
}

/// The gallery's copy of a video.
inline std::string VideoBytes(int pictureId, std::string_view suffix) {
    return CorvaneAssetUtility::GetVideoBytesAsset(Format("{0}_{1}", pictureId, suffix));
}

}  // namespace keepsake::PictureAssets
