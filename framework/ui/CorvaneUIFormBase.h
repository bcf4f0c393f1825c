#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "runtime/core/UserData.h"
#include "runtime/localization/Language.h"
#include "runtime/ui/UIForm.h"

namespace keepsake {

class Button;
class CorvaneUILocalization;
class Slider;
class Toggle;
struct CorvaneEventArgs;

/// What every screen needs: it fills the display below any notch, sorts by its depth, follows the language and can
/// close itself. An override of a hook calls the base.
///
/// In a layout: the action `Close`. A direct child named "BgImage" also covers the notch.
class CorvaneUIFormBase : public UIForm {
public:
    /// The step of sorting order from one form of a group to the next.
    static constexpr int DepthFactor = 100;

    void Bind(Binder& layout) override;

    /// The sorting order of its canvas: now, and as the layout gave it.
    int Depth() const;
    int OriginalDepth() const { return _originalDepth; }
    /// From `Close` until it is next opened.
    bool IsLeave() const { return _isLeave; }
    bool IsIphoneXDevice() const { return _isIphoneXDevice; }
    static bool IsPortrait();

    /// Stops the form's routines and closes it: at once, or else fading, after a second.
    virtual void Close(bool ignoreFade = true);
    /// Stops the form's routines, and after that many scaled seconds runs `action` and closes.
    void WaitClose(float waitTime, Callback<> action = {});

    /// Takes in the localized texts that were made after the form first opened, and sets them.
    virtual void ReLocalization();
    /// Lists a text made at run time, where it is already listed in its place, and sets it.
    virtual void ReLocalization(CorvaneUILocalization& localization);

    // For a control that the layout has not bound. Null when `path` leads to none and none is added.
    Button* AddButtonListener(std::string_view path, Callback<> callBack, bool isAutoAdd = false);
    Slider* AddSliderListener(std::string_view path, Callback<float> callBack, bool isAutoAdd = false);
    Toggle* AddToggleListener(std::string_view path, Callback<bool> callBack, bool isAutoAdd = false);

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnDepthChanged(int groupDepth, int depthInGroup) override;
    virtual void OnOrientationChanged(int /*orientation*/) {}

    /// Runs inside `OnOpen`, and when the language has changed. Override it for texts that code puts together.
    virtual void Localization();

    /// The canvas, the stretching and the notch: what `OnInit` adds to the framework's own.
    virtual void InitForm();
    virtual void OpeniPhoneX(Node& form);
    virtual void SetiPhoneXBg(Node& background);
    /// Of the notification channel: "Language" and "Orientation".
    virtual void OnEventHandle(const CorvaneEventArgs& event);

private:
    Routine CloseWait(float waitTime, Callback<> action);

    std::vector<Ref<CorvaneUILocalization>> _textsLocalization;
    /// That of the texts as they stand.
    Language _language = Language::Unspecified;
    int _originalDepth = 0;
    bool _textsGathered = false;
    bool _isLeave = false;
    bool _isIphoneXDevice = false;
};

}  // namespace keepsake
