#include "tools/videocheck/CheckVideoView.h"

#include <algorithm>

#include "engine/core/Folders.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/RawImage.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CheckVideoView);

namespace {

std::vector<Path> ListVideos(const Path& folder) {
    std::vector<Path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".mp4") files.push_back(entry.path());
    if (error) Log::Warning(Format("No test videos in {0}: {1}", folder.string(), error.message()));
    std::ranges::sort(files);
    return files;
}

/// A file that cannot be opened leaves its cell blank, to be marked like any other.
void Play(VideoPlayer& player, const Path& file) {
    try {
        player.SetClip(std::make_shared<VideoClip>(FileSlice::Whole(file).value(), file.stem().string()));
        player.Play();
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

}  // namespace

void CheckVideoView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("videoPlayers", _videoPlayers);
    layout.Field("rawImages", _rawImages);
    layout.Field("_names", _names);
    layout.Action("OnBugClick", &CheckVideoView::OnBugClick);
    layout.Action("OnNextClick", &CheckVideoView::OnNextClick);
    layout.Action("OnLogClick", &CheckVideoView::OnLogClick);
}

void CheckVideoView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _startIndex = 0;
    _bugVideos.clear();
    _files = ListVideos(Folders::Current().home / TestVideoPath);
    OnNextClick();
}

void CheckVideoView::OnClose(bool isShutdown, const std::any& userData) {
    if (!isShutdown) ClearPage();
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void CheckVideoView::ClearPage() {
    _pagePass.Stop();
    for (const auto& player : _videoPlayers) {
        player->SetClip(nullptr);
        player->Target()->Clear();
        player->GetNode().SetActive(false);
    }
}

// One a frame, so that the decoders do not all start at once.
Routine CheckVideoView::ShowNextPage() {
    for (size_t cell = 0; cell < _videoPlayers.size() && _startIndex < _files.size(); ++cell) {
        const Path file = _files[_startIndex++];
        VideoPlayer& player = *_videoPlayers[cell];
        player.GetNode().SetActive(true);
        _rawImages.at(cell)->SetTexture(player.Target());
        _names.at(cell)->SetText(file.stem().string());
        Play(player, file);
        co_await NextFrame();
    }
}

void CheckVideoView::OnBugClick(int cell) {
    const std::string name = _names.at(cell)->Text();
    if (std::ranges::count(_bugVideos, name) > 0) return;
    _bugVideos.push_back(name);
    Log::Info("Recorded " + name);
}

void CheckVideoView::OnNextClick() {
    ClearPage();
    _pagePass = StartRoutine(ShowNextPage());
}

void CheckVideoView::OnLogClick() {
    std::string text;
    for (const std::string& name : _bugVideos) text += name + '\n';
    Log::Info(text);
}

}  // namespace keepsake
