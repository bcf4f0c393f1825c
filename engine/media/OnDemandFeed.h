#pragma once

#include <memory>

#include "engine/media/VideoClip.h"
#include "engine/media/VideoFeed.h"

namespace keepsake {

/// The feed on virtual time. It only notes the moment in the texture, and decodes that frame if the texture is ever
/// drawn: a run that draws nothing pays nothing, and one that does gets the same picture every time. Once drawn, or
/// from the start where frames are drawn, it decodes the frames that follow on a thread of its own, and a frame that
/// is due before it is ready waits for it; the texture is only given new pixels when the frame changes. While the
/// texture is not drawn, the thread keeps up with the moments for a lap, so that it has the frame at hand when the
/// texture is drawn again. It has no sound.
class OnDemandFeed final : public VideoFeed {
public:
    explicit OnDemandFeed(VideoClipPtr clip);

    bool IsReady() const override { return true; }
    std::string Error() const override;
    void Show(Texture& target, double seconds) override;

private:
    class Decoder;
    class Painter;

    /// Shared with the texture, which keeps its last frame when the feed is gone.
    std::shared_ptr<Painter> _painter;
};

}  // namespace keepsake
