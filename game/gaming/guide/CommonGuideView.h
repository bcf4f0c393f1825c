#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "game/gaming/guide/CommonGuideData.h"
#include "game/shell/forms/GameUIForm.h"

namespace keepsake {

struct CommonGuideEventArgs;

/// The shade that shows the steps of `CommonGuideManager`, with each one's targets above it.
class CommonGuideView final : public GameUIForm {
public:
    void Bind(Binder& layout) override;

private:
    /// A target, and what it was like before.
    struct Lifted {
        Ref<Node> node;
        std::optional<Canvas> canvas;
        bool takesTaps;
    };

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    /// It sorts in a layer of its own, whatever other forms are open.
    void OnDepthChanged(int, int) override {}
    void OnGuideEvent(const CommonGuideEventArgs& event);
    void OnBgClick();

    Routine ShowNextStep();
    void ResetContent(const std::string& fingerIconPath);
    void ShowTargets(const CommonGuideData& step);
    void Lift(Node& target, int order, bool pressable);
    void HidePointer();
    void EndStep();

    CommonGuideUIContent _content;
    Ref<Node> _copyHolder;
    std::vector<Lifted> _lifted;
    std::optional<CommonGuideData> _current;
    bool _isBgListening = false;  // A press on the shade moves on.
};

}  // namespace keepsake
