/*
 * Starts matches from the home screen, and keeps the level counters and the unlock marks in the
 * settings. `Init` reads both counters once; after that only the normal one moves, through
 * `AutoLevel`, which saves it each time. In the automatic mode that happens on finished downloads.
 */
#include "game/gaming/level/LevelComponent.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/events/PictureEvents.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/pictures/DownloadStashData.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

// At 1500 `AutoLevel` still counts up once, to 1501, and from there on it does nothing.
constexpr int LastAutoLevel = 1500;

}  // namespace

KEEPSAKE_SCRIPT(LevelComponent);

void LevelComponent::Bind(Binder& layout) {
    layout.Value("isGreenBackgroundModel", _isGreenBackgroundModel);
    layout.Value("isGM", _isGM);
}

void LevelComponent::Init() {
    GameEntry::Event->Subscribe(this, &LevelComponent::OnPictureDownloadEnd);
    _curNormalLevel = GameEntry::Setting->GetInt(Constant::Setting::CurNomalLevelKey, 1);
    _curSpecialLevel = GameEntry::Setting->GetInt(Constant::Setting::CurSpecialLevelKey, 1);
}

void LevelComponent::EnterLevel(int girlId, int grade, int storyId) {
    CorvaneDebug::LogD("[FlowTrace][0/9] EnterLevel from HomeView - girlId={0}, grade={1}, storyId={2}", girlId, grade,
                       storyId);
    // Has to come first, because `GameStart` copies the enter type into the new attempt's context.
    GameEntry::Gaming->SetGameEnterType(Constant::AnalyticsParamValue::StartType_Main);
    GameEntry::Gaming->GameStart(girlId, grade, GameModeType::MainLevel, storyId);
}

int LevelComponent::CurLevel() const {
    // Both counters start at 1, so one is taken off: 1 and 1 give level 1, 5 and 3 give level 7.
    return _curNormalLevel + _curSpecialLevel - 1;
}

void LevelComponent::UnlockNormalPicture(int picId) {
    // Each picture has a key of its own, made from its id. Videos use another key, so the two are
    // unlocked separately.
    GameEntry::Setting->SetBool(Format(Constant::Setting::IsUnlockPictureKey, picId), true);
}

bool LevelComponent::GetUnlockNormalPic(int picId) const {
    return GameEntry::Setting->GetBool(Format(Constant::Setting::IsUnlockPictureKey, picId), false);
}

void LevelComponent::UnlockVideo(int picId) {
    GameEntry::Setting->SetBool(Format(Constant::Setting::IsUnlockVideoKey, picId), true);
}

bool LevelComponent::GetUnlockVideo(int picId) const {
    return GameEntry::Setting->GetBool(Format(Constant::Setting::IsUnlockVideoKey, picId), false);
}

void LevelComponent::SetAutoModel(bool on) {
    _isAutoLevelModel = on;
    if (!on) return;
    // Within the limit of `AutoLevel` the two steps cancel out: 7 goes down to 6 and back up to 7,
    // and that 7 is saved.
    --_curNormalLevel;
    AutoLevel();
}

void LevelComponent::AutoLevel() {
    if (_curNormalLevel > LastAutoLevel) return;
    GameEntry::Setting->SetInt(Constant::Setting::CurNomalLevelKey, ++_curNormalLevel);
}

void LevelComponent::OnPictureDownloadEnd(const PictureDownloadEndEventArgs& event) {
    if (!event.isFinish || !_isAutoLevelModel) return;
    const DownloadStashData* download = event.stashData.get();
    // Without stash data the event counts as it is. With it, only a cover that has been loaded
    // does.
    if (!download || (download->State == PictureState::Loaded && download->loadType == DownLoadType::Cover))
        AutoLevel();
}

}  // namespace keepsake
