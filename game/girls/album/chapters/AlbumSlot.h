#pragma once

#include "engine/scene/Behaviour.h"
#include "game/girls/album/AlbumData.h"

namespace keepsake {

class AlbumPicture;
class Button;

/// The place of one picture in a chapter. It stays locked until the picture is earned and on the device; from then on a
/// tap opens the pager.
class AlbumSlot final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void SetData(const AlbumData& slot);

private:
    void OnSlotClick();

    Ref<Button> _button;
    Ref<AlbumPicture> _imgPicture;
    Ref<Node> _objPhoto, _objLock;
    AlbumData _slot;
};

}  // namespace keepsake
