/*
 * Opens, closes and finds UI forms, by their info or by a number that is looked up through
 * findFormInfo. Forms of the group "Third" that are opened by number are held to one at a time:
 * the serial id of the latest tells whether it is still loading or open, and closing one through
 * CloseUIForm brings up the next on the waiting list. The remaining functions fade a node and load
 * a sprite into an image.
 */
#include "framework/ui/CorvaneUIExtensionBase.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/ui/AssetCache.h"
#include "framework/ui/CorvaneUIFormBase.h"
#include "framework/ui/SpriteTicket.h"
#include "runtime/resources/ResourceComponent.h"
#include "runtime/ui/UIComponent.h"

namespace keepsake {

namespace {

constexpr std::string_view OneAtATimeGroup = "Third";

struct OneAtATime {
    /// Of the latest to be opened. Asking the UI about it covers every way in which a form can end.
    int serialId = 0;
    std::vector<CorvaneUIExtensionBase::UIShowData> waiting;
};

PerRun<OneAtATime> third;
// Null until SetFormInfoSource is called; until then no number has an info, and opening by number
// only logs a warning.
const CorvaneUIFormBaseInfo* (*findFormInfo)(int) = nullptr;

}  // namespace

bool CorvaneUIExtensionBase::SetFormInfoSource(const Info* (*find)(int)) {
    findFormInfo = find;
    return true;
}

const CorvaneUIFormBaseInfo* CorvaneUIExtensionBase::GetUIFormInfo(int uiFormId) {
    return findFormInfo ? findFormInfo(uiFormId) : nullptr;
}

std::string CorvaneUIExtensionBase::AssetOf(const Info& info) {
    return CorvaneAssetUtility::GetUIFormAsset(info.AssetName, info.ModuleName, info.RootName);
}

std::optional<int> CorvaneUIExtensionBase::OpenUIForm(UIComponent& ui, const Info& info, std::any userData) {
    return OpenUIFormAt(ui, info, AssetOf(info), std::move(userData));
}

std::optional<int> CorvaneUIExtensionBase::OpenUIFormAt(UIComponent& ui, const Info& info, const std::string& asset,
                                                        std::any userData) {
    // A form limited to one instance counts as present while it is still loading, so two quick
    // requests do not open it twice.
    if (!info.AllowMultiInstance && (ui.IsLoadingUIForm(asset) || ui.HasUIForm(asset))) return std::nullopt;
    return ui.OpenUIForm(asset, info.UIGroupName, info.PauseCoveredUIForm, std::move(userData));
}

std::optional<int> CorvaneUIExtensionBase::OpenUIForm(UIComponent& ui, int uiFormId, std::any userData) {
    const Info* info = GetUIFormInfo(uiFormId);
    if (!info) {
        CorvaneDebug::LogW("Can not load UI form '{0}' from data table.", uiFormId);
        return std::nullopt;
    }
    const bool oneAtATime = info->UIGroupName == OneAtATimeGroup;
    // The request is refused, not put on the waiting list.
    if (oneAtATime && IsShowForm(ui)) return std::nullopt;
    const std::optional<int> serialId = OpenUIFormAt(
        ui, *info, CorvaneAssetUtility::GetUIFormAsset(info->AssetName, info->ModuleName, "UI"), std::move(userData));
    // Recorded only when a form was really opened, so a refused request does not hide the one that
    // is showing.
    if (oneAtATime && serialId) third->serialId = *serialId;
    return serialId;
}

void CorvaneUIExtensionBase::CloseUIForm(UIComponent& ui, CorvaneUIFormBase& form) {
    // A second close of the same form stops here and so does not bring up another waiting form.
    if (!form.IsOpen()) return;
    ui.CloseUIForm(form);
    // Follows the close, because OpenUIForm refuses the next form for as long as the UI still has
    // the last one.
    if (form.Group().Name() == OneAtATimeGroup) ShowNextForm(ui, form.Name());
}

void CorvaneUIExtensionBase::CloseUIForm(UIComponent& ui, int uiFormId) {
    if (CorvaneUIFormBase* form = GetUIFormBase(ui, uiFormId))
        CloseUIForm(ui, *form);
    else
        Log::Warning(Format("Can not close UI form '{0}'", uiFormId));
}

void CorvaneUIExtensionBase::ShowNextForm(UIComponent& ui, std::string_view closedFormName) {
    std::vector<UIShowData>& waiting = ShowFormList();
    // An open form's name is compared with the asset name plus the instance suffix. Only the first
    // match is removed, so a form listed twice is shown again.
    const auto closed = std::ranges::find_if(waiting, [&](const UIShowData& entry) {
        return entry.AssetName + std::string(InstancePool::InstanceSuffix) == closedFormName;
    });
    if (closed != waiting.end()) waiting.erase(closed);
    // The entry stays on the list while its form is open and is removed when that form closes.
    // With A and B waiting, closing A removes A and opens B, which stays listed until it is closed
    // too.
    if (!waiting.empty()) OpenUIForm(ui, waiting.front().Id, waiting.front().UserData);
}

bool CorvaneUIExtensionBase::HasUIForm(UIComponent& ui, const Info& info, std::string_view groupName) {
    return GetUIForm(ui, info, groupName) != nullptr;
}

bool CorvaneUIExtensionBase::HasUIForm(UIComponent& ui, int uiFormId, std::string_view groupName) {
    const Info* info = GetUIFormInfo(uiFormId);
    return info && HasUIForm(ui, *info, groupName);
}

bool CorvaneUIExtensionBase::IsLoadingUIForm(UIComponent& ui, const Info& info) {
    return ui.IsLoadingUIForm(AssetOf(info));
}

CorvaneUIFormBase* CorvaneUIExtensionBase::GetUIForm(UIComponent& ui, const Info& info, std::string_view groupName) {
    return GetUIFormAt(ui, AssetOf(info), groupName);
}

CorvaneUIFormBase* CorvaneUIExtensionBase::GetUIFormAt(UIComponent& ui, const std::string& asset,
                                                       std::string_view groupName) {
    if (groupName.empty()) return dynamic_cast<CorvaneUIFormBase*>(ui.GetUIForm(asset));
    const UIGroup* group = ui.GetUIGroup(groupName);
    // An unknown group gives null, as does a form that is not a CorvaneUIFormBase.
    return group ? dynamic_cast<CorvaneUIFormBase*>(group->GetUIForm(asset)) : nullptr;
}

CorvaneUIFormBase* CorvaneUIExtensionBase::GetUIFormBase(UIComponent& ui, int uiFormId, std::string_view groupName) {
    const Info* info = GetUIFormInfo(uiFormId);
    return info ? GetUIFormAt(ui, CorvaneAssetUtility::GetUIFormAsset(info->AssetName), groupName) : nullptr;
}

std::vector<Ref<UIForm>> CorvaneUIExtensionBase::GetUIForms(UIComponent& ui, const Info& info) {
    return ui.GetUIForms(AssetOf(info));
}

bool CorvaneUIExtensionBase::IsShowForm(UIComponent& ui) {
    return ui.IsLoadingUIForm(third->serialId) || ui.HasUIForm(third->serialId);
}

std::vector<CorvaneUIExtensionBase::UIShowData>& CorvaneUIExtensionBase::ShowFormList() {
    return third->waiting;
}

Routine CorvaneUIExtensionBase::FadeToAlpha(Ref<Node> node, float alpha, float duration) {
    const float start = node->Alpha();
    // A duration of zero or less skips the loop, and the final alpha is set at once. Otherwise the
    // first step already counts a frame: from 1 to 0 over 0.5 seconds, a frame of 0.1 gives 0.8.
    for (float time = 0; time < duration;) {
        time += Clock::Delta();
        node->SetAlpha(Lerp(start, alpha, time / duration));
        co_await NextFrame();
    }
    // The last step rarely falls exactly on the duration, so the target is set outright.
    node->SetAlpha(alpha);
}

void CorvaneUIExtensionBase::ImageLoadAsset(Ref<Image> image, const std::string& filePath, Callback<> onShown) {
    // The ticket is made when the load is requested, not when the sprite arrives.
    const auto show = [ticket = SpriteTicket(*image), onShown, filePath](SpritePtr sprite) {
        GuardCompletion(
            [&] {
                // The callback runs only if the ticket reports the sprite as shown. An exception
                // from either is logged with the file path and does not reach the loader.
                if (ticket.Show(sprite)) onShown();
            },
            SpriteCompletionError, filePath, sprite ? sprite->name : "");
    };
    CorvaneGameEntryBase::Resource->LoadAsset<Sprite>(filePath, Callback<SpritePtr>::Unowned(show));
}

}  // namespace keepsake
