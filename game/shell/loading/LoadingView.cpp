/*
 * Runs the loading screen, a single view that other code reaches through static calls. Open resets
 * the clocks and the finish flag, Update moves the bar, and Close hides the view and then runs the
 * stored callbacks. The bar shows time and not real progress: it runs up to WaitingProgress, waits
 * there for FinishLoad, and then runs on to the end. Picture and tip are filled in as soon as
 * their sources are there, so the view also works before the tables and the dictionary have
 * loaded.
 */
#include "game/shell/loading/LoadingView.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/loading/BuiltinText.h"
#include "runtime/localization/LocalizationComponent.h"

namespace keepsake {

namespace {

/// Where the bar waits for `FinishLoad`.
constexpr float WaitingProgress = 0.9f;
// The keys UI/Tips/Text1 to UI/Tips/Text20 go with this number; change them together.
constexpr int TipCount = 20;

// Set in OnCreate. Only FinishLoad and IsLoadingViewActive may be called before that, as the other
// static calls use it unchecked.
Ref<LoadingView> instance;

}  // namespace

KEEPSAKE_SCRIPT(LoadingView);

void LoadingView::OpenView(bool showBack) {
    instance->Open(showBack);
    // Nothing of the screen it covers is seen again before the screen closes, and what comes next is loaded meanwhile.
    Renderer::ScreenLeft();
}

void LoadingView::FinishLoad(Callback<> callback) {
    // With no active view the callback is neither kept nor called.
    if (!IsLoadingViewActive()) return;
    instance->Trace("FinishLoad requested", "active", bool(callback));
    instance->_isFinishLoad = true;
    // Callbacks add up over several calls and run in the order they came.
    if (callback) instance->_onCloseViewCallBack.push_back(std::move(callback));
}

bool LoadingView::IsLoadingViewActive() {
    return instance && instance->GetNode().ActiveSelf();
}

void LoadingView::CloseView() {
    // Does not wait for the minimum time; callbacks stored so far still run.
    instance->Close();
}

void LoadingView::ShowNotice(StartupNotice notice) {
    // The enum value is the index, so the layout must list the notices in the order of
    // StartupNotice.
    instance->_noticeText->SetText(instance->_notices.at(static_cast<size_t>(notice))->Text());
    instance->_noticeGroup->SetActive(true);
    instance->_progressGroup->SetActive(false);
}

void LoadingView::Bind(Binder& layout) {
    layout.OptionalField("_objBack", _objBack);
    layout.Field("_titleArt", _titleArt);
    layout.Field("_progressGroup", _progressGroup);
    layout.Field("_tipsGroup", _tipsGroup);
    layout.Field("_noticeGroup", _noticeGroup);
    layout.Field("_imgGirl", _imgGirl);
    layout.Field("_progressFill", _progressFill);
    layout.Field("_loadingTxt", _loadingTxt);
    layout.Field("_progessText", _progessText);
    layout.Field("_tipsTitleText", _tipsTitleText);
    layout.Field("_tipsText", _tipsText);
    layout.Field("_noticeText", _noticeText);
    layout.Field("_baseText", _baseText);
    layout.Field("_notices", _notices);
    layout.Value("maxDots", _maxDots);
    layout.Value("animationDuration", _animationDuration);
    layout.Value("minLoadTime", _minLoadTime);
}

void LoadingView::OnCreate() {
    instance = this;
}

void LoadingView::Start() {
    Open(false);
}

void LoadingView::Update() {
    _dotsTime += Clock::Delta();
    // With a minimum of 2 seconds, the time stops at about 1.8 until FinishLoad, then runs on for
    // the last tenth. If FinishLoad comes early, the full 2 seconds still pass. The dots have
    // their own clock and so keep moving during the wait.
    if (_isFinishLoad || _curLoadTime < WaitingProgress * _minLoadTime) _curLoadTime += Clock::Delta();
    DrawProgress();
    if (_isFinishLoad && _curLoadTime >= _minLoadTime) Close();
}

void LoadingView::Open(bool showBack) {
    if (_objBack) _objBack->SetActive(showBack);
    GetNode().SetActive(true);
    _curLoadTime = _dotsTime = 0;
    _isFinishLoad = false;
    // Hiding the tip is what makes DrawTip pick a new one for this opening.
    _tipsGroup->SetActive(false);
    DrawProgress();
    LoadLastPicture();
}

void LoadingView::Close() {
    // The list is emptied before anything runs, so a callback that opens the view again can store
    // new ones without disturbing this loop.
    const auto callbacks = std::exchange(_onCloseViewCallBack, {});
    Trace("CloseView begin", "activeBefore", !callbacks.empty());
    GetNode().SetActive(false);
    Trace("CloseView invoke callback", "activeAfter", !callbacks.empty());
    // Run after the view is hidden, so IsLoadingViewActive is already false for them, unless an
    // earlier one has opened it again.
    for (const Callback<>& callback : callbacks) Guarded(callback);
}

// With no picture to be had, as before the tables have loaded, the old one or the title art stays.
void LoadingView::LoadLastPicture() {
    if (!GameEntry::Girls) return;
    int pictureId = GameEntry::Girls->GetLastPictureID();
    // With no last picture, the first one listed for (1, 1) is taken.
    if (pictureId <= 0) {
        const std::vector<int> first = GameEntry::Girls->GetGirlGradePictureID(1, 1);
        if (first.empty()) return;
        pictureId = first.front();
    }
    GameEntry::Picture->LoadTexture(pictureId, {this, &LoadingView::ShowPicture});
}

void LoadingView::ShowPicture(TexturePtr picture) {
    if (!picture) return;
    _imgGirl->SetTexture(std::move(picture));
    _imgGirl->GetNode().SetActive(true);
    // The title art gives way only once a texture has really come.
    _titleArt->SetActive(false);
}

void LoadingView::DrawProgress() {
    // A minimum of 0 or less counts as done, which also avoids dividing by zero.
    const float progress = _minLoadTime > 0 ? Clamp01(_curLoadTime / _minLoadTime) : 1;
    _progressFill->SetFillAmount(progress);
    // Cut off and not rounded: 0.999 reads 99%, so 100% appears only when the bar is full.
    _progessText->SetText(Format("{0}%", TruncateToInt(progress * 100)));
    DrawDots();
    DrawTip();
}

void LoadingView::DrawDots() {
    // With 3 dots and a duration of 1 second, 0.5 gives 1 dot, 1.0 gives 3, and 1.4 gives 4 modulo
    // 4, so none. The + 1 makes room for the step without dots.
    const int dots =
        _animationDuration > 0 ? Modulo(TruncateToInt(_dotsTime / _animationDuration * _maxDots), _maxDots + 1) : 0;
    _loadingTxt->SetText(_baseText->Text() + std::string(dots, '.'));
}

void LoadingView::DrawTip() {
    // Tried on each frame until the strings are there; after that the active group keeps the same
    // tip until the next opening.
    if (_tipsGroup->ActiveSelf() || !GameEntry::Localization || GameEntry::Localization->RawStrings().empty()) return;
    _tipsTitleText->SetKey("UI/Tips");
    _tipsText->SetKey(Format("UI/Tips/Text{0}", Random::Range(1, TipCount + 1)));
    _tipsGroup->SetActive(true);
}

void LoadingView::Trace(const char* what, const char* activeLabel, bool hasCallback) const {
    CorvaneDebug::LogD("[LoadingView] {0}. frame={1}, time={2:F3}, {3}={4}, hasCallback={5}", what, Clock::Frame(),
                       Clock::RealTime(), activeLabel, GetNode().ActiveSelf(), hasCallback);
}

}  // namespace keepsake
