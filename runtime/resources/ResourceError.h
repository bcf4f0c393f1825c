#pragma once

#include <stdexcept>

namespace keepsake {

/// A pack or a version list that is damaged, or that names something it may not.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace keepsake
