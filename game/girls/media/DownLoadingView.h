#pragma once

#include "game/girls/media/DownLoadingViewData.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Image;
class Label;
struct PictureDownloadChangedEventArgs;
struct PictureDownloadEndEventArgs;

/// Shows how one download is going, and closes when it has arrived; after a failure it waits for the player. A game
/// that started offline is turned to its web host here. Open it with a `DownLoadingViewData`.
class DownLoadingView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;
    void OnResponseEscKey() override { OnCloseBtnClick(); }

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Localization() override;

    void OnDownloadChanged(const PictureDownloadChangedEventArgs& changed);
    void OnDownloadEnd(const PictureDownloadEndEventArgs& end);
    void OnCloseBtnClick();
    void ShowProgress(int64_t received, int64_t total);

    Ref<Label> _txtTitle, _txtDescription, _txtProgress;
    Ref<Image> _imgProgress;

    DownLoadingViewData _data;
    float _checkTime = 0;
};

}  // namespace keepsake
