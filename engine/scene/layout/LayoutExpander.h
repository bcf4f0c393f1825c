#pragma once

#include "engine/scene/layout/LayoutElement.h"

namespace keepsake {

class LayoutLibrary;

/// Works a layout's styles, pieces, parameters, conditions, repeats and captions into its elements. In the result,
/// every element stands for exactly one node, has a name, and has a tag that is `Node` or a script.
LayoutElement ExpandLayout(const std::string& name, LayoutLibrary& library);

}  // namespace keepsake
