#include "framework/ui/CorvaneUIFormHBase.h"

#include "framework/platform/CorvaneGameEntryBase.h"
#include "runtime/ui/UIComponent.h"

namespace keepsake {

void CorvaneUIFormHBase::OnHotfixInit(std::string hotfixUIFormName, const std::any& userData) {
    if (!_hotfixUIFormName.empty()) return;
    _hotfixUIFormName = std::move(hotfixUIFormName);
    OnDepthChanged(0, 0);  // Back to the layout's own order, which `OnInit` reads.
    OnInit(userData);
    OnDepthChanged(Group().Depth(), DepthInGroup());
    OnOpen(userData);
    CorvaneGameEntryBase::UI->RefocusUIForm(*this);
}

}  // namespace keepsake
