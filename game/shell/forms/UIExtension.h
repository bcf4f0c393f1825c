#pragma once

#include <any>
#include <optional>
#include <string>

#include "game/data/enums/UIFormId.h"
#include "game/shell/forms/GameUIForm.h"

namespace keepsake {

class Texture;
struct CorvaneUIFormInfo;

/// Opens, finds and closes forms by id. A form reads its argument back by the exact type:
///
///     UIExtension::OpenUIForm(UIFormId::ShopWindowView, CurrencyType::Gem);
///     const auto currency = UserDataOr(userData, CurrencyType::Gold);  // In its OnOpen, a frame later.
class UIExtension {
public:
    /// The serial id; none when the form was refused. The home screen's pop-up queue is told.
    static std::optional<int> OpenUIForm(UIFormId id, std::any userData = {});
    /// Warns when it is not open.
    static void CloseUIForm(UIFormId id);
    /// Withdraws one request, be it loading or open.
    static void CancelHomeUIRequest(int serialId, UIFormId id);

    /// Open forms only. An empty `groupName` means any group.
    static bool HasUIForm(UIFormId id, std::string_view groupName = {});
    static bool IsLoadingUIForm(UIFormId id);
    /// Null when it is not open.
    static GameUIForm* GetUIForm(UIFormId id, std::string_view groupName = {});
    template <class View>
    static View* GetUIForm(UIFormId id) {
        return dynamic_cast<View*>(GetUIForm(id));
    }
    /// Null when there is no such row, or no table yet.
    static const CorvaneUIFormInfo* GetUIFormInfo(UIFormId id);

    /// `onLoaded` hears null for a failure.
    static void LoadTexture(const std::string& path, Callback<std::shared_ptr<Texture>> onLoaded);
};

}  // namespace keepsake
