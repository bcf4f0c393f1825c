#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "game/shell/home/girls/GirlRing.h"

namespace keepsake {

class CommonScrollRect;
class HomeGirlItem;
class HomeGirlTabContent;
class RecyclingList;
struct PointerEvent;

/// The endless column of girl cards, one to a screen. Only the card in the middle is heard. A drag or a tap on it puts
/// the girl tab away.
class HomeCarousel final : public Behaviour {
public:
    /// With the id of the girl that it has come to rest on.
    Signal<int> GirlShown;

    void Bind(Binder& layout) override;
    void Init(HomeGirlTabContent& girlTab);

    /// Reads the girls' progress anew.
    void Refresh();
    /// Nothing happens for a girl who is locked.
    void JumpToGirl(int girlId);
    void JumpToStartGirl();

    void ShowStartButtons(bool isShow);
    void Localization();
    void SetIdleVideoMuteForLoading(bool mute);
    void RefreshShownGirlVideoAudio();

private:
    void OnGetGirlItem(int index);
    void OnSnapFinished(int index);
    void JumpTo(int index);
    std::vector<HomeGirlItem*> ShownCards() const;

    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag();
    void OnClick();

    Ref<RecyclingList> _girlList;
    Ref<CommonScrollRect> _girlScrollRect;
    Ref<HomeGirlTabContent> _girlTab;
    GirlRing _ring;
    bool _showsStartButtons = true;
    bool _isMuteIdleVideoForLoading = false;

    // The drag under way.
    int _loopViewIndex = 0;
    float _startPosY = 0;
    bool _isDirectionDecided = false;
};

}  // namespace keepsake
