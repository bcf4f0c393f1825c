#pragma once

#include <vector>

#include "desktop/sdk/SdkPanel.h"

namespace keepsake {

class Image;
class Label;

/// What plays in place of a rewarded video: a few of the game's treasures pass by while it counts down. It pays when
/// the time is up, and not when it is skipped.
class VideoPanel final : public SdkPanel {
public:
    static constexpr float Seconds = 5;

    static SdkPanel& Show();

    void Bind(Binder& layout) override;

private:
    void OnCreate() override { Refresh(); }
    void Update() override;
    void Refresh();

    Ref<Node> _rays;
    std::vector<Ref<Node>> _slides;
    Ref<Image> _progress;
    Ref<Label> _txtCountdown;
    float _elapsed = 0;
};

}  // namespace keepsake
