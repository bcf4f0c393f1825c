/*
 * Builds the text that a command sends. The constructor stamps a request with the time, the
 * platform's channel and the next number of the run; `Serialize` later wraps its payload in one
 * JSON object. The player, area, device and version are read only at that later moment, so a
 * player id set between the two steps still travels with the request.
 */
#include "framework/platform/net/CorvaneNetData.h"

#include "engine/core/Format.h"
#include "framework/foundation/CorvaneTimeUtils.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"

namespace keepsake {
namespace {

namespace NetKey = CorvaneConstant::NetKey;

PerRun<int> lastIndex;

// `json` goes in as it stands, so a text has to pass through `ToJson` first to get its quotes.
std::string Member(std::string_view name, std::string_view json) {
    return Format("\"{0}\":{1}", name, json);
}

std::string Envelope(const CorvaneNetData& request, std::string_view payload) {
    const CorvaneConfigComponent& config = *CorvaneGameEntryBase::CorvaneConfig;
    // The request's number travels as a text, "7", while the game id is a bare number.
    const std::string members[] = {
        Member(NetKey::ActionName, ToJson(request.Command)),
        Member(NetKey::TimeName, ToJson(ToString(request.Index))),
        Member(NetKey::ChannelIdKey, ToJson(request.ChannelId)),
        Member(NetKey::CorvaneNetData, payload),
        Member(NetKey::DeviceIdKey, ToJson(config.DeviceUniqueIdentifier())),
        Member(NetKey::PlayerIdKey, ToJson(*CorvaneNetData::PlayerId)),
        Member("mAreaId", ToJson(ToString(*CorvaneNetData::AreaId))),
        Member(NetKey::VersionKey, ToJson(config.VersionName)),
        Member("mGameId", ToString(request.GameId != 0 ? request.GameId : config.GameId)),
    };
    return '{' + Join(members, ",") + '}';
}

}  // namespace

CorvaneNetData::CorvaneNetData(std::string command, std::string payload, Outcome callBack, bool queue, bool asyn)
    : Command(std::move(command)),
      RequestData(std::move(payload)),
      CallBackFc(std::move(callBack)),
      Queue(queue),
      Asyn(asyn),
      Time(CorvaneTimeUtils::CurrentTimeMillis()),
      ChannelId(CorvaneGameEntryBase::Platform ? CorvaneGameEntryBase::Platform->GetChannel() : ""),
      Index(++*lastIndex) {}

std::string CorvaneNetData::Serialize() {
    if (!SerializedStr.empty()) return SerializedStr;
    Time = CorvaneTimeUtils::CurrentTimeMillis();
    if (Queue) return {};
    // With nothing after its colon, the payload's member would make the whole envelope invalid
    // JSON.
    const std::string payload = RequestData.empty() ? "{}" : RequestData;
    return ThirdDurezUrl ? payload : Envelope(*this, payload);
}

}  // namespace keepsake
