#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace keepsake {

/// A real keepsake-drive, the one built beside this program, worked through its line protocol.
class DriveProcess {
public:
    explicit DriveProcess(const Path& home);
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    /// With SIGKILL: the game gets no last word.
    ~DriveProcess();

    /// Its answer. Throws when the command fails or the process has gone.
    Json Do(const std::string& command);
    /// Taps the highest tappable node on the screen that has this action, or whose path ends in these names.
    void Tap(const std::string& button);

private:
    pid_t _process = 0;
    FILE* _commands = nullptr;
    FILE* _answers = nullptr;
};

}  // namespace keepsake
