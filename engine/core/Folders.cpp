/*
 * Hands out the Folders held by a static PerRun.
 */
#include "engine/core/Folders.h"

#include "engine/core/PerRun.h"

namespace keepsake {

Folders& Folders::Current() {
    static PerRun<Folders> folders;
    return *folders;
}

}  // namespace keepsake
