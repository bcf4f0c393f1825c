#pragma once

#include "engine/core/PerRun.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class HomeCarousel;
class HomeEntries;
class HomeGirlTabContent;
class HomeGuide;
class TopContainer;
struct HomeTabStateChangedEventArgs;

/// The Home tab. It joins the carousel, the girl tab, the side buttons and the guide, and starts the series of pop-ups:
/// once for each opening, when the network's time is known, and never in an opening that shows the guide.
class HomeView final : public VessikBaseUIForm {
public:
    /// The girl that the carousel last came to rest on. The album takes her, and leaves 0.
    static inline PerRun<int> HomeShowGirlID;

    void Bind(Binder& layout) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void Localization() override;

    void Subscribe();
    void RefreshGirls();
    void OnGirlShown(int girlId);
    void OnTabStateChanged(const HomeTabStateChangedEventArgs& tab);

    Routine BeginGuide();
    Routine CloseLoadingView();
    void OnHomeLoadingViewClosed();

    void CheckNetwork();
    void OnGetNetTime();
    void TryStartHomeStep();
    void OnHomeStepEnd();

    Ref<HomeCarousel> _carousel;
    Ref<HomeGirlTabContent> _homeGirlTabContent;
    Ref<HomeEntries> _entries;
    Ref<HomeGuide> _guide;
    Ref<TopContainer> _topContainer;

    // Of this opening.
    bool _hasStartedHomeStep = false;
    bool _skipHomeStepOnOpen = false;
    bool _isGameBackHomeOnOpen = false;
};

}  // namespace keepsake
