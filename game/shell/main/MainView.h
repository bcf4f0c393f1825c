#pragma once

#include "engine/core/Geometry.h"
#include "game/data/enums/ShellEnums.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class BottomContainer;

/// The argument of the main form.
struct MainViewData {
    HomeTabType OpenTabType = HomeTabType::Home;
    /// When false the tab is only marked, and its form is not opened.
    bool IsOpenView = true;
};

/// The frame of the game outside a match: the tab bar, above the form of the chosen tab. Other views reach it through
/// the static functions, which do nothing while it is not open.
class MainView : public VessikBaseUIForm {
public:
    static void OpenTabView(HomeTabType tabType, bool isOpenView = true);
    static void OpenDefaultView() { OpenTabView(HomeTabType::Home); }
    /// The shop, at one of its sections. The section is noted even without a main form.
    static void OpenShopViewByIndex(int index);
    /// Whether the bar has opened that tab's form.
    static bool IsOnTab(HomeTabType tabType);
    /// For the close button of a tab's form. On its own tab it goes home, as the bar would be left over an empty
    /// screen; opened over another, the form just closes.
    static void CloseTabForm(HomeTabType tabType, VessikBaseUIForm& form);
    /// Shows or hides the bar at once.
    static void SetBottomContainerState(bool isShow);
    /// Slides the bar in or out.
    static void SetBottomBtnShowState(bool isShow, float animTime);
    /// In the world; the origin when there is no main form.
    static Vec2 GetButtonPos(HomeTabType tabType);

    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnRecycle() override;

    Routine CloseLoadingView();
    void OnBottomBtnChanged();

    Ref<BottomContainer> _bottomContainer;
};

}  // namespace keepsake
