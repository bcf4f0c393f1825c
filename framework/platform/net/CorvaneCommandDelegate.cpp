/*
 * Chooses the decoder for a reply by looking its command up in a table. Each row ties a command to
 * the DeSerialize instance for the type its payload holds, so a further framework command needs
 * just a further row.
 */
#include "framework/platform/net/CorvaneCommandDelegate.h"

#include "framework/foundation/CorvaneDictionaryData.h"
#include "framework/foundation/CorvaneValue.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/net/CorvaneCommandService.h"
#include "framework/platform/records/ServerRecords.h"

namespace keepsake {

void CorvaneCommandDelegate::ExecuteCommand(CorvaneNetData& request, std::string_view payload) {
    namespace NetKey = CorvaneConstant::NetKey;
    struct Decoder {
        std::string_view command;
        void (CorvaneNetData::*decode)(std::string_view);
    };
    static constexpr Decoder Decoders[] = {
        {NetKey::FindCondition, &CorvaneNetData::DeSerialize<CorvaneArray<CorvaneCondition>>},
        {NetKey::FindDictionaryApi, &CorvaneNetData::DeSerialize<CorvaneArray<CorvaneDictionary>>},
        {NetKey::Time, &CorvaneNetData::DeSerialize<CorvaneStringValue>},
        {NetKey::FindNotice, &CorvaneNetData::DeSerialize<CorvaneArray<CorvaneNoticeData>>},
        {NetKey::FindMail, &CorvaneNetData::DeSerialize<CorvaneArray<CorvaneMail>>},
        {NetKey::CheckMail, &CorvaneNetData::DeSerialize<CorvaneIntValue>},
    };
    for (const auto& [command, decode] : Decoders)
        if (request.Command == command) (request.*decode)(payload);
}

void CorvaneCommandDelegate::AddCommand(const CorvaneNetDataPtr& request) {
    CorvaneCommandService::Instance().AddCommand(request);
}

}  // namespace keepsake
