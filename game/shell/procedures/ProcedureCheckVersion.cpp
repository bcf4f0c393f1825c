/*
 * Finds out which version of the resources to use and brings the version list up to it. Online,
 * the build info gives the address of the version info, and that gives the update address and the
 * list's version; each answer starts the next request. When the host fails or answers badly,
 * `GoOffline` carries on with the built-in version info. The step ends in
 * `ProcedureUpdateResource`, or in `ProcedurePreload` when the resources on the device are used as
 * they are; after a notice it goes no further.
 */
#include "game/shell/procedures/ProcedureCheckVersion.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Network.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "game/shell/CorvaneBuiltinDataComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/loading/LoadingView.h"
#include "game/shell/procedures/ProcedurePreload.h"
#include "game/shell/procedures/ProcedureUpdateResource.h"
#include "runtime/events/EventComponent.h"
#include "runtime/resources/ResourceComponent.h"
#include "runtime/web/WebRequestComponent.h"

namespace keepsake {

namespace {

constexpr char BuildInfoPath[] = "/Corvane/version_{0}/versionInfo.txt";

// `value` throws when there is no info. `OnEnter` has checked for it before any path that leads
// here.
const CorvaneVersionInfo& BuiltinVersionInfo() {
    return GameEntry::BuiltinData->GetVersionInfo().value();
}

}  // namespace

KEEPSAKE_SCRIPT(ProcedureCheckVersion);

void ProcedureCheckVersion::OnEnter() {
    // Tested first, as this mode needs neither the built-in infos nor a network.
    if (GameEntry::Resource->Mode() != ResourceMode::Updatable) return UseResourcesOnDevice();
    if (!GameEntry::BuiltinData->GetBuildInfo() || !GameEntry::BuiltinData->GetVersionInfo()) {
        Log::Error("The built-in build info or version info is missing.");
        return LoadingView::ShowNotice(StartupNotice::Damaged);
    }
    // No subscriptions are needed on this path, since the version list reports through callbacks
    // and not through events.
    if (!Network::IsReachable()) return GoOffline();

    // Subscribed before the request goes out, so that its answer cannot be missed.
    GameEntry::Event->Subscribe(this, &ProcedureCheckVersion::OnWebRequestSuccess);
    GameEntry::Event->Subscribe(this, &ProcedureCheckVersion::OnWebRequestFailure);
    RequestBuildInfo();
}

void ProcedureCheckVersion::RequestBuildInfo() {
    Announce(UpdateResourceEventType::UpdateBuildInfo);
    // Game version 1.2.3 asks for `/Corvane/version_1_2_3/versionInfo.txt`. In spite of the file's
    // name, the answer is read as a `BuildInfo`.
    const std::string version = ReplaceAll(GameEntry::BuiltinData->GetBuildInfo()->GameVersion, ".", "_");
    _buildInfoRequest = GameEntry::WebRequest->AddWebRequest(Network::HostAlias + Format(BuildInfoPath, version));
}

void ProcedureCheckVersion::OnWebRequestSuccess(const WebRequestSuccessEventArgs& event) {
    // The event comes for the web requests of others as well, so the serial id tells whether it is
    // one of these two.
    if (event.serialId != _buildInfoRequest && event.serialId != _versionInfoRequest) return;
    CorvaneDebug::Log("OnWebRequestSuccess");
    try {
        if (event.serialId == _buildInfoRequest)
            OnBuildInfo(event.responseBytes);
        else
            OnVersionInfo(event.responseBytes);
    } catch (const JsonError& error) {
        // Both parsers can throw, so a broken answer of either kind ends up here, and the address
        // in the message tells which it was.
        GiveUpOnHost(Format("'{0}' is not the expected JSON: {1}", event.webRequestUri, error.what()));
    }
}

void ProcedureCheckVersion::OnWebRequestFailure(const WebRequestFailureEventArgs& event) {
    if (event.serialId != _buildInfoRequest && event.serialId != _versionInfoRequest) return;
    CorvaneDebug::Log("OnWebRequestFailure" + event.webRequestUri);
    // Either request may have failed; whatever was learned from the first is dropped for the
    // built-in version info.
    GoOffline();
}

void ProcedureCheckVersion::OnBuildInfo(const std::string& response) {
    CorvaneDebug::LogWarning("CheckVersionUrl Success:");
    const std::optional<BuildInfo> build = FromJson<BuildInfo>(response);
    if (!build) return GiveUpOnHost("The build info is empty.");

    CorvaneDebug::LogWarning("Configuration retrieved successfully:" + build->CheckVersionAndroidUrl);
    // This flag goes before the next one: with both at 1 the notice is shown and no resources are
    // loaded.
    if (build->Stronger == 1) return LoadingView::ShowNotice(StartupNotice::Outdated);
    // No version info is asked for on this path, and the update step is skipped.
    if (build->Shenhe == 1) return UseResourcesOnDevice();
    RequestVersionInfo(build->CheckVersionAndroidUrl);
}

void ProcedureCheckVersion::RequestVersionInfo(const std::string& url) {
    Announce(UpdateResourceEventType::UpdateResourceFile);
    // An empty address is no failure: the built-in version info stands in, and the update still
    // goes through the host. An address that is not a web address does count as one and leads
    // offline.
    if (url.empty()) {
        CorvaneDebug::Log("RequestVersion IsNullOrEmpty");
        return GoOnline(BuiltinVersionInfo());
    }
    if (!Network::IsWebAddress(url)) return GiveUpOnHost("The version file's address is not http or https.");
    CorvaneDebug::Log("RequestVersion " + url);
    _versionInfoRequest = GameEntry::WebRequest->AddWebRequest(url);
}

void ProcedureCheckVersion::OnVersionInfo(const std::string& response) {
    const std::optional<CorvaneVersionInfo> version = FromJson<CorvaneVersionInfo>(response);
    if (!version) Log::Error("Parse VersionInfo failure.");
    CorvaneDebug::LogWarning("CheckVersionUrl OnVersionInfoInitSuccess:");
    // An answer that parses to nothing falls back to the built-in info and stays online, while
    // malformed JSON throws and goes offline.
    GoOnline(version.value_or(BuiltinVersionInfo()));
}

void ProcedureCheckVersion::UseResourcesOnDevice() {
    // The state changes only in the callback, when the resources are ready for the preload.
    GameEntry::Resource->InitResources({this, [this] { ChangeState<ProcedurePreload>(); }});
}

void ProcedureCheckVersion::GoOnline(const CorvaneVersionInfo& version) {
    // The built-in info passes through here too, so its address is held to the same rule.
    // `GoOffline` never comes back to this method, so a bad address cannot make a loop.
    if (!Network::IsWebAddress(version.GameUpdateUrl)) return GiveUpOnHost("The update address is not http or https.");
    // The prefix must be in place before `UpdateVersionList`, which may start a fetch from it.
    GameEntry::Resource->SetUpdatePrefixUri(CorvaneBuiltinDataComponent::UpdatePrefixOf(version));
    Announce(UpdateResourceEventType::CheckResourceFile);
    UpdateVersionList(version, true);
}

void ProcedureCheckVersion::GoOffline() {
    CorvaneDebug::Log("OffLineMode");
    ResourceComponent& resources = *GameEntry::Resource;
    // With the prefix on the read-only path, a list that has to be updated is taken from the files
    // shipped with the game, by the same code as online.
    resources.SetUpdatePrefixUri(resources.ReadOnlyPath());
    CorvaneDebug::Log(resources.UpdatePrefixUri());
    UpdateVersionList(BuiltinVersionInfo(), false);
}

void ProcedureCheckVersion::GiveUpOnHost(const std::string& reason) {
    Log::Warning(reason);
    GoOffline();
}

// Shared by both modes; `isOnline` changes only what is logged. A list that is already at the
// wanted version is not fetched again. Otherwise one of the two callbacks carries on, and both
// lead to the update step.
void ProcedureCheckVersion::UpdateVersionList(const CorvaneVersionInfo& version, bool isOnline) {
    ResourceComponent& resources = *GameEntry::Resource;
    const bool isCurrent =
        resources.CheckVersionList(version.InternalResourceVersion) == CheckVersionListResult::Updated;
    if (isOnline) CorvaneDebug::Log(isCurrent ? "UpdateVersion CheckVersionList" : "UpdateVersion UpdateVersionList");
    if (isCurrent) return ChangeToUpdateResource();
    resources.UpdateVersionList(version.VersionListLength, version.VersionListHashCode, version.VersionListZipLength,
                                version.VersionListZipHashCode, {this, &ProcedureCheckVersion::OnVersionListUpdated},
                                {this, &ProcedureCheckVersion::OnVersionListFailed});
}

void ProcedureCheckVersion::OnVersionListUpdated(const std::string& uri) {
    CorvaneDebug::LogD("Update latest version list from '{0}' success.", uri);
    ChangeToUpdateResource();
}

// The list on the device will do.
void ProcedureCheckVersion::OnVersionListFailed(const std::string& uri, const std::string& error) {
    Log::Warning(Format("Update latest version list from '{0}' failure, error message '{1}'.", uri, error));
    ChangeToUpdateResource();
}

void ProcedureCheckVersion::ChangeToUpdateResource() {
    CorvaneDebug::Log("ProcedureUpdateResource");
    ChangeState<ProcedureUpdateResource>();
}

}  // namespace keepsake
