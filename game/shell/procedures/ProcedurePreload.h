#pragma once

#include <any>
#include <set>
#include <string>

#include "game/shell/procedures/ProcedureBase.h"

namespace keepsake {

/// Loads every data table and the dictionary, and waits for them all.
class ProcedurePreload : public ProcedureBase {
private:
    void OnEnter() override;
    void OnUpdate() override;

    /// `kind` names what the two events are about, for the log.
    template <class Success, class Failure>
    void Follow(const char* kind);
    void LoadDataTables();
    void LoadDictionary();

    /// The names of the assets that have not arrived.
    std::set<std::string> _awaited;
};

}  // namespace keepsake
