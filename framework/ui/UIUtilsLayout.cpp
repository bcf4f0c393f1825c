/*
 * Sets draw order through node canvases, and measures screen height and label text for layout
 * code.
 */
#include "engine/device/Screen.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/text/Label.h"
#include "framework/ui/UIUtils.h"

namespace keepsake {

void UIUtils::SetImageSortOrder(Node& node, SortingLayer layer, int sortingOrder) {
    node.SetCanvas(Canvas{layer, sortingOrder});
}

void UIUtils::SetParticleOrder(Node& target, int targetOrder, int zOrder) {
    for (ParticleEmitter* emitter : target.FindAllInChildren<ParticleEmitter>()) {
        Node& node = emitter->GetNode();
        // The layer is read back before the canvas is replaced, so only the order changes: a base
        // of 10 with a `zOrder` of 2 gives 12.
        SetImageSortOrder(node, node.EffectiveCanvas().layer, targetOrder + zOrder);
    }
}

void UIUtils::SetParticleOrder(const Node& beside, Node& target, int zOrder) {
    SetParticleOrder(target, beside.EffectiveCanvas().order, zOrder);
}

float UIUtils::GetHeightScale() {
    constexpr float ReferenceHeight = 1920;
    // Never below 1: a height of 2400 gives 1.25, and 1280 gives 1.
    return std::max(1.0f, Screen::Height() / ReferenceHeight);
}

float UIUtils::GetTextWidth(const Label* label, bool isSplit) {
    if (!label) return 0;
    const std::string_view text = label->Text();
    // Split text is measured by its first line only; otherwise the lines are joined, and "ab\ncd"
    // counts as "abcd".
    if (isSplit) return label->Measure(text.substr(0, text.find('\n'))).x;
    std::string line(text);
    std::erase(line, '\n');
    return label->Measure(line).x;
}

}  // namespace keepsake
