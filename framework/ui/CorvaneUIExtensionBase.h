#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"
#include "framework/ui/CorvaneUIFormBaseInfo.h"

namespace keepsake {

class CorvaneUIFormBase;
class Image;
class Node;
class UIComponent;
class UIForm;

/// Opens, finds and closes forms by their row of the form table, or by its id. Of the forms of the group "Third" that
/// are opened by id, one shows at a time. An empty `groupName` means any group.
class CorvaneUIExtensionBase {
public:
    using Info = CorvaneUIFormBaseInfo;

    /// A request that waits for the showing "Third" form to close. The first waiting is the next shown, whatever its
    /// priority: the caller who queues one sorts by it if it wants.
    struct UIShowData {
        UIShowData(int id, std::string assetName, int priority, std::any userData)
            : Id(id), AssetName(std::move(assetName)), UserData(std::move(userData)), Priority(priority) {}

        int Id = 0;
        std::string AssetName;
        std::any UserData;
        int Priority = 0;
    };

    /// The game says once how rows are found, as the table is of its own row class.
    static bool SetFormInfoSource(const Info* (*find)(int uiFormId));
    /// Null when there is none.
    static const Info* GetUIFormInfo(int uiFormId);
    static std::string AssetOf(const Info& info);

    // By its row a form is where the row says. By id it opens with the row's module but under the root "UI", and is
    // found and closed by its name alone, directly in the UI folder; only `HasUIForm` by id looks where the row says.

    /// The serial id; none when the form allows one instance and has it, open or loading.
    static std::optional<int> OpenUIForm(UIComponent& ui, const Info& info, std::any userData = {});
    static std::optional<int> OpenUIForm(UIComponent& ui, int uiFormId, std::any userData = {});
    static void CloseUIForm(UIComponent& ui, CorvaneUIFormBase& form);
    static void CloseUIForm(UIComponent& ui, int uiFormId);

    static bool HasUIForm(UIComponent& ui, const Info& info, std::string_view groupName = {});
    static bool HasUIForm(UIComponent& ui, int uiFormId, std::string_view groupName = {});
    static bool IsLoadingUIForm(UIComponent& ui, const Info& info);
    /// Null when it is not open.
    static CorvaneUIFormBase* GetUIForm(UIComponent& ui, const Info& info, std::string_view groupName = {});
    static CorvaneUIFormBase* GetUIFormBase(UIComponent& ui, int uiFormId, std::string_view groupName = {});
    static std::vector<Ref<UIForm>> GetUIForms(UIComponent& ui, const Info& info);

    /// Whether a "Third" form that was opened by id is loading or open.
    static bool IsShowForm(UIComponent& ui);
    /// A refused request is not put here; a caller who wants to wait does that.
    static std::vector<UIShowData>& ShowFormList();

    /// On scaled time.
    static Routine FadeToAlpha(Ref<Node> node, float alpha, float duration);
    /// Loads a sprite by its full path, past the caches. A failure does nothing.
    static void ImageLoadAsset(Ref<Image> image, const std::string& filePath, Callback<> onShown);

private:
    static void ShowNextForm(UIComponent& ui, std::string_view closedFormName);
    static std::optional<int> OpenUIFormAt(UIComponent& ui, const Info& info, const std::string& asset,
                                           std::any userData);
    static CorvaneUIFormBase* GetUIFormAt(UIComponent& ui, const std::string& asset, std::string_view groupName);
};

}  // namespace keepsake
