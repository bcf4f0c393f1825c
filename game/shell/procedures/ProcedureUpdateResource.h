#pragma once

#include <map>
#include <string>

#include "game/shell/procedures/ProcedureBase.h"
#include "runtime/resources/ResourceEvents.h"

namespace keepsake {

struct CheckResourcesResult;

/// Downloads the group "Base", which holds the tables, texts and sounds, when the host has a newer one. Pictures and
/// videos are fetched later, as the player gets to them.
class ProcedureUpdateResource : public ProcedureBase {
private:
    void OnEnter() override;
    void OnUpdate() override;

    void OnCheckComplete(const CheckResourcesResult& result);
    void OnGroupComplete(const std::string& group, bool succeeded);

    void OnFileStart(const ResourceUpdateStartEventArgs& event);
    void OnFileChanged(const ResourceUpdateChangedEventArgs& event);
    void OnFileSuccess(const ResourceUpdateSuccessEventArgs& event);
    void OnFileFailure(const ResourceUpdateFailureEventArgs& event);
    void NoteLength(const std::string& name, int length);

    bool _updateAllComplete = false;
    /// The bytes of each file that have arrived.
    std::map<std::string, int> _updateLengthData;
};

}  // namespace keepsake
