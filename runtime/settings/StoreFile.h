#pragma once

#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Object.h"

namespace keepsake {

class KeyValueStore;

/// Keeps a store on disk, a frame being a transaction: the file is replaced whole, and only between frames, so what one
/// handler changed lands entirely or not at all. It is written soon after any change, and on pause, loss of focus and
/// quit. A failed write is logged and tried again, and leaves the old file as it was.
class StoreFile final : public Object {
public:
    static constexpr double WriteDelaySeconds = 0.9;

    /// Loads the store. An unreadable file is kept aside as "<file>.damaged", and the last good copy loaded. A link
    /// counts as a file wherever it leads, so one that leads nowhere is unreadable too.
    StoreFile(KeyValueStore& store, Path file);

    /// Where the file was kept when neither it nor its spare could be read, and the store began empty; none when it
    /// was read, or there was none.
    const std::optional<Path>& LostFile() const { return _lostFile; }

    void WriteAtEndOfFrame();
    /// True when the file holds the store as it is now.
    bool WriteNow();

private:
    void Load();
    bool LoadFrom(const Path& file);
    void KeepAside() const;
    void WriteSpareCopy(std::string_view text) const;
    void OnCommit();
    bool HasChanges() const;
    Path Beside(std::string_view suffix) const;

    KeyValueStore& _store;
    Path _file;
    uint64_t _writtenRevision = 0;
    /// In real time.
    std::optional<double> _writeDue;
    bool _failing = false;
    std::optional<Path> _lostFile;
};

}  // namespace keepsake
