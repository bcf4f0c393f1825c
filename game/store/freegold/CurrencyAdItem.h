#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Label;
struct CorvaneAdData;

/// Free gold for a video or a ticket, a little more with each claim of the day. After the last it counts down to
/// midnight.
class CurrencyAdItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Draws it.
    void OnShow();

private:
    void OnDisable() override;

    void OnGetClick();
    void OnWatched(const CorvaneAdData& video);
    void Claim();

    Ref<Label> _txtGold, _txtdeily, _txtRefreshTime;
    Ref<Node> _getButton, _disbButton;
    int _freeRewardGold = 0;
};

}  // namespace keepsake
