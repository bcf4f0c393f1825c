#pragma once

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/device/Device.h"
#include "game/data/Constant.h"
#include "game/data/constants/SettingKeys.h"
#include "tests/game/TestGame.h"

namespace keepsake {

/// A returning player at home, with the ways to look at it that its tests share.
class HomeGame : public TestGame {
public:
    using TestGame::TestGame;
    using Stored = std::vector<GameSetup::Setting>;

    /// Level 9, so three girls are unlocked. Amara is in her second grade, which is easy; Yuna's first is hard.
    static Stored Regular(const Stored& more = {}) {
        Stored settings{
            {Constant::LevelSaveKey, 9}, {Constant::ExpSaveKey, 300}, Stages(1, 1, 1, 3), Stages(1, 1, 2, 1)};
        settings.insert(settings.end(), more.begin(), more.end());
        return settings;
    }
    static GameSetup::Setting Stages(int girl, int story, int grade, int finished) {
        return {Format(Constant::Setting::GirlsGradeFinishKey, girl, story, grade), finished};
    }

    /// Upwards for a positive distance; then waits until the carousel rests.
    void Swipe(float distance, double seconds = 0.2) {
        Drag({360, 600 + distance / 2}, {360, 600 - distance / 2}, seconds);
        Wait(1);
    }
    void PressAndWait(std::string_view action) {
        Press(action);
        Wait(1);
    }
    std::string ShownGirl() const { return TextOf("Card/Ribbon/Title"); }

    /// Remote configuration telling of a newer version at that address, then a second for the prompt to open.
    void AnnounceUpdate(const std::string& address, int forced) {
        Send("FireBaseRemoteConfigData",
             R"({"mValue":[{"mKey":"Latestersion","mValue":"99.0.0"},{"mKey":"UpdateAddress","mValue":")" + address +
                 R"("},{"mKey":"strongupdate","mValue":")" + std::to_string(forced) + R"("}]})");
        Wait(1);
    }
};

/// The addresses that are handed to the device while it lives.
struct OpenedLinks : Object {
    OpenedLinks() {
        Device::UrlOpened().Add(
            Callback<std::string_view>(this, [this](std::string_view url) { all.emplace_back(url); }));
    }
    std::vector<std::string> all;
};

}  // namespace keepsake
