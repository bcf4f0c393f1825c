#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Label;

/// The lock screen. Remote configuration opens it to keep a player out, and only that closes it again.
class ZBView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    /// Taken, so that it reaches none of the forms that lie hidden below.
    void OnResponseEscKey() override {}

    void OnQuitClick();
    void OnFeedbackClick();

    Ref<Label> _txtUserId;
};

}  // namespace keepsake
