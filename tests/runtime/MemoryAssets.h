#pragma once

#include <map>
#include <string>

#include "engine/scene/Stage.h"
#include "runtime/core/AssetSource.h"
#include "runtime/core/Component.h"

namespace keepsake {

/// Assets that a test writes itself. Like real ones, they arrive in the next frame.
class MemoryAssets final : public Component, public AssetSource {
public:
    void Put(const std::string& assetName, std::string bytes) { _files[assetName] = std::move(bytes); }

    void ReadAsset(const std::string& assetName, Callback<const std::string&> onRead,
                   Callback<const std::string&> onFailure) override {
        const auto answer = [this, assetName, onRead, onFailure] {
            const auto file = _files.find(assetName);
            file != _files.end() ? onRead(file->second) : onFailure("There is no such asset.");
        };
        Stage::Current().Post({this, answer});
    }

private:
    std::map<std::string, std::string> _files;
};

}  // namespace keepsake
