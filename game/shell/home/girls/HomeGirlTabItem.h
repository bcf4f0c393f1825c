#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "game/shell/home/girls/HomeGirlData.h"

namespace keepsake {

class Image;
class Label;

/// One girl in the girl tab: her head, her name, and either her difficulty's colour or the level that she waits for.
class HomeGirlTabItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// `onChosen` hears her id when she is tapped and can be visited.
    void SetData(HomeGirlData data, Callback<int> onChosen);
    void RefreshNewTip();
    void UpdateText();

private:
    void OnItemClick();

    Ref<Image> _objReady, _imgGirl;
    Ref<Node> _objLock, _chrTips;
    Ref<Label> _txtReady, _txtLock;
    HomeGirlData _homeGirlData;
    Callback<int> _onChosen;
};

}  // namespace keepsake
