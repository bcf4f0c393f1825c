#pragma once

#include <stdexcept>

namespace keepsake {

/// Something wrong with a layout. The text begins with the file and line, as in "Dialog.xml:12: ".
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The fault is not in a file but in an override, with which the text begins.
class OverrideError : public LayoutError {
public:
    using LayoutError::LayoutError;
};

}  // namespace keepsake
