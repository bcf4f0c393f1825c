#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace keepsake {

/// Arranges up to ten cells round the centre of their parent and pops them in one after another, with the banner just
/// above them and the button just below.
void PresentRewardCells(const std::vector<Ref<Node>>& cells, Node& banner, Node& button);

}  // namespace keepsake
