#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Strings.h"

namespace keepsake {

/// Small helpers for controls that are set up from text.
class CorvaneControlUtils {
public:
    /// The pieces between commas that are not empty, untrimmed.
    static std::vector<std::string> GetStrList(std::string_view text) { return Split(text, ',', EmptyPieces::Drop); }
    static void BoolCallback(bool flag, const Callback<>& whenTrue, const Callback<>& whenFalse) {
        (flag ? whenTrue : whenFalse)();
    }
};

}  // namespace keepsake
