#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class TextInput;

/// Takes a redeem code, and stays open for the next.
class RedeemCodeView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnConfirmClick();

    Ref<TextInput> _input;
};

}  // namespace keepsake
