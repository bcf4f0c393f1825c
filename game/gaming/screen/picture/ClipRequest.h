#pragma once

#include <string_view>

#include "engine/media/VideoClip.h"
#include "engine/scene/Awaited.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

/// Loads one of a picture's videos for a routine. The value is null when it cannot be loaded, and also when the load
/// succeeds with nothing in it; `Failed` tells the two apart.
class ClipRequest final : public Awaited<VideoClipPtr> {
public:
    ClipRequest(int picId, std::string_view suffix) {
        GameEntry::Picture->LoadTextureVideo(
            picId, suffix, {this, [this](int, VideoClipPtr clip) { Set(std::move(clip)); }}, {this, [this] {
                                                                                                  _failed = true;
                                                                                                  Set(nullptr);
                                                                                              }});
    }

    bool Failed() const { return _failed; }

private:
    bool _failed = false;
};

}  // namespace keepsake
