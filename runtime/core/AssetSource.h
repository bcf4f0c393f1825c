#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace keepsake {

/// Where tables, dictionaries and sounds get their bytes: the resource component in the game, memory in a test.
/// Reach it with `Components::Get<AssetSource>()`.
class AssetSource {
public:
    /// Calls one of the two in a later frame, with the asset's bytes or with what went wrong.
    virtual void ReadAsset(const std::string& assetName, Callback<const std::string&> onRead,
                           Callback<const std::string&> onFailure) = 0;

protected:
    ~AssetSource() = default;
};

}  // namespace keepsake
