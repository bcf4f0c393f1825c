#include "runtime/settings/StoreFile.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Stage.h"
#include "runtime/settings/KeyValueStore.h"

namespace keepsake {
namespace {

constexpr std::string_view SpareSuffix = ".bak";
constexpr std::string_view NewSpareSuffix = ".bak.new";
constexpr std::string_view DamagedSuffix = ".damaged";

/// Also a symbolic link that leads nowhere, or round in a loop.
bool IsThere(const Path& file) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

}  // namespace

StoreFile::StoreFile(KeyValueStore& store, Path file) : _store(store), _file(std::move(file)) {
    Load();
    Stage& stage = Stage::Current();
    stage.On(Phase::Commit).Add(this, &StoreFile::OnCommit);
    stage.Quitting.Add(this, &StoreFile::WriteNow);
    stage.Paused.Add(this, [this](bool paused) {
        if (paused) WriteNow();
    });
    stage.FocusChanged.Add(this, [this](bool focused) {
        if (!focused) WriteNow();
    });
}

void StoreFile::WriteAtEndOfFrame() {
    if (!_failing) _writeDue = Clock::RealTime();
}

bool StoreFile::WriteNow() {
    _writeDue.reset();
    if (!HasChanges()) return true;
    const std::string text = _store.Serialize();
    try {
        WriteFileDurably(_file, text);
    } catch (const std::system_error& error) {
        // Once is enough: the write is tried again every second or so until it succeeds.
        if (!std::exchange(_failing, true)) Log::Error(Format("Can not save '{0}': {1}", _file.string(), error.what()));
        return false;
    }
    _failing = false;
    _writtenRevision = _store.Revision();
    WriteSpareCopy(text);
    return true;
}

void StoreFile::Load() {
    _writtenRevision = _store.Revision();
    if (!IsThere(_file)) return;
    if (LoadFrom(_file)) {
        _writtenRevision = _store.Revision();
        return;
    }
    KeepAside();
    if (IsThere(Beside(SpareSuffix)) && LoadFrom(Beside(SpareSuffix)))
        WriteNow();
    else
        _lostFile = Beside(DamagedSuffix);
}

bool StoreFile::LoadFrom(const Path& file) {
    std::error_code failure;
    const std::optional<std::string> text = ReadFile(file, failure);
    if (!text) {
        Log::Error(Format("Can not open '{0}': {1}", file.string(), failure.message()));
        return false;
    }
    try {
        _store.Deserialize(*text);
        return true;
    } catch (const JsonError& error) {
        Log::Error(Format("Can not read '{0}': {1}", file.string(), error.what()));
        return false;
    }
}

void StoreFile::KeepAside() const {
    // A link leaves the file in place, since a start that found none would take itself for the very first. The link
    // is to the name, not to what a symbolic link leads to, so that one of those is kept as it was.
    std::error_code failure;
    std::filesystem::remove(Beside(DamagedSuffix), failure);
    std::filesystem::create_hard_link(_file, Beside(DamagedSuffix), failure);
    if (failure) std::filesystem::rename(_file, Beside(DamagedSuffix), failure);
    if (failure) Log::Error(Format("Can not keep '{0}' aside: {1}", _file.string(), failure.message()));
}

void StoreFile::WriteSpareCopy(std::string_view text) const {
    // No fsync: the spare is only read when the file itself, which has had one, is damaged later.
    try {
        WriteFile(Beside(NewSpareSuffix), text);
        std::filesystem::rename(Beside(NewSpareSuffix), Beside(SpareSuffix));
    } catch (const std::system_error& error) {
        Log::Warning(Format("Can not keep a spare copy of '{0}': {1}", _file.string(), error.what()));
    }
}

void StoreFile::OnCommit() {
    if (!_writeDue && HasChanges()) _writeDue = Clock::RealTime() + WriteDelaySeconds;
    if (_writeDue && Clock::RealTime() >= *_writeDue) WriteNow();
}

bool StoreFile::HasChanges() const {
    return _store.Revision() != _writtenRevision;
}

Path StoreFile::Beside(std::string_view suffix) const {
    return Path(_file) += suffix;
}

}  // namespace keepsake
