/*
 * Checks that resource groups update over HTTP from two servers, the embedded host and a real
 * nginx, which serve the same folder. The fixture writes a version 1 package and a version 2 host
 * tree; a shared check then points the network at one server, runs the update and reads the groups
 * back. Requests are carried to their end by stepping the game.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "desktop/EmbeddedHost.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "tests/runtime/resources/ResourceRig.h"
#include "tests/support/TestHost.h"

namespace keepsake {
namespace {

HttpResponse Fetch(TestStage& game, HttpOptions options) {
    // The loop has no limit of its own, so it counts on failed requests being done as well.
    HttpRequest request(std::move(options));
    while (!request.IsDone()) game.Step();
    return request.Response();
}

/// A real nginx that serves `folder`/host.
class Nginx {
public:
    explicit Nginx(const Path& folder) {
        const std::string address = _url.substr(std::strlen("http://"));
        // Format turns doubled braces into single ones and {0} into the address. With no daemon
        // and no master, the spawned process is the server itself, so its pid is the one to kill.
        // Relative paths resolve against the -p folder.
        WriteFile(folder / "nginx.conf", Format(R"(
            daemon off; master_process off; pid nginx.pid;
            events {{}}
            http {{
                access_log off;
                client_body_temp_path t; proxy_temp_path t; fastcgi_temp_path t; uwsgi_temp_path t; scgi_temp_path t;
                server {{ listen {0}; root host; }}
            }})",
                                                address));
        const char* arguments[] = {"/usr/sbin/nginx", "-p", folder.c_str(), "-c",
                                   "nginx.conf",      "-e", "stderr",       nullptr};
        if (posix_spawn(&_process, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ))
            throw std::runtime_error("nginx is not installed");
        // It writes this file once it listens.
        for (int tries = 0; tries < 1000 && !exists(folder / "nginx.pid"); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~Nginx() {
        kill(_process, SIGKILL);
        // Reaps the child, so no zombie outlives the object.
        waitpid(_process, nullptr, 0);
    }

    const std::string& Url() const { return _url; }

private:
    /// A port that was free a moment ago.
    std::string _url = TestHost().SilentUrl();
    // Filled in by posix_spawn.
    pid_t _process = 0;
};

// Members are built before the constructor's body runs, so the rig receives the folder's path
// first and the package and host tree are written afterwards.
struct WebHost : testing::Test {
    WebHost() {
        // The package has no Group11, so that group can come only from the host.
        TestResources(1, {{"Base", "base 1"}}).WritePackage(folder / "package");
        hosted.WriteHost(folder / "host/1_0_0_2/Android");
        WriteFile(folder / "host/time.txt", "time");
    }

    void ExpectUpdatesFrom(const std::string& url) {
        Network::SetWebHost(url);
        EXPECT_EQ(run.UpdateList(hosted.list), "");
        EXPECT_TRUE(run.Update("Base") && run.Update("Group11")) << run.lastError;
        EXPECT_EQ(run.Read("Base"), "base 2");
        EXPECT_EQ(run.Read("Group11"), picture);
        const std::string date = Fetch(run.game, {url + "/time.txt", HttpMethod::Head}).Header("Date");
        EXPECT_TRUE(DateTime::TryParseExact(date, "R")) << date;
    }

    // Must stay above `hosted`, whose initializer reads it.
    const std::string picture = std::string(3'000'000, 'p');
    const TestResources hosted{2, {{"Base", "base 2"}, {"Group11", picture}}};
    TempFolder folder;
    ResourceRig run{folder.Get(), std::string(Network::HostAlias) + "/1_0_0_2/Android"};
};

TEST_F(WebHost, GroupsUpdateFromTheEmbeddedHost) {
    // The temporary host lives until the whole statement ends, so it serves during the entire
    // check.
    ExpectUpdatesFrom(EmbeddedHost(folder / "host").Url());
}

TEST_F(WebHost, GroupsUpdateFromNginx) {
    ExpectUpdatesFrom(Nginx(folder.Get()).Url());
}

TEST_F(WebHost, TheEmbeddedHostFollowsTheGamesClockAndServesOnlyItsFolder) {
    EmbeddedHost host(folder / "host");
    const HttpOptions time{host.Url() + "/time.txt", HttpMethod::Head};
    EXPECT_EQ(Fetch(run.game, time).Header("Date"), "Mon, 10 Mar 2025 12:00:00 GMT");
    Clock::SetVirtualUtc(DateTime(2026, 1, 2, 3, 4, 5));
    EXPECT_EQ(Fetch(run.game, time).Header("Date"), "Fri, 02 Jan 2026 03:04:05 GMT");

    // %2F is an encoded slash: decoded, the path climbs out of the served folder into the package
    // beside it.
    EXPECT_EQ(Fetch(run.game, {host.Url() + "/..%2Fpackage/resources/Base.pack"}).status, 404);
    host.SetOnline(false);
    EXPECT_FALSE(Fetch(run.game, time).Succeeded());
}

}  // namespace
}  // namespace keepsake
