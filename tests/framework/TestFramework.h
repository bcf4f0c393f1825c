#pragma once

#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "tests/runtime/TestRuntime.h"

namespace keepsake {

/// A `TestRuntime` with the game's configuration, and with the entry's slots filled. It has no platform, so gated lines
/// are not written.
class TestFramework : public TestRuntime {
public:
    explicit TestFramework(const Path& home = {}) : TestRuntime(home) {
        config.CustomDic["CustomCorvaneResources"].StrValue = "Keepsake";
        config.CustomDic["CustomNameSpace"].StrValue = "CorvaneGame";
        config.CustomDic["CustomFilePrefix"].StrValue = "Corvane";

        using Entry = CorvaneGameEntryBase;
        Entry::Base = base;
        Entry::CorvaneConfig = config;
        Entry::DataNode = dataNodes;
        Entry::DataTable = tables;
        Entry::Debugger = debugger;
        Entry::Entity = entities;
        Entry::Event = events;
        Entry::Localization = localization;
        Entry::Scene = scenes;
        Entry::Setting = settings;
        Entry::Sound = sound;
        Entry::UI = ui;
    }

    CorvaneConfigComponent& config = Add<CorvaneConfigComponent>();
};

}  // namespace keepsake
