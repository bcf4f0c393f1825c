#pragma once

#include <vector>

#include "runtime/core/Component.h"

namespace keepsake {

class VessikBaseUIForm;

/// Hands each press of the back key to one form: the latest of those that asked for it.
class ResponseKeyComponent final : public Component {
public:
    void AddResponseKeyingUI(VessikBaseUIForm& form);
    void RemoveResponseKeyingUI(const VessikBaseUIForm& form);

    void Update() override;

private:
    std::vector<Ref<VessikBaseUIForm>> _responseKeyingUI;
};

}  // namespace keepsake
