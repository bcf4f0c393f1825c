// What the facade does for the player's account: purchases, login and remote configuration.
#include "framework/foundation/CorvaneDebug.h"
#include "framework/foundation/CorvaneValue.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/backends/CorvanePlatformInterface.h"

namespace keepsake {

void PlatformComponentBase::ToPay(int payId, CorvanePayType payType, PayCallback callBack) {
    // Stored before the request, because the simulated backend answers inside ToPay. A purchase
    // started while another waits replaces its callback.
    _toPayCallBack = std::move(callBack);
    Platform().ToPay(payId, payType);
}

void PlatformComponentBase::RestorePurchases(PayCallback callBack) {
    _restoreCallBack = std::move(callBack);
    Platform().RestorePurchases();
}

void PlatformComponentBase::PaymentReturnData(Text json) {
    // With nobody waiting, the answer is dropped unread. If a purchase and a restore both wait,
    // the purchase takes the next answer.
    if (!_toPayCallBack && !_restoreCallBack) return;
    const auto result = CorvaneModelBase::Create<CorvanePayData>(json);
    // Points into a local, so a callback must not keep it; null tells it that no record could be
    // read.
    const CorvanePayData* answer = result ? &*result : nullptr;
    // Out of its slot before it runs, so that a purchase started inside it keeps its own callback. A restore answers
    // once for each purchase it hands back, so its callback stays.
    if (_toPayCallBack) {
        const PayCallback toPay = *std::exchange(_toPayCallBack, std::nullopt);
        toPay(answer);
    } else {
        (*_restoreCallBack)(answer);
    }
}

void PlatformComponentBase::PaymentDataList(Text json) {
    CorvaneModelBase::Create<CorvanePayList>(json);
}

void PlatformComponentBase::RecheckReturnData(Text json) {
    CorvaneModelBase::Create<CorvanePayData>(json);
}

void PlatformComponentBase::Login(LoginCallback callBack, int type) {
    // The first waiting callback keeps the slot: a second Login still asks the platform, but its
    // own callback is not stored.
    if (!_loginCallBack) _loginCallBack = std::move(callBack);
    Platform().Login(type);
}

void PlatformComponentBase::LoginData(Text json) {
    auto login = CorvaneModelBase::Deserialization<CorvaneNetLoginData>(json);
    // Empty text is a valid answer that means no login: it clears _isGPLogin and gives the
    // callback null. Other text without a record stops here, with the callback still waiting.
    if (!Require(login || json.empty(), "LoginData", "record")) return;
    if (login) login->mState = CallBackStatus::CALL_SUCCESS;
    _isGPLogin = login.has_value();
    _loginCallBack.Take()(login ? &*login : nullptr);
}

void PlatformComponentBase::OnLoginOut() {
    Platform().OnLoginOut();
}

bool PlatformComponentBase::IsVisitor() {
    return Platform().IsVisitor();
}

void PlatformComponentBase::FireBaseRemoteConfigData(Text json) {
    CorvaneDebug::LogI("{0}-{1}", "RemoteConfig", json);
    const auto delivery = FromJson<CorvaneArray<std::optional<CorvaneFBCData>>>(json);
    if (!delivery) return;
    // Deliveries are merged: a known key is overwritten, and keys not named this time stay. Null
    // entries and entries without a key are skipped.
    for (const auto& entry : delivery->Value())
        if (entry && entry->mKey) _configData[*entry->mKey] = *entry;
}

const CorvaneFBCData* PlatformComponentBase::GetCorvaneFBCData(Text key) const {
    const auto found = _configData.find(key);
    // Points at the stored entry and not at a copy, so a later delivery of the same key changes
    // what the holder sees.
    return found == _configData.end() ? nullptr : &found->second;
}

const CorvaneFBCData& PlatformComponentBase::ConfigEntry(Text key) const {
    // Static, so that the reference returned for an unknown key outlives the call.
    static const CorvaneFBCData absent;
    const CorvaneFBCData* entry = GetCorvaneFBCData(key);
    return entry ? *entry : absent;
}

}  // namespace keepsake
