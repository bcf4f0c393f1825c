#pragma once

#include <vector>

#include "runtime/core/Component.h"

namespace keepsake {

class UIForm;
class VessikBaseUIForm;

/// Hands each press of the back key to one form: of those that asked for it, the one drawn in front. Forms usually
/// open in front of the last, so that is the latest; but one that opens later in a lower group (a dialog under the
/// lock screen) lies behind. And when a form that takes no part in the key covers that one (the level rewards over
/// the fail dialog), the key does nothing. Either way the player would not see what it did.
class ResponseKeyComponent final : public Component {
public:
    void AddResponseKeyingUI(VessikBaseUIForm& form);
    void RemoveResponseKeyingUI(const VessikBaseUIForm& form);

    void Update() override;

private:
    /// Null when none has asked.
    VessikBaseUIForm* Frontmost() const;
    static bool IsHidden(const UIForm& form);

    /// In the order they asked.
    std::vector<Ref<VessikBaseUIForm>> _responseKeyingUI;
};

}  // namespace keepsake
