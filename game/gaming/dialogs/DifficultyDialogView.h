#pragma once

#include "game/gaming/dialogs/DifficultyDialogViewData.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

/// Asks before a grade that is hard for the player's power: play anyway, or upgrade gifts first.
class DifficultyDialogView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void CloseAndRun(Callback<> action);

    Ref<Node> _btnMenu;
    DifficultyDialogViewData _data;
};

}  // namespace keepsake
