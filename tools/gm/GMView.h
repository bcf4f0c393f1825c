#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Label;

/// The developer panel. It is a shell: it reports that it was opened, and none of its commands does anything, so a
/// player who finds the way in gains nothing. The switches it would set are in `GamingDeveloperTools`.
class GMView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;

    Ref<Label> _txtIAPState;
};

}  // namespace keepsake
