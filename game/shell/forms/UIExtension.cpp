/*
 * Lets the game address forms by `UIFormId`, on top of framework calls that take an int or a table
 * row. Finding a form goes through its row, so an id without one counts as neither open nor
 * loading. Opening also reports the serial id to the home component, which can later withdraw that
 * request.
 */
#include "game/shell/forms/UIExtension.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/ui/CorvaneUIExtensionBase.h"
#include "game/data/rows/ShellRows.h"
#include "game/shell/GameEntry.h"
#include "game/shell/home/HomeComponent.h"
#include "runtime/resources/ResourceComponent.h"
#include "runtime/tables/DataTableComponent.h"
#include "runtime/ui/UIComponent.h"

namespace keepsake {

namespace {

using Framework = CorvaneUIExtensionBase;

// Initialised at start-up for its side effect, which gives the framework its row lookup. The table
// is read at each call, so it may be created later.
[[maybe_unused]] const bool FormTableIsKnown = Framework::SetFormInfoSource(
    [](int id) -> const CorvaneUIFormBaseInfo* { return UIExtension::GetUIFormInfo(static_cast<UIFormId>(id)); });

}  // namespace

const CorvaneUIFormInfo* UIExtension::GetUIFormInfo(UIFormId id) {
    return GameEntry::DataTable ? GameEntry::DataTable->FindRow<CorvaneUIFormInfo>(static_cast<int>(id)) : nullptr;
}

std::optional<int> UIExtension::OpenUIForm(UIFormId id, std::any userData) {
    const std::optional<int> serialId =
        Framework::OpenUIForm(*GameEntry::UI, static_cast<int>(id), std::move(userData));
    if (serialId && GameEntry::Home) GameEntry::Home->TrackHomeUIRequest(*serialId, id);
    return serialId;
}

void UIExtension::CloseUIForm(UIFormId id) {
    if (GameUIForm* form = GetUIForm(id))
        Framework::CloseUIForm(*GameEntry::UI, *form);
    else
        Log::Warning(Format("Can not close UI form '{0}'", id));
}

void UIExtension::CancelHomeUIRequest(int serialId, UIFormId id) {
    UIComponent& ui = *GameEntry::UI;
    // A request that has already ended must not disturb the show list, where a newer request for
    // the same form may stand.
    if (!ui.IsLoadingUIForm(serialId) && !ui.HasUIForm(serialId)) return;
    // Matched by form id, not serial id, so each entry for this form goes.
    std::erase_if(Framework::ShowFormList(), [&](const auto& entry) { return entry.Id == static_cast<int>(id); });
    ui.CloseUIForm(serialId);
}

bool UIExtension::HasUIForm(UIFormId id, std::string_view groupName) {
    return GetUIForm(id, groupName) != nullptr;
}

bool UIExtension::IsLoadingUIForm(UIFormId id) {
    const CorvaneUIFormInfo* info = GetUIFormInfo(id);
    return info && Framework::IsLoadingUIForm(*GameEntry::UI, *info);
}

GameUIForm* UIExtension::GetUIForm(UIFormId id, std::string_view groupName) {
    const CorvaneUIFormInfo* info = GetUIFormInfo(id);
    // Also null when the open form is not a `GameUIForm`.
    return info ? dynamic_cast<GameUIForm*>(Framework::GetUIForm(*GameEntry::UI, *info, groupName)) : nullptr;
}

void UIExtension::LoadTexture(const std::string& path, Callback<std::shared_ptr<Texture>> onLoaded) {
    GameEntry::Resource->LoadAsset<Texture>(path, onLoaded,
                                            Callback<const LoadFailure&>::Unowned([onLoaded] { onLoaded(nullptr); }));
}

}  // namespace keepsake
