#pragma once

#include <vector>

#include "game/girls/album/AlbumData.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Label;
class RecyclingList;

/// One girl's chapters. It takes the place of the album tab, and brings that back when it closes. Open it with her
/// `AlbumItemData`.
class AlbumContentView final : public VessikBaseUIForm {
public:
    /// Opens it, and closes the album tab.
    static void Enter(const AlbumItemData& girl);
    /// Closes it, if it is open, without going back to the album tab.
    static void Leave();

    void Bind(Binder& layout) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void Localization() override;

    void MakeCell(int index);
    void OnCloseBtnClick() { Close(); }

    Ref<RecyclingList> _list;
    Ref<Label> _txtTitle;

    AlbumItemData _albumItemData;
    std::vector<AlbumContentData> _albumGradeDatas;
    bool _isOpenAlbum = true;
};

}  // namespace keepsake
