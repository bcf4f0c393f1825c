#pragma once

#include <string>

#include "game/shell/procedures/ProcedureBase.h"

namespace keepsake {

struct CorvaneVersionInfo;
struct WebRequestFailureEventArgs;
struct WebRequestSuccessEventArgs;

/// Asks the web host for the build info and then the version file, and brings the list of resources up to date. With no
/// network, or no answer that makes sense, the game goes on offline with its built-in records.
class ProcedureCheckVersion : public ProcedureBase {
private:
    void OnEnter() override;

    void RequestBuildInfo();
    void OnWebRequestSuccess(const WebRequestSuccessEventArgs& event);
    void OnWebRequestFailure(const WebRequestFailureEventArgs& event);
    void OnBuildInfo(const std::string& response);
    void RequestVersionInfo(const std::string& url);
    void OnVersionInfo(const std::string& response);

    void UseResourcesOnDevice();
    void GoOnline(const CorvaneVersionInfo& version);
    void GoOffline();
    void GiveUpOnHost(const std::string& reason);
    void UpdateVersionList(const CorvaneVersionInfo& version, bool isOnline);
    void OnVersionListUpdated(const std::string& uri);
    void OnVersionListFailed(const std::string& uri, const std::string& error);
    void ChangeToUpdateResource();

    /// The serial ids of this procedure's two requests.
    int _buildInfoRequest = 0;
    int _versionInfoRequest = 0;
};

}  // namespace keepsake
