#pragma once

#include <string>

#include "framework/ui/CorvaneUIFormBase.h"

namespace keepsake {

/// A form that stands in for one whose logic is a downloaded script. With no script runtime it is a plain form.
class CorvaneUIFormHBase : public CorvaneUIFormBase {
public:
    /// Takes over under that name, once: starts afresh and comes to the front of its group.
    void OnHotfixInit(std::string hotfixUIFormName, const std::any& userData);
    Object* GetHotfixInstance() const { return nullptr; }

private:
    std::string _hotfixUIFormName;
};

}  // namespace keepsake
