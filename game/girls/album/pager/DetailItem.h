#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class AlbumPicture;
struct PictureDownloadEndEventArgs;

/// One page of the pager: the whole picture, under a watermark until it is unlocked. A picture that is not on the
/// device (its story opened while the phone was offline) is sent for, and shown when it comes.
class DetailItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void SetData(int picId);
    /// After the picture may have been unlocked.
    void RefreshMark();

private:
    void OnCreate() override;
    void OnDownloadEnd(const PictureDownloadEndEventArgs& end);
    void OnPageClick();

    Ref<AlbumPicture> _imgPicture;
    Ref<Node> _imgMark;
    int _picId = 0;
};

}  // namespace keepsake
