#pragma once

#include <vector>

#include "engine/ui/TapArea.h"

namespace keepsake {

/// Catches the taps inside a polygon, and draws nothing. Give it a `click` to make it a button.
///
/// In a layout: `polygon="x y, x y, …"`, from the node's pivot.
class CorvaneUIPolygonButton final : public TapArea {
public:
    void Bind(Binder& layout) override;

    void SetPolygon(std::vector<Vec2> corners) { _areaPolygon = std::move(corners); }
    bool ContainsPoint(Vec2 world) const override;

private:
    std::vector<Vec2> _areaPolygon;
};

}  // namespace keepsake
