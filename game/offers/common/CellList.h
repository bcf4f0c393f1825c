#pragma once

#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"

namespace keepsake {

/// Leaves exactly `count` cells of a short list showing. Missing ones are copied from the hidden template, beside it,
/// and named after it with a number from 1; those left over are hidden.
template <class Cell>
void ShowCells(std::vector<Ref<Cell>>& cells, const Cell& cellTemplate, size_t count) {
    const Node& original = cellTemplate.GetNode();
    while (cells.size() < count) {
        Cell& cell = Layouts::Clone(cellTemplate, *original.Parent());
        cells.emplace_back(&cell);
        cell.GetNode().SetName(Format("{0}_{1}", original.Name(), cells.size()));
    }
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->GetNode().SetActive(i < count);
}

}  // namespace keepsake
