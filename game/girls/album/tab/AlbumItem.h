#pragma once

#include "engine/scene/Behaviour.h"
#include "game/girls/album/AlbumData.h"

namespace keepsake {

class AlbumPicture;
class Button;
class Image;
class Label;
struct AlbumSelectEventArgs;
struct PictureDownloadEndEventArgs;

/// A girl's cell in the album tab's grid: her latest picture, and how many she has. A tap selects her, and a second one
/// opens her chapters.
class AlbumItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void SetData(const AlbumItemData& girl, int selectedGirlId);

private:
    void OnCreate() override;

    void SetSelected(bool isSelected);
    void RefreshIcon();
    void RefreshTexts();
    void RefreshProgress();
    void OnSelect(const AlbumSelectEventArgs& selection);
    void OnDownloadEnd(const PictureDownloadEndEventArgs& end);
    void OnItemClick();

    Ref<Button> _button;
    Ref<AlbumPicture> _imgIcon;
    Ref<Image> _imgNoPicture, _imgProgress, _imgProgressIcon;
    Ref<Label> _txtName, _txtLockTips, _txtProgress;
    Ref<Node> _objSelected, _objLock;

    AlbumItemData _girl;
    bool _isSelected = false;
};

}  // namespace keepsake
