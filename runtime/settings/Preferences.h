#pragma once

#include "runtime/settings/KeyValueStore.h"
#include "runtime/settings/StoreFile.h"

namespace keepsake {

/// A second, small store that needs no component: "preferences.json" of the home folder, kept as the settings are. The
/// two files are written apart, so nothing in one may depend on the other.
class Preferences final : public KeyValueStore {
public:
    /// Loaded on first use.
    static Preferences& Current();

    Preferences();

    /// Has the file written at the end of this frame.
    void Save() { _file.WriteAtEndOfFrame(); }

private:
    StoreFile _file;
};

}  // namespace keepsake
