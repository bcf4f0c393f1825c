#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class AlbumSlot;
class Image;
class Label;
struct AlbumContentData;

/// One chapter of a girl's album: a story's name over its pictures, in a frame that turns gold when it is finished.
class AlbumContentItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void SetData(const AlbumContentData& chapter);

private:
    std::vector<Ref<AlbumSlot>> _slots;
    Ref<Image> _imgFrame;
    Ref<Label> _txtChapter, _txtStoryTitle, _txtUnlock;
    Ref<Node> _objBigLock;
};

}  // namespace keepsake
