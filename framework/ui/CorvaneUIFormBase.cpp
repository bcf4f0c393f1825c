/*
 * Sets a form up, opens it, keeps its sorting order and texts current, and closes it. Setup gives
 * the form a canvas, records the canvas's order and makes room for a notch; later depth changes
 * build on that recorded order. Opening subscribes to the notification channel, through which
 * language and orientation changes arrive, and closing unsubscribes. `Close` goes through
 * `WaitClose`, which ends in `CorvaneUIExtensionBase::CloseUIForm` at once or from a routine.
 */
#include "framework/ui/CorvaneUIFormBase.h"

#include "engine/device/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/CorvaneFrameworkUIGroupHelper.h"
#include "framework/ui/CorvaneNotification.h"
#include "framework/ui/CorvaneUIExtensionBase.h"
#include "framework/ui/CorvaneUILocalization.h"
#include "framework/ui/UIUtils.h"
#include "runtime/localization/LocalizationComponent.h"

namespace keepsake {

namespace {

using namespace CorvaneConstant::Notification;

constexpr float NotchHeight = 64;
constexpr float FadeSeconds = 0.4f;
// Longer than the fade, so the form has been fully transparent for 0.6 seconds when it closes.
constexpr float FadingCloseSeconds = 1;

/// Upwards, leaving the bottom edge where it is.
void MoveTopEdge(Node& node, float distance) {
    node.SetSizeDelta(node.SizeDelta() + Vec2(0, distance));
    // Growing by `distance` pushes the bottom edge down by `distance * pivot.y`, and this moves it
    // back. With a pivot of 0.5 and a distance of -64, the height drops by 64 and the position by
    // 32, so the top comes down by 64 and the bottom stays.
    node.SetPosition(node.Position() + Vec2(0, distance * node.Pivot().y));
}

void ShiftCanvases(Node& node, int delta) {
    // A node with no canvas of its own is passed over, but its children are still visited. One
    // delta for all keeps nested canvases in the same order relative to each other.
    if (const auto canvas = node.OwnCanvas()) node.SetCanvas(Canvas{canvas->layer, canvas->order + delta});
    for (Node& child : node.Children()) ShiftCanvases(child, delta);
}

template <class Control>
Control* ControlAt(const Node& form, std::string_view path, bool isAutoAdd) {
    Node* node = form.FindChild(path);
    if (!node) return nullptr;
    return isAutoAdd ? &node->GetOrAdd<Control>() : node->Find<Control>();
}

}  // namespace

void CorvaneUIFormBase::Bind(Binder& layout) {
    layout.Action("Close", Callback<>(this, [this] { Close(); }));
}

int CorvaneUIFormBase::Depth() const {
    return GetNode().EffectiveCanvas().order;
}

bool CorvaneUIFormBase::IsPortrait() {
    // A square screen counts as portrait.
    return Screen::Height() >= Screen::Width();
}

void CorvaneUIFormBase::OnInit(const std::any&) {
    InitForm();
}

void CorvaneUIFormBase::InitForm() {
    Node& form = GetNode();
    if (!form.OwnCanvas()) form.SetCanvas(Canvas{});
    // This has to be the layout's own order, not one raised by a group: `OnDepthChanged` adds it
    // to every depth it works out, so a raised value would be counted twice.
    _originalDepth = Depth();
    form.FillParent();

    // Must be read before `OpeniPhoneX` sets the flag. On a second setup the form is stretched and
    // shortened anew, but the background still has its first 64 and would gain another 64.
    const bool coversNotchAlready = _isIphoneXDevice;  // A host form is set up twice.
    OpeniPhoneX(form);
    Node* background = form.FindChild("BgImage");
    if (!background) background = form.FindChild("bgImage");
    if (background && !coversNotchAlready) SetiPhoneXBg(*background);
}

void CorvaneUIFormBase::OpeniPhoneX(Node& form) {
    // In landscape the flag is not touched, so on a first setup it stays false and the background
    // is left alone too.
    if (!IsPortrait()) return;
    _isIphoneXDevice = CorvaneGameEntryBase::Platform && CorvaneGameEntryBase::Platform->IsIphoneX();
    if (_isIphoneXDevice) MoveTopEdge(form, -NotchHeight);
}

void CorvaneUIFormBase::SetiPhoneXBg(Node& background) {
    if (_isIphoneXDevice) MoveTopEdge(background, NotchHeight);
}

void CorvaneUIFormBase::OnOpen(const std::any&) {
    // A fading close leaves the alpha at 0, so a form that is opened again would stay invisible
    // without this.
    GetNode().SetAlpha(1);
    _isLeave = false;
    CorvaneNotification::AddNotification(EID_UI_BASE, this, &CorvaneUIFormBase::OnEventHandle);
    Localization();
}

void CorvaneUIFormBase::OnClose(bool, const std::any&) {
    CorvaneNotification::RemoveNotification(EID_UI_BASE, this, &CorvaneUIFormBase::OnEventHandle);
    // Lets go of what `UIUtils::ReplaceImageSpriteAsset` has had held under this form's name.
    UIUtils::UnloadDependencyObjFromAsset(*this);
}

void CorvaneUIFormBase::OnDepthChanged(int groupDepth, int depthInGroup) {
    const int depth =
        groupDepth * CorvaneFrameworkUIGroupHelper::DepthFactor + depthInGroup * DepthFactor + _originalDepth;
    // Shifts by the difference rather than setting the order, so nested canvases keep their
    // offsets. With group depth 0, place 3 and an original depth of 5, the target is 3 * 100 + 5 =
    // 305; if the form is at 105, all move by 200, and a child canvas at 107 goes to 307.
    if (depth != Depth()) ShiftCanvases(GetNode(), depth - Depth());
}

void CorvaneUIFormBase::OnEventHandle(const CorvaneEventArgs& event) {
    if (event.EventType == LANGUAGE)
        Localization();
    else if (event.EventType == ORIENTATION)
        OnOrientationChanged(UserDataOr<int>(event.UserData));
}

void CorvaneUIFormBase::Localization() {
    const LocalizationComponent& localization = *CorvaneGameEntryBase::Localization;
    if (_language == localization.CurrentLanguage()) return;
    // While its dictionary is still loading, the new language does not count as done.
    _language = localization.RawStrings().empty() ? Language::Unspecified : localization.CurrentLanguage();

    // The first pass searches the whole form and fills the list. Later passes go through the list
    // alone, so a text added since is missed until one of the `ReLocalization` methods takes it
    // in.
    if (!std::exchange(_textsGathered, true)) return ReLocalization();
    for (const Ref<CorvaneUILocalization>& text : _textsLocalization)
        if (text) text->SetText();
}

void CorvaneUIFormBase::ReLocalization() {
    for (CorvaneUILocalization* text : GetNode().FindAllInChildren<CorvaneUILocalization>()) ReLocalization(*text);
}

void CorvaneUIFormBase::ReLocalization(CorvaneUILocalization& localization) {
    // Entries of destroyed texts are dropped here, and the search below keeps a text from being
    // listed twice.
    std::erase_if(_textsLocalization, [](const auto& text) { return !text; });
    if (std::ranges::find(_textsLocalization, &localization) == _textsLocalization.end())
        _textsLocalization.emplace_back(localization);
    localization.SetText();
}

Button* CorvaneUIFormBase::AddButtonListener(std::string_view path, Callback<> callBack, bool isAutoAdd) {
    // Looks without adding first, to tell a button the layout has from one made here. Only a new
    // one gets the press scale of 1; an existing one keeps its own.
    Button* button = ControlAt<Button>(GetNode(), path, false);
    if (!button) {
        button = ControlAt<Button>(GetNode(), path, isAutoAdd);
        if (button) button->SetPressScale(1);
    }
    if (button) button->Clicked.Add(std::move(callBack));
    return button;
}

Slider* CorvaneUIFormBase::AddSliderListener(std::string_view path, Callback<float> callBack, bool isAutoAdd) {
    Slider* slider = ControlAt<Slider>(GetNode(), path, isAutoAdd);
    if (slider) slider->Changed.Add(std::move(callBack));
    return slider;
}

Toggle* CorvaneUIFormBase::AddToggleListener(std::string_view path, Callback<bool> callBack, bool isAutoAdd) {
    Toggle* toggle = ControlAt<Toggle>(GetNode(), path, isAutoAdd);
    if (toggle) toggle->Changed.Add(std::move(callBack));
    return toggle;
}

void CorvaneUIFormBase::Close(bool ignoreFade) {
    _isLeave = true;
    // Has to come before the fade starts, because `WaitClose` stops all the form's routines and
    // would stop the fade as well.
    WaitClose(ignoreFade ? 0 : FadingCloseSeconds);
    if (!ignoreFade && IsOpen()) StartRoutine(CorvaneUIExtensionBase::FadeToAlpha(GetNode(), 0, FadeSeconds));
}

void CorvaneUIFormBase::WaitClose(float waitTime, Callback<> action) {
    // This also ends a close that is still waiting, so the latest call decides when the form
    // closes.
    StopAllRoutines();
    if (waitTime > 0)
        StartRoutine(CloseWait(waitTime, std::move(action)));
    else
        CorvaneUIExtensionBase::CloseUIForm(*CorvaneGameEntryBase::UI, *this);
}

Routine CorvaneUIFormBase::CloseWait(float waitTime, Callback<> action) {
    co_await Seconds(waitTime);
    // Runs before the close, while the form still holds its assets and its subscription.
    action();
    CorvaneUIExtensionBase::CloseUIForm(*CorvaneGameEntryBase::UI, *this);
}

}  // namespace keepsake
