/*
 * Stands in for a phone's SDK: login, payment and subscription replies go straight back to the
 * platform component, inside the very call that asked for them. A caller must therefore have
 * stored its callback before it calls Login or ToPay.
 */
#include "framework/platform/backends/CorvanePlatformInterface.h"

#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "runtime/core/DebuggerComponent.h"

namespace keepsake {

using Entry = CorvaneGameEntryBase;

bool CorvanePlatformInterface::IsDebug() {
    // A missing debugger counts as not debugging, so this can be asked before one exists.
    return Entry::Debugger && Entry::Debugger->ActiveWindow();
}

std::string CorvanePlatformInterface::GetChannel() {
    return Entry::CorvaneConfig->ChannelName;
}

void CorvanePlatformInterface::Login(int) {
    const CorvaneNetLoginData login(Entry::CorvaneConfig->DeviceUniqueIdentifier(), "");
    Entry::Platform->LoginData(CorvaneModelBase::Serialization(login));
}

void CorvanePlatformInterface::ToPay(int payId, CorvanePayType payType) {
    CorvanePayData result;
    result.mPayId = payId;
    result.mPayType = payType;
    result.mStatus = CallBackStatus::CALL_SUCCESS;
    Entry::Platform->PaymentReturnData(CorvaneModelBase::Serialization2(result));
}

void CorvanePlatformInterface::CheckSubscribse(Text) {
    Entry::Platform->RefreshSubscribeData("0");
}

}  // namespace keepsake
