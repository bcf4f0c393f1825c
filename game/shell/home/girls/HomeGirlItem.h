#pragma once

#include "engine/scene/Behaviour.h"
#include "game/shell/home/girls/HomeGirlData.h"

namespace keepsake {

class HomeGirlPicture;
class Image;
class Label;

/// One page of the carousel: a girl's picture, where the player stands with her, and the button into her next level.
class HomeGirlItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void SetGirlData(HomeGirlData data, int showPic, bool isShowStartBtn);
    int GirlID() const { return _homeGirlData.GirlId; }
    void OnLocalization();
    void ShowStartButton(bool isShow);
    void SetVideoAudioMute(bool mute);

private:
    void ShowChapter();
    void ShowPower();
    void ShowFinished();
    void ShowReady();
    void ShowLocked();
    void OnStartButtonClick();

    Ref<HomeGirlPicture> _picture;
    Ref<Label> _txtName, _txtGirlDis, _txtGradeInfo, _txtDetail, _txtButton, _difficulty, _progress;
    Ref<Image> _startBtn, _difficultyBg, _progressBg;
    Ref<Node> _liveNode, _lockIcon, _stageTags;
    HomeGirlData _homeGirlData;
};

}  // namespace keepsake
