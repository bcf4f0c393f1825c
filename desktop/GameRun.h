#pragma once

#include "desktop/EmbeddedHost.h"
#include "desktop/HomeFolder.h"
#include "desktop/Options.h"
#include "desktop/sdk/StandInSdk.h"
#include "engine/scene/Stage.h"
#include "engine/scene/StartScene.h"

namespace keepsake {

/// One run of the game on a desktop, with or without a window: its folders, its stage, and what stands in for the phone
/// and the web. Whoever makes it then opens a window or sets the virtual clock, calls `Start`, and runs the frames.
class GameRun {
public:
    /// Throws, with a line fit for the user, when the home folder cannot be had.
    explicit GameRun(Options options);

    /// Where the baked content is: "content", beside the program's folder.
    static Path ContentFolder();

    Stage& GetStage() { return _stage; }
    StandInSdk& Sdk() { return *_sdk; }
    /// The device's reachability, and the embedded host.
    void SetOnline(bool online);

    /// Builds the start scene and starts decoding the pictures that it shows first, which goes on while a window opens.
    /// Throws `OptionError` for an override that it refuses, and `LayoutError` when it is missing or broken.
    void Prepare(const std::string& layout = StartScene::DefaultLayout);
    /// Puts the start scene on the stage, where its scripts wake; builds it first unless `Prepare` did. Throws as
    /// `Prepare` does.
    void Start(const std::string& layout = StartScene::DefaultLayout);

private:
    Options _options;
    HomeFolder _home;
    /// Outlives the stage, whose transfers hold connections to it.
    std::optional<EmbeddedHost> _host;
    /// Outlives the stage too, for what is reported while the game is taken down.
    std::optional<StandInSdk> _sdk;
    Stage _stage;
    bool _isPrepared = false;
};

}  // namespace keepsake
