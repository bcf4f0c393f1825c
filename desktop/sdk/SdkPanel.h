#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// A screen of the stand-in SDK. It lies above the whole game, runs on real time, and ends in exactly one decision.
class SdkPanel : public Behaviour {
public:
    void SetOnDecided(Callback<bool> onDecided) { _onDecided = std::move(onDecided); }
    void Accept() { Finish(true); }
    void Decline() { Finish(false); }

protected:
    /// Builds that layout on top of everything.
    static Node& Present(std::string_view layout);

private:
    void Finish(bool accepted);

    Callback<bool> _onDecided;
};

}  // namespace keepsake
