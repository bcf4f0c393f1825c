#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Label;

struct LevelGuideViewData {
    Ref<Node> guideItem;
    std::string guideText;  // A key; empty for no tip.
};

/// The tutorial's shade over the first board, with a finger on the tile to tap. A tap on the shade ends the lesson.
class LevelGuideView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;
    void SetData(const LevelGuideViewData& data);

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnBgClick();

    Ref<Node> _finger, _tips;
    Ref<Label> _txtTips;
    Tween _pulse;
};

}  // namespace keepsake
