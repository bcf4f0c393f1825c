#pragma once

#include "game/gaming/dialogs/AdTicketChoiceData.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Label;

/// Asks a player who holds tickets whether to spend them or to watch the video.
class AdTicketChoiceView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void Choose(AdTicketChoiceResult choice);

    Ref<Label> _txtCount;
    AdTicketChoiceData _data;
};

}  // namespace keepsake
