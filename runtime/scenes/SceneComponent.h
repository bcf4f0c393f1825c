#pragma once

#include <any>
#include <string>

#include "runtime/core/Component.h"

namespace keepsake {

struct LoadSceneSuccessEventArgs {
    std::string assetName;
    std::any userData;
};

struct LoadSceneFailureEventArgs {
    std::string assetName;
    std::string errorMessage;
    std::any userData;
};

/// Puts further scenes on the stage, beside the start scene.
class SceneComponent : public Component {
public:
    /// Builds the layout that the asset name stands for in the next frame. One of the two events above follows.
    void LoadScene(const std::string& assetName, const std::any& userData = {});
};

}  // namespace keepsake
