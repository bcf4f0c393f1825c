/*
 * Maps the platform interface onto static Java methods. An operation picks `Main` or `Base` for
 * the class it belongs to; these convert the arguments in order with `ToJava` and pass them to
 * `CallStatic`, which derives the kind of Java result from the C++ return type and unpacks the
 * answer. Operations that have no Java method of their own go through `CustomMethod`, with their
 * name as an argument.
 */
#pragma once

#include "engine/device/JavaBridge.h"
#include "framework/platform/backends/CorvanePlatformInterface.h"

namespace keepsake {

/// The Android backend. Each operation is one static call on one of the two Java classes of the phone's SDK, the main
/// one or the base one; what it does not override reaches no Java. It catches nothing, so any call may throw
/// `JavaError`.
class CorvaneJniComponent final : public CorvanePlatformInterface {
public:
    /// Takes the dotted names of the two classes, and makes an object of each.
    CorvaneJniComponent(JavaBridge& bridge, Text className, Text baseClassName);

    // Java method names are case-sensitive, so the mixed capitals in these texts have to match the
    // Java side exactly.
    bool IsDebug() override { return Base<bool>("IsDebug"); }
    void InitSdk(int type) override { Main("initSdk", type); }
    void HideLogo() override { Main("hideLogo"); }
    void Vibrate(int time) override;
    bool IsIphoneX() override { return Base<bool>("isIphoneX"); }
    std::string GetChannel() override { return Base<std::string>("getChannel"); }
    void Login(int type) override { Main("onLogin", type); }
    bool IsVisitor() override { return Main<bool>("isVisitor"); }

    bool CheckAd(AdsType type, Text placeId) override { return Base<bool>("checkAd", type, placeId); }
    // The ad type crosses as its integer value, so renumbering `AdsType` changes what Java
    // receives.
    void ShowAd(AdsType type, Text placeId, int px, int py) override { Base("showAd", type, placeId, px, py); }
    void CloseAd(AdsType type) override { Base("closeAd", type); }
    // The ad crosses as one JSON text, so a change to how `AdParam` is written reaches the Java
    // side without a change of signature.
    bool CheckConfigAd(const AdParam& ad) override { return Base<bool>("CheckConfigAd", ToJson(ad)); }
    void ShowConfigAd(const AdParam& ad) override { Base("ShowConfigAd", ToJson(ad)); }
    void CloseConfigAd(const AdParam& ad) override { Base("CloseConfigAd", ToJson(ad)); }

    void ToPay(int payId, CorvanePayType payType) override { Base("toPay", payId, payType); }
    void ToShare(Text title, Text content, Text url) override { Main("toShare", title, content, url); }

    void OnEventCount(Text eventName, Text json) override { Base("onEventCount", eventName, json); }
    void OnTrack(Text eventName, Text json) override { Base("onTrack", eventName, json); }
    void OnTrackCorvaneTimer(Text eventName, Text json) override { Base("onTrackCorvaneTimer", eventName, json); }
    void OnEventUserProperty(Text eventName, Text param) override { Base("onEventUserProperty", eventName, param); }
    void OnUserProperty(Text eventName, Text param) override { Base("onUserProperty", eventName, param); }

    void Rate(int star) override { Main("rate", star); }
    // Goes to the base class's `customMethod`, which gets this name as its first argument.
    void CopyToClipboard(Text input) override { CustomMethod("copyTextToClipboard", input); }
    void DownloadApp(Text url) override { Main("downloadApp", url); }
    void OnCheckHotfix() override { Main("OnCheckHotfix"); }
    /// Asks until the answer is not 0.
    int GetVersionCode() override;
    // Passes an empty text and not a null, which `CustomMethod` would send for a missing
    // parameter.
    void ExitGame() override { CustomMethod("ExitGame", ""); }
    void OnLoginOut() override { Main("OnLoginOut"); }

    void CustomMethod(Text name, std::optional<Text> param) override;
    // Here the name is the Java method itself, so it must be a static method of the main class
    // that takes one text.
    void CustomProjectMethod(Text name, Text param) override { Main(name, param); }
    // Here the name is an argument to one fixed Java method, whereas `CustomProjectMethodByString`
    // calls the method of that name on the main class.
    std::string CustomMethodByString(Text name, Text param) override {
        return Base<std::string>("customMethodByString", name, param);
    }
    std::string CustomProjectMethodByString(Text name, Text param) override { return Main<std::string>(name, param); }

    std::string GetAlbumPath() override { return Main<std::string>("getAlbumPath"); }
    void CheckSubscribse(Text sku) override { Main("subscribeState", sku); }
    void BuylyCatchException(Text content) override { Main("buylyCatchException", content); }
    /// Hands over a Java exception that carries the frames of `stackTrace`.
    void RecordCustomException(Text name, Text reason, Text stackTrace) override;
    void ChangeOrientation(Orientation orientation) override { Main("ChangeOrientation", orientation); }
    void StatOpenAppTime(Text key, Text network) override { Main("StatOpenAppTime", key, network); }

    void OnProcessAction(Text status, Text p1, Text p2, Text p3, float score) override {
        Base("OnProcessAction", status, p1, p2, p3, score);
    }
    void OnResourceAction(int type, Text currency, float amount, Text itemType, Text itemId) override {
        Base("OnResourceAction", type, currency, amount, itemType, itemId);
    }

private:
    // Without a template argument the call expects no answer. `Main<int>` asks Java for an int, so
    // the type given here must agree with the return type of the Java method.
    template <class Result = void>
    Result Main(Text method, const auto&... arguments) {
        return CallStatic<Result>(_mainObject, method, {ToJava(arguments)...});
    }
    template <class Result = void>
    Result Base(Text method, const auto&... arguments) {
        return CallStatic<Result>(_baseObject, method, {ToJava(arguments)...});
    }
    // Only the object's type is used, as the class to call; the object itself is not the receiver.
    template <class Result>
    Result CallStatic(const JavaObject& object, Text method, const JavaArguments& arguments) {
        if constexpr (std::is_void_v<Result>) {
            _bridge->CallStatic(object.type, method, arguments, JavaResult::Void);
        } else {
            // A `bool` asks for a Java boolean, an `int` for an int, and anything else for a
            // string. The kind asked for has to match the alternative that `std::get` takes below,
            // so a new result type needs its own case here.
            constexpr JavaResult result = std::same_as<Result, bool>  ? JavaResult::Boolean
                                          : std::same_as<Result, int> ? JavaResult::Int
                                                                      : JavaResult::String;
            return std::get<Result>(_bridge->CallStatic(object.type, method, arguments, result));
        }
    }
    // Turns an argument into a form that a `JavaValue` can hold. An enum becomes an int, and a
    // text view is copied into a string that owns its characters. Other values, such as numbers,
    // Java objects and a ready `JavaValue`, pass unchanged, which lets `CustomMethod` prepare a
    // null itself.
    template <class T>
    static JavaValue ToJava(const T& value) {
        if constexpr (std::is_enum_v<T>)
            return static_cast<int>(value);
        else if constexpr (std::same_as<T, Text>)
            return std::string(value);
        else
            return value;
    }

    Ref<JavaBridge> _bridge;
    // Made once in the constructor, so a class that cannot be created shows up there and not at
    // the first request.
    JavaObject _mainObject, _baseObject;
    // 0 stands for not known yet, so an answer of 0 is not cached.
    int _versionCode = 0;
};

}  // namespace keepsake
