// The facade's custom methods and named replies, and the leaderboards and saved games that are made of them.
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/backends/CorvanePlatformInterface.h"
#include "framework/platform/services/CorvaneGPSaveGameService.h"

namespace keepsake {

namespace {

namespace Action = CorvaneConstant::ActionName;

// The same key carries the reply's name out in the request and back in the answer, so both sides
// must agree on it.
constexpr char CallBackNameKey[] = "callBackName";

struct ReplyName {
    std::optional<std::string> callBackName;

    void Fields(JsonFields& json) { json(CallBackNameKey, callBackName); }
};

// Numbers travel as text, and the key's suffix tells their type: type 2 with score 1500 gives "2"
// under type_int and "1500" under score_long.
ParamBag ScoreBag(int type, int64_t score) {
    return {{"type_int", ToString(type)}, {"score_long", ToString(score)}};
}

ParamBag BoardBag(int type, std::string_view timeSpan, std::string_view collection) {
    return {{"type_int", ToString(type)}, {"timeSpan", std::string(timeSpan)}, {"collection", std::string(collection)}};
}

// The board is taken by value, so the range is added to this copy and the caller's bag is
// unchanged.
ParamBag WithRange(ParamBag board, int maxResults, bool forceReload) {
    board.Set("maxResults_int", ToString(maxResults));
    board.Set("forceReload_boolean", ToString(forceReload));
    return board;
}

}  // namespace

void PlatformComponentBase::CustomMethod(Text name, Text param) {
    // A name containing LogNormal is not logged here, which keeps long texts such as the stack
    // traces from RecordCustomException from being written out again.
    if (!Contains(name, Action::LogNormal))
        CorvaneDebug::LogD("CustomMethod eventName: {0} , param:  {1}", name, param);
    Platform().CustomMethod(name, param);
}

void PlatformComponentBase::CustomMethod(Text name, const ParamBag& param) {
    CustomMethod(name, ToJson(param));
}

// Unlike CustomMethod, this gets its answer as the return value, with no callback involved.
std::string PlatformComponentBase::CustomMethodByString(Text name, Text param) {
    CorvaneDebug::LogD("CustomMethodByString call eventName: {0} , paramJoson:  {1}", name, param);
    std::string answer = Platform().CustomMethodByString(name, param);
    CorvaneDebug::LogD("CustomMethodByString retString: {0}", answer);
    return answer;
}

std::string PlatformComponentBase::CustomMethodByString(Text name, const ParamBag& param) {
    return CustomMethodByString(name, ToJson(param));
}

// The callback is registered before the call goes out, so a reply given during the call still
// finds it.
void PlatformComponentBase::CustomMethodByCallBack(Text name, Text param, Text callBackName, ReplyCallback callBack) {
    AddCustomCallBack(callBackName, std::move(callBack));
    CustomMethod(name, param);
}

// A second callback under the same name replaces the first, and an empty one is ignored.
void PlatformComponentBase::AddCustomCallBack(Text registerName, ReplyCallback callBack) {
    if (callBack) _customCallBacks.insert_or_assign(std::string(registerName), std::move(callBack));
}

// Makes a name of its own for the request, so that several requests for one action can wait side
// by side. If the clock reads 500 and the name ending in _500 is still waiting for its reply, this
// one ends in _501.
void PlatformComponentBase::RequestReply(Text action, ParamBag param, ReplyCallback callBack) {
    // Two requests in one tick of the clock would share a name, and the first reply would go to the second caller.
    int64_t ticks = Clock::Now().Ticks();
    while (_customCallBacks.contains(Format("{0}_{1}", action, ticks))) ++ticks;
    const std::string name = Format("{0}_{1}", action, ticks);
    param.Set(CallBackNameKey, name);
    CustomMethodByCallBack(action, ToJson(param), name, std::move(callBack));
}

void PlatformComponentBase::DoCustomCallBack(Text json) {
    // Text that cannot be parsed and a reply without the name end up the same, as an absent name,
    // and are stopped by the check below.
    const auto name = FromJson<ReplyName>(json).value_or(ReplyName()).callBackName;
    if (!Require(name.has_value(), "DoCustomCallBack", CallBackNameKey)) return;
    CorvaneDebug::LogD("DoCustomCallBack callBackName: {0}, data: {1}", *name, json);
    // A callback serves one reply: it leaves the table before it runs, and whoever wants another
    // must register again. A reply whose name is unknown is dropped. The callback receives the
    // whole JSON text, name included.
    if (const auto waiting = _customCallBacks.extract(*name)) waiting.mapped()(json);
}

void PlatformComponentBase::OnGetSnapshot(Text json) {
    CorvaneGPSaveGameService::Instance().OnGetSnapshot(json);
}

void PlatformComponentBase::OnGetMultipleSnapshots(Text json) {
    CorvaneGPSaveGameService::Instance().OnGetMultipleSnapshots(json);
}

// Sends the score without a reply name, so no outcome is heard; SubmitScoreByCallBack sends the
// same bag through RequestReply for callers that need one.
void PlatformComponentBase::SubmitScore(int type, int64_t score) {
    CustomMethod(Action::SubmitScore, ScoreBag(type, score));
}

void PlatformComponentBase::LeaderboardsData(int type) {
    CustomMethod(Action::CorvaneLeaderboardScores, ParamBag{{"type_int", ToString(type)}});
}

void PlatformComponentBase::SubmitScoreByCallBack(int type, int64_t score, ReplyCallback callBack) {
    RequestReply(Action::SubmitScore, ScoreBag(type, score), std::move(callBack));
}

// LoadPlayerCenteredScores sends the same set of parameters under another action, so a key changed
// in BoardBag or WithRange changes both requests.
void PlatformComponentBase::LoadTopScores(int type, Text timeSpan, Text collection, int maxResults, bool forceReload,
                                          ReplyCallback callBack) {
    RequestReply(Action::LoadTopScores, WithRange(BoardBag(type, timeSpan, collection), maxResults, forceReload),
                 std::move(callBack));
}

void PlatformComponentBase::LoadPlayerCenteredScores(int type, Text timeSpan, Text collection, int maxResults,
                                                     bool forceReload, ReplyCallback callBack) {
    RequestReply(Action::LoadPlayerCenteredScores,
                 WithRange(BoardBag(type, timeSpan, collection), maxResults, forceReload), std::move(callBack));
}

// This has no range, since it concerns a single score; only the board's three parameters are sent.
void PlatformComponentBase::LoadCurrentPlayerScore(int type, Text timeSpan, Text collection, ReplyCallback callBack) {
    RequestReply(Action::LoadCurrentPlayerScore, BoardBag(type, timeSpan, collection), std::move(callBack));
}

void PlatformComponentBase::GetLeaderboardPlayIcon(Text playerId, ReplyCallback callBack) {
    RequestReply(Action::GetLeaderboardPlayIcon, {{"playerId", std::string(playerId)}}, std::move(callBack));
}

void PlatformComponentBase::ShowSavedGamesUI() {
    // Goes to the platform directly because there is no parameter at all, which CustomMethod's
    // text and bag forms do not express. It therefore skips the log line too.
    Platform().CustomMethod(Action::ShowSavedGamesUI, std::nullopt);
}

void PlatformComponentBase::WriteSnapshot(Text saveData, ReplyCallback callBack) {
    RequestReply(Action::WriteSnapshot, {{"saveData", std::string(saveData)}}, std::move(callBack));
}

void PlatformComponentBase::ResolvedSnapshot(bool isSaveConflict, ReplyCallback callBack) {
    RequestReply(Action::ResolvedSnapshot, {{"isSaveConflict_boolean", ToString(isSaveConflict)}}, std::move(callBack));
}

// No callback is registered for this request, unlike WriteSnapshot and ResolvedSnapshot.
void PlatformComponentBase::LoadSnapshot(Text saveName) {
    CustomMethod(Action::LoadSnapshot, ParamBag{{"saveName", std::string(saveName)}});
}

}  // namespace keepsake
