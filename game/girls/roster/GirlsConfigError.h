#pragma once

#include <stdexcept>

namespace keepsake {

/// The girls' tables, or the saved routing, cannot be used. It stops the start of the game.
class GirlsConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace keepsake
