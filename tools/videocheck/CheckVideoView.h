#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Label;
class RawImage;
class VideoPlayer;

/// For testers: plays the MP4 files of a folder, a page at a time, so that the broken ones can be marked with a tap and
/// listed in the log. Nothing in the game opens it.
class CheckVideoView final : public VessikBaseUIForm {
public:
    /// In the home folder.
    static constexpr char TestVideoPath[] = "GameMain/DrevResources/TestVideo";

    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void ClearPage();
    Routine ShowNextPage();
    void OnBugClick(int cell);
    void OnNextClick();
    void OnLogClick();

    // By cell. A player's node is the whole cell.
    std::vector<Ref<VideoPlayer>> _videoPlayers;
    std::vector<Ref<RawImage>> _rawImages;
    std::vector<Ref<Label>> _names;

    std::vector<Path> _files;
    /// Of the next file to show.
    size_t _startIndex = 0;
    std::vector<std::string> _bugVideos;
    RoutineHandle _pagePass;
};

}  // namespace keepsake
