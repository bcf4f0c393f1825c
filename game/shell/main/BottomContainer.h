#pragma once

#include <map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "game/data/enums/ShellEnums.h"

namespace keepsake {

class HomeTabButton;

/// The tab bar. Each tab is a form of its own, and only the chosen one is open.
class BottomContainer : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Marks the tab, and closes the other tabs' forms and whatever a tab had opened above itself.
    void SetSelectTab(HomeTabType tabType, bool isOpenView);
    bool IsOnTab(HomeTabType tabType) const { return _requests.contains(tabType); }
    void OnRedDotChanged();
    /// In the world.
    Vec2 GetButtonPos(HomeTabType tabType) const;

private:
    void OpenTab(HomeTabType tab);
    void CloseTab(HomeTabType tab);

    std::vector<Ref<HomeTabButton>> _homeTabButtons;
    Ref<Node> _objShopRedDot, _objVipRedDot;
    /// The serial id of each tab form that was asked for.
    std::map<HomeTabType, int> _requests;
};

}  // namespace keepsake
