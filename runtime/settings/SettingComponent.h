#pragma once

#include <optional>

#include "runtime/core/Component.h"
#include "runtime/settings/KeyValueStore.h"
#include "runtime/settings/StoreFile.h"

namespace keepsake {

/// All that the game keeps between runs, in "settings.json" of the home folder. Every change reaches the disk within a
/// second, and together with the rest of its frame.
class SettingComponent : public Component, public KeyValueStore {
public:
    static constexpr std::string_view FileName = "settings.json";

    /// Has the file written at the end of this frame.
    void Save() { _file.value().WriteAtEndOfFrame(); }
    /// Writes in the middle of the frame, and says whether it worked. Only for just before the store is asked for
    /// money.
    bool SaveNow() { return _file.value().WriteNow(); }
    /// Where the file was kept when it could not be read, nor its spare, and so the game begins anew. The player is
    /// to be told, before anything else.
    const std::optional<Path>& LostFile() const { return _file.value().LostFile(); }

private:
    void OnCreate() override;
    void OnShutdown() override;

    std::optional<StoreFile> _file;
};

}  // namespace keepsake
