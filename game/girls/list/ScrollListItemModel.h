#pragma once

namespace keepsake {

/// One entry of a `BaseScrollList`: its data, and the size its item takes in the layout. The size starts as the
/// template's, and follows the item when the owner resizes it.
template <class Data>
struct ScrollListItemModel {
    Data data;
    float height = 0;
    float width = 0;
};

}  // namespace keepsake
