/*
 * Starts the load of every data table and of the dictionary, and holds the game until each has
 * reported success. The names of the assets under way are kept in one set: the load methods add to
 * it, the success handlers take from it, and OnUpdate moves on to ProcedureInitData once it is
 * empty. A failed asset stays in the set, so after a failure the notice remains and the procedure
 * does not advance.
 */
#include "game/shell/procedures/ProcedurePreload.h"

#include "engine/core/Log.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "game/data/CorvaneDataTableNameList.h"
#include "game/data/DataTableExtension.h"
#include "game/shell/GameEntry.h"
#include "game/shell/loading/LoadingView.h"
#include "game/shell/procedures/ProcedureInitData.h"
#include "runtime/core/UserData.h"
#include "runtime/events/EventComponent.h"
#include "runtime/localization/LocalizationComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ProcedurePreload);

void ProcedurePreload::OnEnter() {
    // Both kinds of event are followed before the first load is asked for, so no answer can come
    // unheard.
    Follow<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>("data table");
    Follow<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>("dictionary");
    Announce(UpdateResourceEventType::LoadResource);

    CorvaneDebug::Log("PreLoadResourcesStar");
    LoadDataTables();
    LoadDictionary();
    CorvaneDebug::Log("PreLoadResourcesEnd");
    GameEntry::Setting->Save();
}

void ProcedurePreload::OnUpdate() {
    if (!_awaited.empty()) return;
    CorvaneDebug::Log("Resources loaded");
    CorvaneDebug::Log("Entering non-hotfix flow");
    ChangeState<ProcedureInitData>();
}

template <class Success, class Failure>
void ProcedurePreload::Follow(const char* kind) {
    GameEntry::Event->Subscribe<Success>(this, [this, kind](const Success& event) {
        // Others may load tables too. Each request made here carries this procedure as its user
        // data, and events with any other are passed over.
        if (!UserDataIs(event.userData, this)) return;
        _awaited.erase(event.assetName);
        CorvaneDebug::LogD("Load {0} '{1}' OK.", kind, event.assetName);
    });
    GameEntry::Event->Subscribe<Failure>(this, [this, kind](const Failure& event) {
        if (!UserDataIs(event.userData, this)) return;
        Log::Error(Format("Can not load {0} '{1}' from '{1}' with error message '{2}'.", kind, event.assetName,
                          event.errorMessage));
        LoadingView::ShowNotice(StartupNotice::Damaged);
    });
}

void ProcedurePreload::LoadDataTables() {
    for (const std::string_view table : CorvaneDataTableNameList::DataTableNames()) {
        const std::string asset =
            CorvaneAssetUtility::GetDataTableAsset(table, GameEntry::CorvaneConfig->GetLoadType());
        // Added before the request, so that an answer given at once would still find its name to
        // erase. The set is keyed by the full asset name, not the table's, because that is what
        // the events carry.
        _awaited.insert(asset);
        DataTableExtension::LoadDataTable(*GameEntry::DataTable, table, asset, this);
    }
}

void ProcedurePreload::LoadDictionary() {
    const std::string asset = CorvaneAssetUtility::GetDictionaryAsset("Default", CorvaneLoadType::Json);
    _awaited.insert(asset);
    GameEntry::Localization->ReadData(asset, this);
}

}  // namespace keepsake
