#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class BuiltinText;
class Image;
class Label;
class RawImage;
class Texture;

/// Why the start-up cannot go on.
enum class StartupNotice { Damaged, UpdateFailed, Outdated, DamagedSave };

/// The screen that covers the start of the game, and the way into and out of a level. It is no form but one object of
/// the start scene. Its bar runs to 90% by itself, waits for `FinishLoad`, and closes the screen when it is full.
///
/// In a layout: `minLoadTime`, `maxDots`, `animationDuration`.
class LoadingView : public Behaviour {
public:
    /// Shows the screen, or starts it over.
    static void OpenView(bool showBack = false);
    /// The callback runs when the screen closes. While it is not shown this does nothing, and the callback is dropped.
    static void FinishLoad(Callback<> callback = {});
    static bool IsLoadingViewActive();
    /// At once, and runs the callbacks.
    static void CloseView();
    /// Replaces the bar with a message.
    static void ShowNotice(StartupNotice notice);

    void Bind(Binder& layout) override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void Open(bool showBack);
    void Close();
    void LoadLastPicture();
    void ShowPicture(std::shared_ptr<Texture> picture);
    void DrawProgress();
    void DrawDots();
    void DrawTip();
    void Trace(const char* what, const char* activeLabel, bool hasCallback) const;

    Ref<Node> _objBack, _titleArt, _progressGroup, _tipsGroup, _noticeGroup;
    Ref<RawImage> _imgGirl;
    Ref<Image> _progressFill;
    Ref<Label> _loadingTxt, _progessText, _tipsTitleText, _tipsText, _noticeText;
    Ref<BuiltinText> _baseText;
    /// By `StartupNotice`.
    std::vector<Ref<BuiltinText>> _notices;

    int _maxDots = 3;
    float _animationDuration = 1;
    float _minLoadTime = 3;

    float _curLoadTime = 0;
    /// Goes on while the bar waits.
    float _dotsTime = 0;
    bool _isFinishLoad = false;
    std::vector<Callback<>> _onCloseViewCallBack;
};

}  // namespace keepsake
