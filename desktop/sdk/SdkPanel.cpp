/*
 * Builds a panel in the foreground layer at the highest order, and on a decision destroys its node
 * before passing the answer to the callback.
 */
#include "desktop/sdk/SdkPanel.h"

#include "engine/scene/Layouts.h"
#include "engine/scene/Stage.h"

namespace keepsake {

Node& SdkPanel::Present(std::string_view layout) {
    Node& panel = Layouts::Instantiate(layout, Stage::Current().Root());
    panel.SetCanvas(Canvas{SortingLayer::Foreground, std::numeric_limits<int>::max()});
    return panel;
}

void SdkPanel::Finish(bool accepted) {
    GetNode().Destroy();
    _onDecided.Take()(accepted);
}

}  // namespace keepsake
