#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Saves every loaded `Data` record, and the settings, when the application goes to the background.
class CorvaneGamePlayerData : public Behaviour {
public:
    static void SavePlayerData();

private:
    void OnApplicationPause(bool paused) override;
};

}  // namespace keepsake
