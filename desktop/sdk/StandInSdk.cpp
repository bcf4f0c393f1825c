/*
 * Answers the game's calls to the SDK on a desktop. A static call is announced through Called,
 * carried out by Perform and answered by Answer, or by a default of the expected type. Purchases
 * go to the TestStore and ads to ShowAd; both leave the outcome to Decide, which gets it from a
 * panel or a timer or, in Manual mode, not at all. Results go back to the game as JSON messages
 * through Send. Open panels are kept in a list, so that the back key can decline the top one.
 */
#include "desktop/sdk/StandInSdk.h"

#include "desktop/sdk/TestStore.h"
#include "desktop/sdk/VideoPanel.h"
#include "engine/core/Format.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/scene/Stage.h"
#include "framework/foundation/CorvaneTimer.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/records/CorvaneAdData.h"
#include "framework/platform/records/CorvaneNetLoginData.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"

namespace keepsake {

namespace {

namespace Action = CorvaneConstant::ActionName;

constexpr float AutoAnswerSeconds = 0.5f;

// An argument that is not a string reads as empty, but an index past the end throws.
std::string TextAt(const JavaArguments& arguments, size_t index) {
    const auto* text = std::get_if<std::string>(&arguments.at(index));
    return text ? *text : "";
}

// Stricter than TextAt: an argument that is not an int throws. Enums cross the bridge as ints and
// are cast here.
template <class T = int>
T NumberAt(const JavaArguments& arguments, size_t index) {
    return static_cast<T>(std::get<int>(arguments.at(index)));
}

AdParam AdRequestIn(const JavaArguments& arguments) {
    return FromJson<AdParam>(TextAt(arguments, 0)).value();
}

// The value has the type that the caller expects, so that a method without an answer of its own
// still yields a usable result; a kind not listed gives null.
JavaValue DefaultOf(JavaResult result) {
    switch (result) {
        case JavaResult::Boolean: return false;
        case JavaResult::Int: return 0;
        case JavaResult::String: return std::string();
        default: return nullptr;
    }
}

std::string LegalPage(std::string_view which) {
    return which == "privacy" ? Constant::PrivacyPolicyURL : Constant::TermsOfServiceURL;
}

// The privacy name yields the page's address here, while PerformCustom opens that page. Either way
// LegalPage picks the privacy policy for "privacy" and the terms of service for any other text.
std::string AnswerCustom(std::string_view name, std::string_view param) {
    if (name == Constant::AnalyticsID::SingularTrackAction) return "accepted";
    if (name == Action::PrivacyPolicy) return LegalPage(param);
    if (name == Action::JoinQQGroup) return "false";
    return {};
}

void PerformCustom(std::string_view name, std::string param) {
    if (name == "copyTextToClipboard")
        Device::SetClipboard(std::move(param));
    else if (name == Action::PrivacyPolicy)
        Device::OpenUrl(LegalPage(param));
    else if (name == Action::ExitGame)
        Stage::Current().RequestQuit();
}

}  // namespace

// The store receives this object before it is fully built, so the store's constructor may keep the
// reference but must not call through it.
StandInSdk::StandInSdk() : _store(std::make_unique<TestStore>(*this)) {
    Stage::Current().On(Phase::Messages).Add(this, &StandInSdk::TakeBackKey);
}

// Defined here because the unique_ptr needs the whole TestStore type to delete it, and the header
// only declares that type.
StandInSdk::~StandInSdk() = default;

const OrderLedger& StandInSdk::Ledger() const {
    return _store->Ledger();
}

std::string StandInSdk::Describe(const JavaValue& value) {
    return std::visit(
        []<class T>(const T& one) -> std::string {
            // The handle is read as a std::string without a check, which holds for objects made by
            // New and NewArray. An object with any other handle must not come here.
            if constexpr (std::same_as<T, JavaObject>)
                return *static_cast<const std::string*>(one.handle.get());
            else if constexpr (std::is_null_pointer_v<T>)
                return "null";
            else
                return ToString(one);
        },
        value);
}

JavaObject StandInSdk::New(std::string_view className, const JavaArguments& arguments) {
    const std::string description =
        Format("{0}({1})", className, Join(std::views::transform(arguments, Describe), ", "));
    return {std::string(className), std::make_shared<std::string>(description)};
}

JavaObject StandInSdk::NewArray(std::string_view elementClass, const std::vector<JavaObject>& elements) {
    // Elements "A(1)" and "A(2)" of class "A" give the description "A[](A(1), A(2))".
    return New(Format("{0}[]", elementClass), {elements.begin(), elements.end()});
}

JavaValue StandInSdk::Call(const JavaObject&, std::string_view, const JavaArguments&, JavaResult result) {
    return DefaultOf(result);
}

JavaValue StandInSdk::CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments,
                                 JavaResult result) {
    // Listeners hear of the call before it has any effect, and also of methods that Perform and
    // Answer do not know.
    Called.Emit({std::string(className), std::string(method), arguments});
    Perform(method, arguments);
    return Answer(method, arguments).value_or(DefaultOf(result));
}

std::optional<JavaValue> StandInSdk::Answer(std::string_view method, const JavaArguments& arguments) const {
    if (method == "checkAd") return IsFullScreenAd(NumberAt<AdsType>(arguments, 0));
    if (method == "CheckConfigAd") return IsFullScreenAd(AdRequestIn(arguments).mType);
    if (method == "customMethodByString") return AnswerCustom(TextAt(arguments, 0), TextAt(arguments, 1));
    if (method == "getChannel") return std::string("desktop");
    if (method == "getVersionCode") return 1;
    return std::nullopt;
}

void StandInSdk::Perform(std::string_view method, const JavaArguments& arguments) {
    if (method == "toPay")
        _store->Buy(NumberAt(arguments, 0), NumberAt<CorvanePayType>(arguments, 1));
    else if (method == "showAd")
        ShowAd({NumberAt<AdsType>(arguments, 0), TextAt(arguments, 1)});
    else if (method == "ShowConfigAd")
        ShowAd(AdRequestIn(arguments));
    else if (method == "customMethod")
        PerformCustom(TextAt(arguments, 0), TextAt(arguments, 1));
    else if (method == "downloadApp")
        Device::OpenUrl(TextAt(arguments, 0));
    else if (method == "onLogin")
        Send("LoginData", ToJson(CorvaneNetLoginData(Device::UniqueIdentifier(), "")));
}

// Any status but "shown" and "clicked" uses up the game's callback, so "OnVideoAdReward" hears only the last.
void StandInSdk::ShowAd(const AdParam& ad) {
    using enum CallBackStatus;
    // Holds the ad by value, because the copy inside the finish callback is used after ShowAd has
    // returned.
    const auto report = [this, ad](const char* entry, CallBackStatus status) {
        CorvaneAdData result(ad.mType, status, ad.mCpPlaceId);
        result.ecpm = "0";
        Send(entry, ToJson(result));
    };
    // Nothing is reported in this mode, not even a failed load or that the ad is shown; a test
    // sends every message itself.
    if (_mode == SdkMode::Manual) return;
    if (!IsFullScreenAd(ad.mType)) return report("OnVideoAdReward", CALL_LOADFALIED);
    report("AdStatusListen", CALL_AD_SHOW);
    const auto finish = [report](bool watched) {
        // The reward goes out before the close, and a declined video is reported as skipped.
        report("OnVideoAdReward", watched ? CALL_SUCCESS : CALL_SKIPPED);
        report("AdStatusListen", CALL_CLOSE);
    };
    Decide(VideoPanel::Show, {this, finish});
}

// Neither way answers during this call: the panel waits for the player, and the timer for half a
// second of real time. Callers may therefore finish their own bookkeeping after it returns.
void StandInSdk::Decide(const std::function<SdkPanel&()>& showPanel, Callback<bool> onDecided) {
    if (_mode == SdkMode::AskPlayer) {
        _panels.emplace_back(showPanel())->SetOnDecided(std::move(onDecided));
    } else if (_mode == SdkMode::Auto) {
        CorvaneTimer::Register(AutoAnswerSeconds, {this, [onDecided] { onDecided(true); }}, {}, /*isLooped=*/false,
                               /*useRealTime=*/true);
    }
}

// On a phone the SDK's screens are not the game's, and the game does not hear the key that closes them.
void StandInSdk::TakeBackKey() {
    // Panels that were decided have destroyed their nodes. Their empty references must go first,
    // or the last entry might not be an open panel.
    std::erase_if(_panels, [](const Ref<SdkPanel>& panel) { return !panel; });
    if (_panels.empty() || !Input::BackPressed()) return;
    // Consumed even though the panel handles it, so that one press closes one panel and does
    // nothing more in the game.
    Input::Consume(InputEvent::Kind::Back);
    _panels.back()->Decline();
}

}  // namespace keepsake
