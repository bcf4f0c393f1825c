/*
 * Redraws the level on each change of experience and checks for claimable rewards then and after
 * each claim. Only a change in the answer switches the exclamation mark and restarts the wiggle,
 * which is a routine that turns the container around its rest angle. Whatever stops that routine
 * also puts the container back to that angle, since it may be stopped in the middle of a swing.
 */
#include "game/shell/topbar/LevelDisplay.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/ui/CorvaneUILocalization.h"
#include "game/data/events/ProgressEvents.h"
#include "game/girls/level/ExpComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(LevelDisplay);

void LevelDisplay::Bind(Binder& layout) {
    layout.Field("_txtLevel", _txtLevel);
    layout.Field("_levelContainer", _levelContainer);
    layout.Field("_exclamationMark", _exclamationMark);
    layout.Value("rotateInterval", _rotateInterval);
    layout.Value("rotateDuration", _rotateDuration);
    layout.Value("rotateAngle", _rotateAngle);
    layout.Action("OnLevelButtonClick", &LevelDisplay::OnLevelButtonClick);
    // The rest angle comes from the container, so the field must be bound by then.
    layout.Finally([this] { _originalRotation = _levelContainer->Rotation(); });
}

void LevelDisplay::Initialize() {
    // Lets this be called again without handling each event twice.
    GameEntry::Event->UnsubscribeAll(this);
    GameEntry::Event->Subscribe<LevelExpChangeEventArgs>(this, &LevelDisplay::ForceRefresh);
    GameEntry::Event->Subscribe<LevelGiftClaimedEventArgs>(this, &LevelDisplay::CheckClaimableRewards);
    ForceRefresh();
}

void LevelDisplay::Cleanup() {
    StopAllRoutines();
    _levelContainer->SetRotation(_originalRotation);
    if (GameEntry::Event) GameEntry::Event->UnsubscribeAll(this);
}

void LevelDisplay::ForceRefresh() {
    const int level = GameEntry::Exp->CurLevel();
    _txtLevel->SetText({level});
    CheckClaimableRewards();
}

void LevelDisplay::OnLevelButtonClick() {
    UIExtension::OpenUIForm(UIFormId::LevelGiftView);
}

void LevelDisplay::CheckClaimableRewards() {
    const bool claimable = GameEntry::Exp->HasClaimableRewards();
    // Without this, every gain of experience would restart the wait, and the wiggle might never
    // come.
    if (std::exchange(_hasClaimableRewards, claimable) == claimable) return;
    _exclamationMark->SetActive(claimable);
    RestartWiggling();
}

void LevelDisplay::RestartWiggling() {
    StopAllRoutines();
    _levelContainer->SetRotation(_originalRotation);
    // A badge that is not running starts nothing here; `OnEnable` calls this again once it is
    // shown.
    if (_hasClaimableRewards && IsRunning()) StartRoutine(Wiggle());
}

Routine LevelDisplay::Wiggle() {
    static constexpr std::array Swings{-1.0f, 1.0f, -1.0f, 0.0f};
    // The four swings share the duration: 1 second gives 0.25 each, and an angle of 15 goes to
    // -15, 15, -15 and back to rest.
    const float swingSeconds = _rotateDuration / Swings.size();
    while (true) {
        co_await Seconds(_rotateInterval);
        for (const float swing : Swings) {
            const float from = _levelContainer->Rotation(), to = _originalRotation + swing * _rotateAngle;
            for (float elapsed = 0; elapsed < swingSeconds; elapsed += Clock::Delta()) {
                _levelContainer->SetRotation(Lerp(from, to, elapsed / swingSeconds));
                co_await NextFrame();
            }
            // The loop ends before it reaches the full fraction, so the exact angle is set here
            // and the next swing starts from it.
            _levelContainer->SetRotation(to);
        }
    }
}

}  // namespace keepsake
