/*
 * Turns attribute text into settings of one node. Attributes that stand alone reach the node as
 * soon as they are read, while those of the rectangle are only collected, because anchors, size
 * and position depend on one another. `Place` therefore has to follow the last `Read`.
 */
#include "engine/scene/layout/NodeAttributes.h"

namespace keepsake {

namespace {

template <class T>
T As(std::string_view text) {
    T value{};
    ReadLayoutValue(text, value);
    return value;
}

Canvas AsCanvas(std::string_view text) {
    Canvas canvas;
    // The words may come in either order. One that names no layer is parsed as the order number.
    for (const std::string& word : SplitWords(text)) {
        if (const auto layer = EnumFromName<SortingLayer>(word))
            canvas.layer = *layer;
        else
            canvas.order = Parse<int>(word);
    }
    return canvas;
}

}  // namespace

bool NodeAttributes::Read(std::string_view name, std::string_view text) {
    if (name == "name")
        _node.SetName(std::string(text));
    else if (name == "scale")
        _node.SetScale(As<Vec2>(text));
    else if (name == "rotation")
        _node.SetRotation(As<float>(text));
    else if (name == "alpha")
        _node.SetAlpha(As<float>(text));
    else if (name == "active")
        _node.SetActive(As<bool>(text));
    else if (name == "taps")
        _node.SetTakesTaps(As<bool>(text));
    else if (name == "canvas")
        _node.SetCanvas(AsCanvas(text));
    else
        return ReadRectangle(name, text);
    return true;
}

// Later attributes overwrite earlier ones: a size of 100 by 50 and then a width of 80 gives 80 by
// 50, but the other way round the width is lost.
bool NodeAttributes::ReadRectangle(std::string_view name, std::string_view text) {
    if (name == "pos")
        _position = As<Vec2>(text);
    else if (name == "size")
        _size = As<Vec2>(text);
    else if (name == "width")
        _size.x = As<float>(text);
    else if (name == "height")
        _size.y = As<float>(text);
    else if (name == "anchor")
        _anchor = As<Alignment>(text);
    else if (name == "pivot")
        _pivot = As<Alignment>(text);
    else if (name == "dock")
        _anchor = _pivot = As<Alignment>(text);
    else if (name == "stretch")
        _stretch = As<Axes>(text);
    else if (name == "margin")
        _margin = As<Insets>(text);
    else
        return false;
    return true;
}

void NodeAttributes::Place() const {
    // Paired so that index 0 is horizontal and 1 vertical, as in the vectors below.
    const Vec2 low(_margin.left, _margin.bottom), high(_margin.right, _margin.top);
    Vec2 anchorMin = _anchor.fraction, anchorMax = _anchor.fraction, position = _position, sizeDelta = _size;
    for (const int axis : {0, 1}) {
        if (!HasAxis(_stretch, axis)) continue;
        anchorMin[axis] = 0;
        anchorMax[axis] = 1;
        // On a stretched axis the margins replace the given size. With margins of 10 and 30 and a
        // pivot of 0.5, the size delta is -40 and the position moves by 10 - 20 = -10.
        sizeDelta[axis] = -low[axis] - high[axis];
        position[axis] += low[axis] + sizeDelta[axis] * _pivot.fraction[axis];
    }
    _node.SetAnchors(anchorMin, anchorMax);
    _node.SetPivot(_pivot.fraction);
    _node.SetSizeDelta(sizeDelta);
    _node.SetPosition(position);
}

}  // namespace keepsake
