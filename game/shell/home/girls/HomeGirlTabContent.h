#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class HomeGirlTabItem;
class Label;

/// The panel that slides down over the home screen and lists all girls, the easiest to play first, and the button that
/// opens it. Each slide fires `HomeTabStateChangedEventArgs`.
class HomeGirlTabContent final : public Behaviour {
public:
    /// With her id.
    Signal<int> GirlChosen;
    Signal<> OpenButtonClicked;

    /// Outlasts the home screen.
    static bool IsOpenTanb();

    void Bind(Binder& layout) override;

    /// Fills the list anew, and puts the panel where it last was.
    void OnOpen();
    void OpenTab();
    void CloseTab();
    void RefreshNewTip();
    void Localization();

private:
    void FillList();
    void BeginSlide(bool open);
    void OnTabOpenButtonClick();

    Ref<HomeGirlTabItem> _itemTemplate;
    Ref<Node> _itemParent, _objOpenButton, _objTab;
    Ref<Label> _txtReady;
    std::vector<Ref<HomeGirlTabItem>> _homeGirlTabItems;
    Tween _slide;
    int _readyCount = 0;
};

}  // namespace keepsake
