#include "framework/ui/controls/CorvaneUIPolygonButton.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneUIPolygonButton);

void CorvaneUIPolygonButton::Bind(Binder& layout) {
    TapArea::Bind(layout);
    layout.Value("polygon", _areaPolygon);
}

// From inside, a ray to the right crosses the edges an odd number of times.
bool CorvaneUIPolygonButton::ContainsPoint(Vec2 world) const {
    const Vec2 point = GetNode().ToLocal(world);
    bool inside = false;
    for (size_t i = 0; i < _areaPolygon.size(); ++i) {
        const Vec2 a = _areaPolygon[i], b = _areaPolygon[(i + 1) % _areaPolygon.size()];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside && TapArea::ContainsPoint(world);
}

}  // namespace keepsake
