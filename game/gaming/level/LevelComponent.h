#pragma once

#include "runtime/core/Component.h"

namespace keepsake {

struct PictureDownloadEndEventArgs;

/// The way from the home screen into a match. It also keeps the level counters, and which pictures and videos the
/// player has unlocked for saving.
///
/// In a layout, two switches for developers: `isGreenBackgroundModel`, `isGM`.
class LevelComponent : public Component {
public:
    void Bind(Binder& layout) override;
    void Init();

    /// A grade of -1 and a story of 0 stand for the girl's current ones.
    void EnterLevel(int girlId, int grade, int storyId);

    int CurNormalLevel() const { return _curNormalLevel; }
    int CurSpecialLevel() const { return _curSpecialLevel; }
    int CurLevel() const;

    void UnlockNormalPicture(int picId);
    bool GetUnlockNormalPic(int picId) const;
    void UnlockVideo(int picId);
    bool GetUnlockVideo(int picId) const;

    /// In the automatic level mode every finished cover download raises the normal counter.
    bool IsAutoLevelModel() const { return _isAutoLevelModel; }
    void SetAutoModel(bool on);
    void AutoLevel();

    bool IsGreenBackgroundModel() const { return _isGreenBackgroundModel; }
    bool IsGM() const { return _isGM; }

private:
    void OnPictureDownloadEnd(const PictureDownloadEndEventArgs& event);

    int _curNormalLevel = 1;
    int _curSpecialLevel = 1;
    bool _isAutoLevelModel = false;
    bool _isGreenBackgroundModel = false;
    bool _isGM = false;
};

}  // namespace keepsake
