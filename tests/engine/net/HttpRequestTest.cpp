/*
 * Runs HTTP requests against a local test host and steps the stage until they finish. Most tests
 * count virtual frames, so timeouts and transfer times are exact and quick to check; the last uses
 * a plain Stage on real time. Failures are told by the response's error text, with an empty body.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/net/HttpPump.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/scene/Stage.h"
#include "tests/support/TestHost.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

using Answer = TestHost::Answer;
using testing::HasSubstr;

struct Http : testing::Test {
    int FramesToFinish(const HttpRequest& request) {
        int frames = 0;
        // The limit keeps a request that never finishes from hanging the test. It must stay above
        // the 1800 frames that the timeout test needs.
        for (; !request.IsDone() && frames < 10'000; ++frames) game.Step();
        return frames;
    }
    HttpResponse Fetch(HttpOptions options) {
        HttpRequest request(std::move(options));
        // Even a bad address must not finish inside the constructor; its failure arrives through a
        // later frame.
        EXPECT_FALSE(request.IsDone());
        FramesToFinish(request);
        return request.Response();
    }

    // Declared before the stage, so the host outlives it and any transfer the stage still has
    // running.
    TestHost host;
    TestStage game;
};

TEST_F(Http, GetsPostsAndFollowsRedirectsThroughTheHostAlias) {
    host.Serve("/echo", {{"", Answer::Echo}});
    host.Serve("/moved", {{"/echo", Answer::Redirect}});
    // The slash at the end must not be doubled when the alias is followed by a path.
    Network::SetWebHost(host.Url() + "/");
    const std::string alias = Network::HostAlias;

    EXPECT_EQ(Fetch({alias + "/moved"}).body, "GET ");
    EXPECT_EQ(Fetch({alias + "/echo", HttpMethod::Post, "a=1"}).body, "POST a=1");
    const HttpResponse head = Fetch({alias + "/echo", HttpMethod::Head});
    EXPECT_EQ(head.error + head.body, "");
    // The echo would be "HEAD ", five characters: the length is told although no body comes.
    // Header names match in any case.
    EXPECT_EQ(head.Header("content-LENGTH"), "5");
    // The alias counts as a whole host name, so a longer name that merely begins with it is left
    // as it is.
    EXPECT_EQ(Network::Resolve(alias + ".evil.example/x"), alias + ".evil.example/x");
}

TEST_F(Http, BadAddressesAndAnswersFailWithAReasonAndNoBody) {
    const std::string secret = "file://" + (game.scratch / "secret").string();
    // The file really exists, so a read that got through would show up as a body.
    WriteFile(game.scratch / "secret", "secret");
    host.Serve("/toFile", {{secret, Answer::Redirect}});
    host.Serve("/circle", {{"/circle", Answer::Redirect}});
    // Half of the 80 bytes arrive, and the error tells of 40. The 80 stay under the limit of 100,
    // so the length check plays no part here.
    host.Serve("/cut", {{std::string(80, 'x'), Answer::CutOffHalfWay}});
    host.Serve("/big", {{std::string(101, 'x')}});

    const std::pair<std::string, const char*> cases[] = {
        {secret, "not an http or https address"},
        {"/etc/passwd", "not an http or https address"},
        {host.Url() + "/toFile", "\"file\" not supported"},
        {host.Url() + "/circle", "redirects"},
        {host.Url() + "/cut", "40 bytes"},
        {host.Url() + "/big", "longer than 100 bytes"},
        {host.Url() + "/absent", "404"},
        {std::string(Network::HostAlias) + "/noHostIsSet", "unreachable"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpResponse response = Fetch({.url = url, .maxLength = 100});
        EXPECT_THAT(response.error, HasSubstr(reason)) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(Http, ASilentHostTimesOutByTheEnginesClock) {
    HttpPump::Current().SetPatience(std::chrono::milliseconds(20));
    HttpRequest request({.url = host.SilentUrl(), .timeout = 30});
    // Thirty seconds at 60 frames each make 1800 frames, counted by the engine and not by real
    // time.
    EXPECT_NEAR(FramesToFinish(request), 30 * 60, 1);
    EXPECT_THAT(request.Response().error, HasSubstr("timed out"));
}

TEST_F(Http, TakesTheSameFramesEveryTimeAndDiesWithTheNetwork) {
    host.Serve("/megabyte", {{std::string(1 << 20, 'x')}});
    for (int run = 0; run < 3; ++run) EXPECT_EQ(FramesToFinish(HttpRequest({host.Url() + "/megabyte"})), 4);

    HttpRequest request({host.Url() + "/megabyte"});
    // Two of the four frames leave the transfer under way when the network goes.
    game.Step(2);
    Network::SetReachable(false);
    game.Step();
    EXPECT_THAT(request.Response().error, HasSubstr("unreachable"));
}

TEST_F(Http, ACallbackMayDestroyItsOwnRequestAndOthers) {
    host.Serve("/", {{"hello"}});
    std::vector<std::unique_ptr<HttpRequest>> requests;
    int calls = 0;
    // Clearing the list destroys the request whose callback is running as well as the other one,
    // which must then stay silent: hence one call for two requests.
    const auto dropAll = [&] {
        ++calls;
        requests.clear();
    };
    for (int i = 0; i < 2; ++i)
        requests.push_back(std::make_unique<HttpRequest>(HttpOptions{host.Url()}, Callback<>::Unowned(dropAll),
                                                         Callback<int64_t>::Unowned(dropAll)));
    game.Step(3);
    EXPECT_EQ(calls, 1);
}

// In a window the frames go on real time, and the wait between two of them moves the transfers on: an answer that
// comes meanwhile is told in the next frame, where it used to wait for the frame after, and the wait still lasts.
TEST(HttpInAWindow, AnAnswerThatComesBetweenFramesIsToldInTheNextFrame) {
    using std::chrono::milliseconds, std::chrono::steady_clock;
    constexpr milliseconds Between(300);
    TestHost host;
    host.Serve("/", {{"hello"}});
    Stage stage;
    // The test measures real waiting, which means nothing on a virtual clock.
    ASSERT_FALSE(Clock::IsVirtual());
    HttpRequest request({host.Url() + "/"});
    // In the first round the request is still unfinished after the wait, and the frame follows. In
    // the second the answer has come during the wait, before that round's frame.
    for (const bool isDone : {false, true}) {
        const auto due = steady_clock::now() + Between;
        HttpPump::WaitUntil(due);
        EXPECT_GE(steady_clock::now(), due);
        EXPECT_EQ(request.IsDone(), isDone);
        // The frame is given the 0.3 seconds that were really waited.
        stage.RunFrame(Between.count() / 1000.0);
    }
    EXPECT_EQ(request.Response().body, "hello");
}

}  // namespace
}  // namespace keepsake
