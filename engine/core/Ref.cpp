#include "engine/core/Ref.h"

#include <stdexcept>

namespace keepsake {

void ThrowDeadRef() {
    throw std::logic_error("An object was used that is absent or has been destroyed.");
}

}  // namespace keepsake
