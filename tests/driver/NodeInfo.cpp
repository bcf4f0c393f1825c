/*
 * Turns the draw order into a list of what is on the screen below a root. `Survey` filters the
 * entries by place and visibility, and `Describe` fills in the text, action and tappable state of
 * each node that remains. Whether a node is tappable comes from the dispatcher's own hit test, so
 * a covered button counts as not tappable.
 */
#include "tests/driver/NodeInfo.h"

#include <ostream>

#include "engine/device/Screen.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDispatcher.h"

namespace keepsake {

namespace {

bool IsTappable(Node& node) {
    const Button* button = node.Find<Button>();
    if (!PointerDispatcher::Current().Enabled() || (button && !button->Interactable())) return false;
    const Vec2 center = node.WorldRect().Center();
    // The node must receive its own taps rather than pass them to another, its centre must lie on
    // the stage, and whatever is hit there must hand the tap to this node.
    return PointerDispatcher::TapReceiver(&node) == &node && Stage::Current().Root().WorldRect().Contains(center) &&
           PointerDispatcher::TapReceiver(PointerDispatcher::NodeAt(center)) == &node;
}

bool IsInView(const DrawOrder::Entry& entry) {
    const Rect view = Stage::Current().Root().WorldRect().Intersection(entry.clip.rect);
    return !view.Empty() && view.Overlaps(entry.graphic->GetNode().WorldRect());
}

const Label* LabelOf(const Node& node) {
    if (!node.Find<Button>()) return node.Find<Label>();
    // A button's label sits on a child, and one that is not running is passed over.
    for (const Label* label : node.FindAllInChildren<Label>())
        if (label->IsRunning()) return label;
    return nullptr;
}

NodeInfo Describe(Node& node) {
    const Rect rect = node.WorldRect();
    NodeInfo info{node, node.FullPath(), Screen::ToPixel(rect.Center()), rect.Size() * Screen::PixelsPerUnit()};
    if (const Label* label = LabelOf(node)) {
        info.text = label->Text();
        info.clipped = label->IsClipped();
    }
    if (const Button* button = node.Find<Button>()) info.action = button->ActionName();
    info.tappable = IsTappable(node);
    return info;
}

}  // namespace

std::vector<NodeInfo> NodeInfo::Survey(const Node& root) {
    // Copied, because a hit test asks for the entries anew.
    const auto current = DrawOrder::Current().Entries();
    const std::vector<DrawOrder::Entry> entries(current.begin(), current.end());

    std::vector<NodeInfo> found;
    for (const DrawOrder::Entry& entry : entries) {
        Node& node = entry.graphic->GetNode();
        // A node with several graphics in a row is listed once. If its first graphic was left out
        // as transparent, the next still gets its chance.
        if (!node.IsInside(root) || !IsInView(entry) || (!found.empty() && found.back().node == &node)) continue;
        NodeInfo info = Describe(node);
        if (info.tappable || entry.alpha * entry.graphic->GetColor().a > 0) found.push_back(std::move(info));
    }
    return found;
}

bool NodeInfo::IsNamed(std::string_view names) const {
    // The slash makes the match start at a whole name: "Panel/_btnClaim" fits
    // "Main/Panel/_btnClaim" but not "Main/SubPanel/_btnClaim".
    return path == names || path.ends_with("/" + std::string(names));
}

std::ostream& operator<<(std::ostream& stream, const NodeInfo& info) {
    return stream << info.path << " \"" << info.text << "\" at " << info.center.x << ' ' << info.center.y;
}

}  // namespace keepsake
