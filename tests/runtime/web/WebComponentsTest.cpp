/*
 * Sends web requests and downloads to a test host and compares the events that come back, each
 * written as one line of serial id, user data and a detail. The fixture's subscriptions add these
 * lines to one list in the order in which the events fire, so a test subscribes before it asks and
 * then steps a few frames.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "runtime/core/UserData.h"
#include "runtime/events/EventComponent.h"
#include "runtime/web/DownloadComponent.h"
#include "runtime/web/WebRequestComponent.h"
#include "tests/support/TestHost.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

struct WebComponents : testing::Test {
    // A first download with user data 7 that reports 5 bytes gives "1 7 5".
    template <class Event, class Describe>
    void Listen(Describe describe) {
        events.Subscribe<Event>(&events, [=, this](const Event& event) {
            heard.push_back(Format("{0} {1} {2}", event.serialId, UserDataOr<int>(event.userData), describe(event)));
        });
    }

    TestHost host;
    TestStage game;
    EventComponent& events = game.Root().Add<EventComponent>();
    std::vector<std::string> heard;
};

TEST_F(WebComponents, EachRequestEndsInOneEventWithItsSerialAndData) {
    Listen<WebRequestSuccessEventArgs>([](auto& event) { return event.responseBytes; });
    Listen<WebRequestFailureEventArgs>([](auto& event) { return event.errorMessage; });
    host.Serve("/echo", {{"", TestHost::Answer::Echo}});
    auto& web = game.Root().Add<WebRequestComponent>();

    EXPECT_EQ(web.AddPostRequest(host.Url() + "/echo", "requestMsg=a+b", 70), 1);
    EXPECT_EQ(web.AddWebRequest(host.Url() + "/absent", 80), 2);
    game.Step(3);
    EXPECT_THAT(heard, testing::ElementsAre("1 70 POST requestMsg=a+b", "2 80 HTTP status 404."));
}

TEST_F(WebComponents, ADownloadReplacesItsFileOnlyWhenWhole) {
    Listen<DownloadStartEventArgs>([](auto&) { return "start"; });
    Listen<DownloadUpdateEventArgs>([](auto& event) { return event.currentLength; });
    Listen<DownloadSuccessEventArgs>([](auto&) { return "success"; });
    Listen<DownloadFailureEventArgs>([](auto&) { return "failure"; });
    // One answer for each attempt, in order; the second breaks off before its end.
    host.Serve("/file", {{"first"}, {"second", TestHost::Answer::CutOffHalfWay}});
    auto& downloads = game.Root().Add<DownloadComponent>();

    for (int attempt = 0; attempt < 2; ++attempt) {
        downloads.AddDownload(game.scratch / "new/file", host.Url() + "/file", 7);
        game.Step(3);
        // After the failed second attempt the file from the first must still be there, whole.
        EXPECT_EQ(ReadFile(game.scratch / "new/file"), "first");
    }
    EXPECT_THAT(heard, testing::ElementsAre("1 7 start", "1 7 5", "1 7 success", "2 7 start", "2 7 failure"));
}

}  // namespace
}  // namespace keepsake
