#include "desktop/sdk/VideoPanel.h"

#include "engine/core/Clock.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"

namespace keepsake {

namespace {

constexpr float RayDegreesPerSecond = -20;
/// The part of its time in which a slide grows, and again in which it shrinks.
constexpr float SlidePop = 0.15f;

}  // namespace

KEEPSAKE_SCRIPT(VideoPanel);

SdkPanel& VideoPanel::Show() {
    return Present("VideoPanel").Get<VideoPanel>();
}

void VideoPanel::Bind(Binder& layout) {
    layout.Field("_rays", _rays);
    layout.Field("_slides", _slides);
    layout.Field("_progress", _progress);
    layout.Field("_txtCountdown", _txtCountdown);
    layout.Action("OnTestVideoSkip", &SdkPanel::Decline);
}

void VideoPanel::Update() {
    _elapsed += Clock::RealDelta();
    if (_elapsed < Seconds)
        Refresh();
    else
        Accept();
}

void VideoPanel::Refresh() {
    const float progress = _elapsed / Seconds;
    _progress->SetFillAmount(progress);
    _txtCountdown->SetText(Localized("TestVideo/RewardIn", std::ceil(Seconds - _elapsed)));
    _rays->SetRotation(_elapsed * RayDegreesPerSecond);
    for (size_t i = 0; i < _slides.size(); ++i) {
        const float phase = progress * _slides.size() - i;
        const float size = std::min(std::min(phase, 1 - phase) / SlidePop, 1.0f);
        _slides[i]->SetActive(size > 0);
        _slides[i]->SetScale(std::max(size, 0.0f));
    }
}

}  // namespace keepsake
