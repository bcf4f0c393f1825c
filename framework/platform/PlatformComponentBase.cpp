// The facade's backend, its messages and its device calls. Its other services have a file each in facade/.
#include "framework/platform/PlatformComponentBase.h"

#include "engine/core/Parse.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/scene/Binder.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/backends/CorvaneJniComponent.h"
#include "runtime/core/BaseComponent.h"
#include "runtime/core/DebuggerComponent.h"
#include "runtime/sound/SoundComponent.h"

namespace keepsake {

namespace {

using Entry = CorvaneGameEntryBase;
namespace Action = CorvaneConstant::ActionName;

// Shared by all instances, so InitSdk reaches the backend at most once in a run.
PerRun<bool> isSdkStarted;

// The reason without the text itself, which may hold a token: the JSON reader quotes what it read last, and a number
// reader the whole value.
std::string WithoutInput(const JsonError& error) {
    // Without the marker, find returns npos and the whole reason is kept.
    const std::string_view reason = error.what();
    return std::string(reason.substr(0, reason.find("; last read:")));
}

std::string WithoutInput(const ParseError& error) {
    const std::string_view reason = error.what();
    // Searches from the end, since the quoted value may itself contain these words and part of it
    // would then stay in the message. A reason such as "abc" is not a number, with abc in quotes,
    // becomes: the value is not a number.
    const size_t quoted = reason.rfind("\" is not ");
    return quoted == std::string_view::npos ? std::string(reason)
                                            : "the value" + std::string(reason.substr(quoted + 1));
}

}  // namespace

PlatformComponentBase::PlatformComponentBase() = default;
PlatformComponentBase::~PlatformComponentBase() = default;

void PlatformComponentBase::Bind(Binder& layout) {
    layout.Value("backend", _wantedBackend);
}

void PlatformComponentBase::OnCreate() {
    // Where there is no bridge, nothing is subscribed and Hear is not called from here.
    if (JavaBridge* bridge = JavaBridge::Current()) bridge->Received.Add(this, &PlatformComponentBase::Hear);
}

// The phone side may speak in the very first frame, before the entry has filled the slots that the entry points hand
// their news to. Dropped there, a deep link or a pushed offer would be lost.
void PlatformComponentBase::Hear(Text entry, Text text) {
    // As long as the optional holds a list, even an empty one, messages are queued.
    // OpenEntryPoints empties the optional, and from then on they go straight to Receive.
    if (_earlyMessages)
        _earlyMessages->emplace_back(entry, text);
    else
        Receive(entry, text);
}

void PlatformComponentBase::OpenEntryPoints() {
    // The exchange closes the queue before the first message is replayed. A message that arrives
    // during the replay is therefore delivered at once instead of growing the list being walked,
    // and a second call finds nothing to replay.
    for (const auto& [entry, text] : std::exchange(_earlyMessages, std::nullopt).value_or(EarlyMessages()))
        Guarded([&] { Receive(entry, text); });
}

bool PlatformComponentBase::HasBridge() const {
    // Both conditions are needed: a layout that asks for Android still gets the plain
    // CorvanePlatformInterface when no bridge exists.
    return _wantedBackend == PlatformBackend::Android && JavaBridge::Current();
}

CorvanePlatformInterface& PlatformComponentBase::Platform() {
    // The backend is built by the first call that needs it. With a bridge, that reads two class
    // names from the configuration, so CorvaneConfig must be filled before anything here calls
    // Platform().
    if (!_platform) InitPlatform();
    return *_platform;
}

void PlatformComponentBase::InitPlatform() {
    if (!HasBridge()) {
        _platform = std::make_unique<CorvanePlatformInterface>();
        return;
    }
    const CorvaneConfigComponent& config = *Entry::CorvaneConfig;
    // The bridge is dereferenced without a test because HasBridge() has just found it.
    _platform = std::make_unique<CorvaneJniComponent>(
        *JavaBridge::Current(), config.CustomStr(CorvaneConstant::Config::CustomJniClassName),
        config.CustomStr(CorvaneConstant::Config::CustomJniBaseClassName));
}

// What comes from outside may be anything, so a text that does not parse is expected, and not a fault of the game's.
void PlatformComponentBase::Receive(Text entry, Text text) {
    const auto drop = [entry](const auto& error) {
        CorvaneDebug::Error(Format("{0} dropped a message that does not parse: {1}", entry, WithoutInput(error)));
    };
    // Only the two parse errors end here; any other exception from an entry point passes on to the
    // caller.
    try {
        CallEntryPoint(entry, text);
    } catch (const JsonError& error) {
        drop(error);
    } catch (const ParseError& error) {
        drop(error);
    }
}

void PlatformComponentBase::CallEntryPoint(Text entry, Text text) {
    using Self = PlatformComponentBase;
    // Built once, on the first message. Two names may share a method, as DoCustomCallBack and
    // PlatformCallBack do. A null method marks a name that is known but ignored, so CatchException
    // causes neither a call nor an error.
    static const std::map<Text, void (Self::*)(Text)> entryPoints{
        {"AdStatusListen", &Self::AdStatusListen},
        {"OnVideoAdReward", &Self::OnVideoAdReward},
        {"PaymentDataList", &Self::PaymentDataList},
        {"PaymentReturnData", &Self::PaymentReturnData},
        {"RecheckReturnData", &Self::RecheckReturnData},
        {"LoginData", &Self::LoginData},
        {"FireBaseRemoteConfigData", &Self::FireBaseRemoteConfigData},
        {"OnGetSnapshot", &Self::OnGetSnapshot},
        {"OnGetMultipleSnapshots", &Self::OnGetMultipleSnapshots},
        {"DoCustomCallBack", &Self::DoCustomCallBack},
        {"PlatformCallBack", &Self::DoCustomCallBack},
        {"SimulateBackgroundAction", &Self::SimulateBackgroundAction},
        {"RefreshSubscribeData", &Self::RefreshSubscribeData},
        {"CatchException", nullptr},
        {"BuylyCatchException", nullptr},
    };
    const auto found = entryPoints.find(entry);
    if (found == entryPoints.end())
        CorvaneDebug::Error(Format("The platform has no entry point '{0}'.", entry));
    else if (found->second)
        (this->*found->second)(text);
}

bool PlatformComponentBase::Require(bool present, Text entry, Text what) {
    // Reports and hands the condition back, so a caller can test and log in one expression.
    if (!present) CorvaneDebug::Error(Format("{0} came without its {1}.", entry, what));
    return present;
}

void PlatformComponentBase::SimulateBackgroundAction(Text state) {
    CorvaneDebug::LogD("SimulateBackgroundAction{0}", state);
    // Only the exact text "1" pauses; anything else, an empty text included, resumes.
    if (state != "1") {
        Entry::Base->ResumeGame();
        // Taking the volumes out leaves the map empty, so the next pause records fresh ones, and a
        // resume without a pause changes no volume.
        for (const auto& [name, volume] : std::exchange(_keptVolumes, {}))
            Entry::Sound->GetSoundGroup(name)->SetVolume(volume);
        return;
    }
    Entry::Base->PauseGame();
    for (const char* name : {"Music", "Sound"}) {
        // A group that does not exist is skipped and not recorded, so the resume above looks up
        // only names that were found here. Take Music at 0.8: the first pause keeps 0.8 and sets
        // 0, a second one reads 0 but leaves the 0.8 in place, and the resume restores 0.8.
        if (SoundGroup* group = Entry::Sound->GetSoundGroup(name)) {
            _keptVolumes.try_emplace(name, group->Volume());  // A second pause would keep the silence.
            group->SetVolume(0);
        }
    }
}

bool PlatformComponentBase::IsDebug() {
    // The backend is asked once and its answer kept, while the debugger window is activated again
    // on every call that finds it true.
    if (!_isDebug) _isDebug = Platform().IsDebug();
    if (*_isDebug && Entry::Debugger) Entry::Debugger->SetActiveWindow(true);
    return *_isDebug;
}

void PlatformComponentBase::InitSdk(int type) {
    // The flag is set before the backend is called, so a repeated call does nothing, whatever its
    // type and even if it comes from within InitSdk.
    if (!std::exchange(*isSdkStarted, true)) Platform().InitSdk(type);
}

bool PlatformComponentBase::IsIpad() {
    // Trimming and lowering come first, so " iPad13,4" is compared as "ipad13,4" and matches.
    return ToLower(Trim(Device::Model())).starts_with("ipa");
}

void PlatformComponentBase::LocalNotification(Text title, Text content, int64_t time, Text btnTitle) {
    ParamBag param{{"type", "PushContent"},
                   {"title", std::string(title)},
                   {"content", std::string(content)},
                   {"time_long", ToString(time)}};
    // Without a button title the key is left out altogether, rather than sent with an empty value.
    if (!btnTitle.empty()) param.Set("btnTitle", std::string(btnTitle));
    CustomMethod(Action::LocalNotification, param);
}

void PlatformComponentBase::HideLogo() {
    // Like the other direct forwards below, this goes through Platform(), so whichever runs first
    // builds the backend.
    Platform().HideLogo();
}

void PlatformComponentBase::CheckVersion() {
    Platform().CheckVersion();
}

void PlatformComponentBase::ExitGame() {
    Platform().ExitGame();
}

void PlatformComponentBase::Vibrate(int time) {
    Platform().Vibrate(time);
}

void PlatformComponentBase::Rate(int star) {
    Platform().Rate(star);
}

void PlatformComponentBase::GotoReview(int star) {
    // Sent as a named action with the number as text, unlike Rate, which has a backend method of
    // its own.
    CustomMethod(Action::GotoReview, ToString(star));
}

void PlatformComponentBase::CopyToClipboard(Text input) {
    Platform().CopyToClipboard(input);
}

void PlatformComponentBase::DownloadApp(Text url) {
    Platform().DownloadApp(url);
}

void PlatformComponentBase::OpenPrivateService(Text type) {
    Platform().OpenPrivateService(type);
}

void PlatformComponentBase::ToShare(Text title, Text content, Text url) {
    Platform().ToShare(title, content, url);
}

bool PlatformComponentBase::IsIphoneX() {
    return Platform().IsIphoneX();
}

std::string PlatformComponentBase::GetChannel() {
    return Platform().GetChannel();
}

std::string PlatformComponentBase::GetIDFVAndUA() {
    return Platform().GetIDFVAndUA();
}

int PlatformComponentBase::GetVersionCode() {
    return Platform().GetVersionCode();
}

std::string PlatformComponentBase::GetDeviceLevel() {
    return CustomMethodByString(Action::GetDeviceLevel, "");
}

bool PlatformComponentBase::JoinQQGroup(Text key) {
    // The answer comes as text. If Parse cannot read it as a bool, its error reaches the caller,
    // since nothing here catches it.
    return Parse<bool>(CustomMethodByString(Action::JoinQQGroup, key));
}

void PlatformComponentBase::ShowSplashStatus(bool isShow) {
    CustomMethod("ShowSplashStatus", ToString(isShow));
}

void PlatformComponentBase::PrivacyPolicy() {
    // This method and the three after it share one action. The argument picks the privacy or the
    // subscription page, and the call picks the effect: CustomMethod returns nothing to the
    // caller, CustomMethodByString hands back the text.
    CustomMethod(Action::PrivacyPolicy, "privacy");
}

void PlatformComponentBase::OpenSubscribeUrl() {
    CustomMethod(Action::PrivacyPolicy, "subscribe");
}

std::string PlatformComponentBase::GetPrivacyPolicyUrl() {
    return CustomMethodByString(Action::PrivacyPolicy, "privacy");
}

std::string PlatformComponentBase::GetSubscribeUrl() {
    return CustomMethodByString(Action::PrivacyPolicy, "subscribe");
}

void PlatformComponentBase::CMPPolicy(Text param) {
    CustomMethod(Action::CMPPolicy, param);
}

std::string PlatformComponentBase::CMPPolicyStatus() {
    // Uses the same action as CMPPolicy, with a fixed word in place of the caller's parameter, and
    // returns the answer unparsed.
    return CustomMethodByString(Action::CMPPolicy, "consentStatus");
}

}  // namespace keepsake
