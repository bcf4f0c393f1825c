#pragma once

#include <vector>

#include "runtime/core/Component.h"

namespace keepsake {

class VessikBaseUIForm;

/// Hands each press of the back key to one form: the last that asked for it and is still open. Forms ask as they
/// open and stop as they close, so a form the key closes leaves the next press to the one opened before it.
class ResponseKeyComponent final : public Component {
public:
    void AddResponseKeyingUI(VessikBaseUIForm& form);
    void RemoveResponseKeyingUI(const VessikBaseUIForm& form);

    void Update() override;

private:
    /// In the order they asked; a form that asks twice is in it twice.
    std::vector<Ref<VessikBaseUIForm>> _responseKeyingUI;
};

}  // namespace keepsake
