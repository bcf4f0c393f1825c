#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/render/Bitmap.h"

namespace keepsake {

/// A bad command line. Its message is one line, fit to show to the user.
class OptionError : public std::runtime_error {
public:
    static constexpr int ExitStatus = 2;

    using std::runtime_error::runtime_error;
};

/// What the command line asks of a run.
struct Options {
    /// Reads one option's value; false when it is bad.
    using Readers = std::map<std::string, std::function<bool(const std::string&)>>;

    /// The lines of `--help` that describe the options.
    static const char* const Help;

    /// Takes "--name value" and "--name=value"; `more` are a program's own options. Throws `OptionError`.
    static Options Parse(const std::vector<std::string>& arguments, Readers more = {});

    /// Empty for the user's own.
    Path home;
    std::optional<PixelSize> size;
    /// Empty for the embedded one.
    std::string host;
    /// Each is "Class.field=value".
    std::vector<std::string> overrides;
    bool help = false;
};

}  // namespace keepsake
