#pragma once

#include <stdexcept>

namespace keepsake {

/// A clip that cannot be opened or decoded.
class MediaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace keepsake
