#pragma once

#include <string>

namespace keepsake {

/// The open argument of `DownLoadingView`.
struct DownLoadingViewData {
    /// The download to follow, as `PictureComponent::DownLoadVideoBytes` names it.
    std::string GroupName;
    /// Text keys. Either may be empty.
    std::string Title, Description;
};

}  // namespace keepsake
