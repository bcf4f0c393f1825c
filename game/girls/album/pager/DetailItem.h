#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class AlbumPicture;

/// One page of the pager: the whole picture, under a watermark until it is unlocked.
class DetailItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void SetData(int picId);

private:
    void OnPageClick();

    Ref<AlbumPicture> _imgPicture;
    Ref<Node> _imgMark;
};

}  // namespace keepsake
