/*
 * Turns messages from the phone side into game state and decides whether an ad may be shown.
 * `CallEntryPoint` routes a message by its name to a handler, which parses the JSON and passes the
 * result to the analytics, the settings, a form or the component that owns the offer. Links and
 * attributions both end in `ChoosePictureSet`, so the one that arrives last decides. Pushed offers
 * are held until `DataInitialized` is called, and then replayed through the same handler.
 */
#include "game/platform/PlatformComponent.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/foundation/CorvaneDictionaryData.h"
#include "framework/foundation/CorvaneTimeUtils.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/ShellEvents.h"
#include "game/offers/fail/FailLimitPackComponent.h"
#include "game/offers/pushed/LimitPackComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/platform/PlatformMessages.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/store/coupons/CouponComponent.h"
#include "game/store/purchases/IAPComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

namespace Property = Constant::AnalyticsID;

// The comparison in `ShowAd` includes the limit: at exactly 60000 milliseconds a request is still
// refused, at 60001 it passes.
constexpr double InterstitialRestMillis = 60000;
constexpr int AttributedPictureSet = 2;

// The index is stored before the event is fired, so a listener that reads `DeepLinkIndex` already
// finds the new value.
void ChoosePictureSet(int index) {
    *Constant::DeepLinkIndex = index;
    GameEntry::Event->Fire(DeepLinkChangeEventArgs{index});
}

}  // namespace

KEEPSAKE_SCRIPT(PlatformComponent);

void PlatformComponent::Bind(Binder& layout) {
    PlatformComponentBase::Bind(layout);
    layout.Value("extraChannel", _extraChannel);
}

// The pointer leads into `_productList`. A later product list does not disturb it, because a map
// keeps its nodes in place and nothing here erases or overwrites an entry.
const CorvanePayData* PlatformComponent::GetPayData(int payId) const {
    const auto found = _productList.find(payId);
    return found == _productList.end() ? nullptr : &found->second;
}

// "-" also stays for a product that an arrived list left out.
std::string PlatformComponent::GetPriceText(int payId) const {
    const CorvanePayData* listed = GetPayData(payId);
    return listed ? listed->mPrice : "-";
}

// A refusal calls `callBack` before this method returns, so a caller must have its own state ready
// first.
void PlatformComponent::ShowAd(AdsType type, Text placeId, AdCallback callBack, int px, int py) {
    // Uses `callBack` by reference, so it may only run before the last line moves the callback
    // away.
    const auto refuse = [&](Text reason) {
        CorvaneDebug::Log(reason);
        callBack({type, CallBackStatus::CALL_FALIED});
    };
    // Checked before the time stamp is touched, so a request made during an ad does not start the
    // rest anew.
    if (IsShowingAd()) return refuse("Ad is playing!");
    // Both kinds share one stamp, so a full screen video also holds back an interstitial for a
    // minute, and the other way round. The remaining kinds have no rest.
    if (type == AdsType::AT_Interstitial || type == AdsType::AT_FullScreenVideo) {
        CorvaneDictionaryData& stored = CorvaneDictionaryData::Instance();
        const auto lastShown = static_cast<double>(stored.GetLong(Constant::Notification::ShowInterstitial));
        if (CorvaneTimeUtils::GetTimeSpan(lastShown) <= InterstitialRestMillis) return refuse("Time is not up");
        // The rest is counted from the accepted request, not from the end of the ad.
        stored.SetValue(Constant::Notification::ShowInterstitial, CorvaneTimeUtils::CurrentTimeMillis());
    }
    PlatformComponentBase::ShowAd(type, placeId, std::move(callBack), px, py);
}

// Names are matched exactly, and two spellings lead to the attribution. Whatever is not listed
// here goes to the base class.
void PlatformComponent::CallEntryPoint(Text entry, Text text) {
    if (entry == "DeepLinkData") return DeepLinkData(text);
    if (entry == "AttributionData" || entry == "OnAttributionData") return AttributionData(text);
    if (entry == "ShuShuRemoteConfig") return ShuShuRemoteConfig(text);
    if (entry == "ShuShuPush") return ShuShuPush(text);
    PlatformComponentBase::CallEntryPoint(entry, text);
}

void PlatformComponent::AdStatusListen(Text json) {
    CorvaneModelBase::Create<CorvaneAdData>(json);  // The game has no banners to keep track of.
}

void PlatformComponent::PaymentDataList(Text json) {
    const auto list = CorvaneModelBase::Create<CorvanePayList>(json);
    // An unreadable record is reported through `Require`, while a readable one of another type is
    // simply not for this list. The order matters, as `mType` may only be read once the record is
    // known to exist.
    if (!Require(list.has_value(), "PaymentDataList", "record") || list->mType != CorvanePayList::Products) return;
    if (!Require(list->mValue.has_value(), "PaymentDataList", "list")) return;
    // Null entries are skipped. `try_emplace` leaves a known product alone: if product 7 came
    // first with "0.99" and later with "1.99", it keeps "0.99".
    for (const auto& product : *list->mValue)
        if (product) _productList.try_emplace(product->mPayId, *product);
}

void PlatformComponent::RecheckReturnData(Text json) {
    CorvaneDebug::LogD("RecheckReturnData  :{0}", json);
    if (const auto result = CorvaneModelBase::Create<CorvanePayData>(json)) GameEntry::IAP->RecheckReturnData(*result);
}

void PlatformComponent::FireBaseRemoteConfigData(Text json) {
    // Set before the event goes out, so a listener that asks `IsFireBaseRemoteConfigInit` gets
    // true. The base class handles the data in between, ahead of the listeners.
    _isFireBaseRemoteConfigInit = true;
    PlatformComponentBase::FireBaseRemoteConfigData(json);
    GameEntry::Event->Fire(FireBaseRemoteConfigEventArgs{});
}

void PlatformComponent::DeepLinkData(Text json) {
    CorvaneDebug::LogD("DeepLinkData = {0}", json);
    // The namespace is needed, since inside this class the bare name means the method.
    const auto link = FromJson<keepsake::DeepLinkData>(json);
    if (!link) return;
    // A record without a link is still reported, and chooses nothing.
    const std::string url = link->mDeeplink.value_or("");
    GameEntry::Analytics->OnShuShuTestEvent(url);

    // For "open?a=1&c=3" the second part is "a=1&c=3", and its parameter "c" chooses set 3. A link
    // without a question mark stops here and keeps the current set.
    const auto parts = Split(url, '?');
    if (parts.size() < 2) return;
    for (const std::string& parameter : Split(parts[1], '&')) {
        const auto pair = Split(parameter, '=');
        if (pair.size() < 2 || pair[0] != "c") continue;
        // `Parse` throws when the value is not a number, which leaves before the set or the user
        // properties change. If "c" occurs twice, the loop goes on and the last one holds.
        ChoosePictureSet(Parse<int>(pair[1]));
        GameEntry::Analytics->OnShuShuUserSetOnce(Property::GET_SINGULAR_DEEPLINK, "1");
        GameEntry::Analytics->OnShuShuUserSetOnce(Property::DEEPLINK_ID, "1");
    }
}

void PlatformComponent::AttributionData(Text json) {
    CorvaneDebug::LogD("AttributionData = {0}", json);
    const auto attribution = FromJson<AttrationData>(json);
    if (!attribution || attribution->mNetwork.empty()) return;
    // Recorded for every named network, before the check that decides whether it also chooses a
    // picture set.
    GameEntry::Analytics->OnShuShuUserSetOnce(Property::INSTALL_CHANNEL, attribution->mNetwork);
    if (!IsDeepLinkChannel(attribution->mNetwork)) return;
    ChoosePictureSet(AttributedPictureSet);
    GameEntry::Analytics->OnShuShuUserSetOnce(Property::ATTRDEEPLINK_ID, ToString(AttributedPictureSet));
}

// A network matches when it contains a channel's name in any letter case, so "facebook ads"
// matches "Facebook".
bool PlatformComponent::IsDeepLinkChannel(Text network) const {
    const std::initializer_list<Text> channels{"Mintegral",   "Google Display", "Facebook", "Google Adwords for Video",
                                               _extraChannel, "Tiktok"};
    // A blank `_extraChannel` has to be skipped, because an empty text is contained in every
    // network and would match them all.
    return std::ranges::any_of(
        channels, [&](Text channel) { return !Trim(channel).empty() && Contains(ToLower(network), ToLower(channel)); });
}

void PlatformComponent::ShuShuRemoteConfig(Text json) {
    constexpr Text Tag = "ShuShuRemoteConfig";
    CorvaneDebug::Log(Tag, Format("Received configuration: {0}", json));
    const auto items = FromJson<std::vector<std::optional<ShuShuConfigData>>>(json);
    if (!Require(items.has_value(), Tag, "list")) return;
    for (const auto& item : *items) {
        // A null item ends the whole run, and so does a type that is not a number, as `ConfigType`
        // throws. Items before it have already taken effect.
        if (!Require(item.has_value(), Tag, "item")) return;
        CorvaneDebug::Log(Tag, Format("config_type={0} config_value={1}", item->config_type, item->config_value));
        // Items apply in order, so with an "on" followed by an "off" the screen ends unlocked.
        // Other types do nothing.
        if (item->ConfigType() == ShuShuConfigType::ShuShu_ZB) SetLockScreen(true);
        if (item->ConfigType() == ShuShuConfigType::ShuShu_JF) SetLockScreen(false);
    }
}

void PlatformComponent::SetLockScreen(bool on) {
    constexpr UIFormId Form = UIFormId::ZBView;
    // Written before the form is touched, so the setting holds the new state even when the form
    // does not open.
    GameEntry::Setting->SetBool(Constant::Setting::ZBKey, on);
    if (on) {
        if (const auto serialId = UIExtension::OpenUIForm(Form)) _lockScreenRequest = serialId;
    } else if (UIExtension::HasUIForm(Form)) {
        UIExtension::CloseUIForm(Form);
    } else if (_lockScreenRequest) {
        UIExtension::CancelHomeUIRequest(*_lockScreenRequest, Form);  // It may still be loading.
    }
}

void PlatformComponent::DataInitialized() {
    // Must come before the loop, or `ShuShuPush` would put each message back into the waiting
    // list.
    _isDataInitialized = true;
    // The list is taken out of the member first, so nothing that runs in the loop can change what
    // is being walked through. Each push has its own `Guarded` call.
    for (const std::string& json : std::exchange(_pushesBeforeData, {})) Guarded([&] { ShuShuPush(json); });
}

void PlatformComponent::ShuShuPush(Text json) {
    // An offer goes into a list that its component reads from the save as the data is initialised: added before, it
    // would be saved alone over the stored ones.
    if (!_isDataInitialized) {
        _pushesBeforeData.emplace_back(json);
        return;
    }
    constexpr Text Tag = "ShuShuPush";
    CorvaneDebug::Log(Tag, Format("Received push: {0}", json));
    const auto push = FromJson<ShuShuPushData>(json);
    if (!Require(push.has_value(), Tag, "record")) return;
    // A `msg_type` that is not a number counts as 0 here and does not throw, unlike the type of a
    // remote configuration. Types without a case are logged above and then dropped.
    switch (push->MsgType()) {
        case ShuShuPushMsgType::FailPack:
            CorvaneDebug::Log(Tag, "Received failure pack: " + push->content);
            GameEntry::FailLimitPack->GetFailPackPush(push->task_id, push->content);
            break;
        case ShuShuPushMsgType::Coupon:
            CorvaneDebug::Log(Tag, "Received coupon: " + push->content);
            GameEntry::Coupon->GetCouponPush(push->task_id, push->content);
            break;
        case ShuShuPushMsgType::LimitPack:
            CorvaneDebug::Log(Tag, "Received limited-time pack: " + push->content);
            GameEntry::LimitPack->GetLimitPackPush(push->task_id, push->content);
            break;
        default: break;
    }
}

}  // namespace keepsake
