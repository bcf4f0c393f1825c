#pragma once

#include "engine/scene/Behaviour.h"
#include "game/gaming/screen/ScreenParts.h"

namespace keepsake {

/// Leads from a board that has been built to its first tap: the end of the loading screen, the story's opening video,
/// then the deal side by side with at most one pop-up, and last the tutorial. The match stays paused until both the
/// deal and the pop-up are over.
class MatchStartup final : public Behaviour {
public:
    explicit MatchStartup(ScreenParts parts) : _parts(std::move(parts)) {}

    void Begin() { StartRoutine(Run()); }
    void Reset();

private:
    /// How far this start-up has come. It owns the callbacks, so that none of an abandoned one arrives.
    struct Steps : Object {
        bool isDealComplete = false;
        bool isPopupComplete = false;
        bool isPropGuideShown = false;
    };

    Routine Run();
    void ContinueGameAfterOpeningVideo();
    void ShowPopup();
    void OnStartupDealComplete();
    void OnStartupPopupComplete();
    void TryShowStartupGuide();

    ScreenParts _parts;
    std::unique_ptr<Steps> _steps;
};

}  // namespace keepsake
