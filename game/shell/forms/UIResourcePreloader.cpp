/*
 * Loads form layouts ahead of use and keeps them alive through shared pointers. `Preload` stamps a
 * request with the current `_version`, and the load ends in `OnLoaded` or `OnFailure`, which set
 * aside results whose stamp is out of date. `_requests` holds the ids both loading and loaded,
 * `_assets` only what has loaded, and the difference is what is pending.
 */
#include "game/shell/forms/UIResourcePreloader.h"

#include "engine/core/Clock.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/ui/CorvaneUIExtensionBase.h"
#include "game/data/rows/ShellRows.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/loading/LoadingView.h"
#include "runtime/resources/ResourceComponent.h"

namespace keepsake {

void UIResourcePreloader::Preload(UIFormId id) {
    if (_requests.contains(id)) return;
    const CorvaneUIFormInfo* info = UIExtension::GetUIFormInfo(id);
    if (!info)
        return CorvaneDebug::LogW("[UIPreload] Skip ui={0}, batch={1}, reason=UI configuration missing", id, _version);

    // Comes before the load, so that a callback run at once would count 1 - 1 = 0 pending, not 0 -
    // 1 = -1.
    _requests.insert(id);
    const Request request{id, _version, Clock::RealTime()};
    const std::string assetName = CorvaneUIExtensionBase::AssetOf(*info);
    CorvaneDebug::LogD("[UIPreload] Start ui={0}, batch={1}, path={2}, loading={3}, time={4:F3}", id, _version,
                       assetName, LoadingView::IsLoadingViewActive(), request.startTime);
    GameEntry::Resource->LoadAsset<LayoutAsset>(
        assetName, {this, [this, request](AssetPtr<LayoutAsset> asset) { OnLoaded(request, std::move(asset)); }},
        {this, [this, request](const LoadFailure& failure) { OnFailure(request, failure); }});
}

void UIResourcePreloader::OnLoaded(const Request& request, std::shared_ptr<const LayoutAsset> asset) {
    const double now = Clock::RealTime();
    // A request stamped 3 that arrives after `Clear` has made the version 4 is not stored, so this
    // batch's counts stay right.
    if (request.batch != _version) {
        return CorvaneDebug::LogD(
            "[UIPreload] StaleReleased ui={0}, batch={1}, currentBatch={2}, duration={3:F3}s, time={4:F3}", request.id,
            request.batch, _version, now - request.startTime, now);
    }
    _assets.push_back(std::move(asset));
    CorvaneDebug::LogD(
        "[UIPreload] Success ui={0}, batch={1}, duration={2:F3}s, ready={3}, pending={4}, loading={5}, time={6:F3}",
        request.id, _version, now - request.startTime, ReadyCount(), PendingCount(), LoadingView::IsLoadingViewActive(),
        now);
}

void UIResourcePreloader::OnFailure(const Request& request, const LoadFailure& failure) {
    // Leaves `_requests` alone, as the new batch may have asked for the same id.
    if (request.batch != _version) {
        return CorvaneDebug::LogW(
            "[UIPreload] StaleFailure ui={0}, batch={1}, currentBatch={2}, status={3}, path={4}, error={5}", request.id,
            request.batch, _version, failure.status, failure.assetName, failure.errorMessage);
    }
    // Takes the id out of the pending count and lets a later `Preload` try it again.
    _requests.erase(request.id);
    CorvaneDebug::LogW(
        "[UIPreload] Failure ui={0}, batch={1}, status={2}, path={3}, ready={4}, pending={5}, loading={6}, "
        "time={7:F3}, error={8}",
        request.id, _version, failure.status, failure.assetName, ReadyCount(), PendingCount(),
        LoadingView::IsLoadingViewActive(), Clock::RealTime(), failure.errorMessage);
}

void UIResourcePreloader::Clear() {
    if (!_requests.empty()) {
        CorvaneDebug::LogD("[UIPreload] Clear batch={0}, ready={1}, pending={2}, loading={3}, time={4:F3}", _version,
                           ReadyCount(), PendingCount(), LoadingView::IsLoadingViewActive(), Clock::RealTime());
    }
    // The loads themselves are not cancelled here; the new version is what makes their callbacks
    // stale.
    ++_version;
    _requests.clear();
    _assets.clear();
}

}  // namespace keepsake
