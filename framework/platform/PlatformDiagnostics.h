#pragma once

#include <string_view>

namespace keepsake {

/// The little that logging needs of the platform facade, which implements it. Loggers reach it through the entry's
/// `Platform` slot.
class PlatformDiagnostics {
public:
    /// Asked for every gated line, so it must not write one.
    virtual bool IsDebug() = 0;
    /// Adds to the phone's crash report.
    virtual void RecordCustomException(std::string_view name, std::string_view reason, std::string_view stackTrace) = 0;

protected:
    ~PlatformDiagnostics() = default;
};

}  // namespace keepsake
