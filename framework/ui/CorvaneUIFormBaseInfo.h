#pragma once

#include <string>

#include "framework/platform/CorvaneModelBase.h"

namespace keepsake {

/// What it takes to open one form. Its template is `GetUIFormAsset(AssetName, ModuleName, RootName)`.
struct CorvaneUIFormBaseInfo : CorvaneModelBase {
    std::string RootName;
    std::string ModuleName;
    std::string AssetName;
    std::string UIGroupName;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;
};

}  // namespace keepsake
