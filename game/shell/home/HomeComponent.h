#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/Callback.h"
#include "game/data/enums/ShellEnums.h"
#include "game/data/enums/UIFormId.h"
#include "game/shell/forms/UIResourcePreloader.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct GameExitEventArgs;

/// The series of dialogs that greets the player on the home screen. It opens them one at a time, and withdraws them
/// when the home screen goes or a match starts. A dialog that was opened as a step calls `OpenHomeViewStep` with that
/// step when it closes. `HomeSteps` chooses the dialogs.
///
/// In a layout: `popUps="false"`, for developers, leaves every series empty.
class HomeComponent final : public Component {
public:
    void Bind(Binder& layout) override;
    void Init();

    /// `Start` begins a series, whose callback runs when it is through. Any other step continues the series. Nothing
    /// happens during a match.
    void OpenHomeViewStep(HomeStep step, bool isGameBackHome = false, Callback<> endCallBack = {});
    void StopHomeViewStep();
    /// Every stop raises it, so whatever comes late can ask whether its series still stands.
    int HomeStepVersion() const { return _homeStepVersion; }
    bool IsHomeStepValid(int version) const;
    /// Hears of every form that is asked for, and keeps those of a step.
    void TrackHomeUIRequest(int serialId, UIFormId id);

    /// For leaving a match: preloads the forms that the tab will show.
    void PrepareHomeResources(HomeTabType tab);
    void ReleaseGiftPreloads() { _giftPreloader.Clear(); }

    /// From leaving a match until the home screen has opened.
    bool IsGameToHome() const { return _isGameToHome; }
    void SetGameToHome(bool isGameToHome) { _isGameToHome = isGameToHome; }
    /// Until the home screen first closes.
    bool IsFirstHome() const { return _isFirstHome; }
    void EndFirstHome() { _isFirstHome = false; }

private:
    void OnGameBoardShow();
    void OnGameExit(const GameExitEventArgs& exit);
    void PrepareSteps(bool isGameBackHome);
    bool TakeGuidePropReward();
    void OpenNextHomeView();
    /// False when there is nothing to show after all.
    bool OpenStep(HomeStep step);
    Callback<> Continuation();

    std::deque<HomeStep> _homeStepQueue;
    Callback<> _homeStepEndCallBack;
    std::vector<int> _guidePropRewardTypes, _guidePropRewardNums;
    /// By serial id.
    std::map<int, UIFormId> _homeUIRequests;
    UIResourcePreloader _uiPreloader, _giftPreloader;
    int _homeStepVersion = 0;
    bool _isHomeStepActive = false;
    bool _isOpeningHomeStep = false;
    bool _hasPreparedHomeSteps = false;
    bool _isGameToHome = false;
    bool _isFirstHome = true;
    bool _popUps = true;
};

}  // namespace keepsake
