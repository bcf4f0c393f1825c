#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/foundation/CorvaneInstance.h"
#include "framework/platform/net/CorvaneNetData.h"

namespace keepsake {

/// Keeps the books of the command protocol: sends a request unless it is a duplicate, holds it until its reply comes or
/// it times out, and then runs its callback. Replies are handled on scaled time, so not while the game is stopped.
///
///     CorvaneCommandService::Instance().AddCommand(
///         std::make_shared<CorvaneNetData>("findMail", ToJson(query), CorvaneNetData::Outcome(this, &Inbox::OnMail)));
class CorvaneCommandService : public CorvaneInstance<CorvaneCommandService> {
public:
    /// For how many milliseconds a request with the key of a pending one counts as a duplicate.
    static constexpr int Timeout = 5000;

    /// Starts a loop that handles replies.
    void InitData() override;

    void AddCommand(const CorvaneNetDataPtr& request) { AddExecuteCommand(request); }
    void AddExecuteCommand(const CorvaneNetDataPtr& request);
    /// For a transport: queues a reply text. One that cannot be read or matched is dropped.
    void AddExecuteCommand(std::string reply);

    /// What its reply is matched by.
    static std::string GetKey(const CorvaneNetData& request);
    /// Whether a reply text is a batch of replies, which is not delivered.
    static bool CheckIsArray(std::string_view reply);
    /// Forgets a pending request; its callback will not run.
    void RemoveCommand(const CorvaneNetData& request) { _pending.Remove(GetKey(request)); }

private:
    bool CheckCommand(const CorvaneNetDataPtr& request);
    void ExecuteCommand();
    CorvaneNetDataPtr GetNetDateFromList(const std::string& reply);
    void CommandCheckAll();
    void Finish(const CorvaneNetDataPtr& request);

    std::vector<std::string> _replies;
    OrderedMap<std::string, CorvaneNetDataPtr> _pending;
};

}  // namespace keepsake
