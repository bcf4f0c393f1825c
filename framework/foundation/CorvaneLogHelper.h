#pragma once

namespace keepsake {

/// Listens to the engine's log: errors and exceptions go to the phone's crash report, and every line goes to a file
/// when the configuration's "LogLocalWriter" is set.
class CorvaneLogHelper {
public:
    /// Installs the hook for the rest of the run. Call it once the entry's slots are filled.
    static void LogMessageReceived();
};

}  // namespace keepsake
