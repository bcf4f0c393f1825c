/*
 * Constructing the store also loads it: the base is complete by the time _file receives it and
 * reads the disk.
 */
#include "runtime/settings/Preferences.h"

#include "engine/core/Folders.h"
#include "engine/core/PerRun.h"

namespace keepsake {
namespace {

PerRun<Preferences> current;

}  // namespace

Preferences& Preferences::Current() {
    return *current;
}

Preferences::Preferences() : _file(*this, Folders::Current().home / "preferences.json") {}

}  // namespace keepsake
