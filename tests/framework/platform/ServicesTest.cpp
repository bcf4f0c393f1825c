#include <gmock/gmock.h>

#include "engine/core/Folders.h"
#include "engine/render/Image.h"
#include "engine/scene/Layouts.h"
#include "framework/foundation/CorvaneAsyncImageDownload.h"
#include "framework/foundation/CorvaneAwaitableExtension.h"
#include "framework/foundation/CorvaneFileUtils.h"
#include "framework/foundation/CorvaneStringUtils.h"
#include "framework/foundation/CorvaneValue.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/build/BuildInfo.h"
#include "framework/platform/entities/Entity.h"
#include "framework/platform/facade/NetworkWatch.h"
#include "framework/platform/net/CorvaneCheckCorvaneNetService.h"
#include "framework/platform/net/CorvaneCommandDelegate.h"
#include "framework/platform/net/CorvaneCommandService.h"
#include "framework/platform/services/CorvaneDownloadService.h"
#include "framework/platform/services/CorvaneUpdateResourceService.h"
#include "framework/ui/UIUtils.h"
#include "runtime/web/WebRequestComponent.h"
#include "tests/framework/TestFramework.h"
#include "tests/runtime/resources/ResourceRig.h"
#include "tests/support/TestHost.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

struct Services : testing::Test, TestFramework {
    Services() {
        CorvaneGameEntryBase::WebRequest = web;
        CorvaneGameEntryBase::Download = downloads;
        config.NetConfigs["OnlineUrl"] = host.Url() + "/";
    }

    CorvaneNetDataPtr Send(const std::string& command, const std::string& payload = {}) {
        auto request = std::make_shared<CorvaneNetData>(command, payload);
        request->CallBackFc = {&stage, [this](CallBackStatus status, const CorvaneNetData& ended) {
                                   heard.push_back(Format("{0} {1} {2}", ended.Command, status, ended.ErrorCode));
                               }};
        CorvaneCommandService::Instance().AddCommand(request);
        return request;
    }
    void Reply(const std::string& command, const std::string& json) {
        host.Serve("/" + command + ".action", {{CorvaneStringUtils::CompressString(json)}});
    }

    TestHost host;
    WebRequestComponent& web = Add<WebRequestComponent>();
    DownloadComponent& downloads = Add<DownloadComponent>();
    std::vector<std::string> heard;
};

TEST_F(Services, ACommandReachesAServerThatDecodesItOnItsOwn) {
    CorvaneCommandDelegate delegate;
    CorvaneCommandDelegate::Delegate = delegate;
    *CorvaneNetData::PlayerId = R"(the "best")";
    Reply("checkMail", R"({"mCommand":"checkMail","mTimestamp":1,"mData":{"mError":0,"mValue":5}})");
    const auto request = Send("checkMail");
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("checkMail CALL_SUCCESS 0"));
    EXPECT_EQ(std::any_cast<CorvaneIntValue>(request->ResponseData).Value(), 5);

    WriteFile(scratch / "field", host.Requests("/checkMail.action").at(0).at("requestMsg"));
    ASSERT_EQ(std::system(Format("cd {0} && base64 -d field | gzip -d > envelope", scratch.Get().string()).c_str()), 0);
    EXPECT_THAT(
        *ReadFile(scratch / "envelope"),
        MatchesRegex(R"(\{"mCommand":"checkMail","mTimestamp":"1","mChannelId":"","mData":\{\},"mDeviceId":".+",)"
                     R"("mPlayerId":"the \\"best\\"","mAreaId":"0","mVersion":"1.0.0","mGameId":1\})"));
}

TEST_F(Services, TheDecodersReadTheErrorCodeAsTheServiceDoes) {
    CorvaneCommandDelegate delegate;
    CorvaneCommandDelegate::Delegate = delegate;
    Reply("checkMail", R"({"mCommand":"checkMail","mTimestamp":"1","mData":{"mError":"0","mValue":5}})");
    Reply("time", R"({"mCommand":"time","mData":{"mValue":"12"}})");
    Reply("findMail", R"({"mCommand":"findMail","mTimestamp":"3","mData":{"mError":" 3","mValue":[]}})");
    Reply("findNotice", R"({"mCommand":"findNotice","mTimestamp":"4","mData":{"mError":0,"mValue":"none"}})");
    const auto checkMail = Send("checkMail"), time = Send("time");
    Send("findMail");
    Send("findNotice");
    Wait(1);
    EXPECT_THAT(heard, testing::UnorderedElementsAre("checkMail CALL_SUCCESS 0", "time CALL_SUCCESS 0",
                                                     "findMail CALL_FALIED 3", "findNotice CALL_FALIED -1"));
    EXPECT_EQ(std::any_cast<CorvaneIntValue>(checkMail->ResponseData).Value(), 5);
    EXPECT_EQ(std::any_cast<CorvaneStringValue>(time->ResponseData).Value(), "12");

    heard.clear();
    Wait(web.Timeout());
    EXPECT_THAT(heard, IsEmpty()) << "nothing is left to time out";
}

TEST_F(Services, TheTrafficLinesShowWhatIsSent) {
    config.CustomDic["ShowAllLog"].Bool = true;
    config.CustomDic["ShowNetLog"].Bool = true;
    CorvaneGameEntryBase::Platform = Add<PlatformComponentBase>();
    Send("checkMail");
    std::vector<std::string> lines;
    for (const auto& [type, text] : log.Lines()) lines.push_back(text);
    const auto line = [&](std::string_view start) {
        const auto found = std::ranges::find_if(lines, [&](const std::string& one) { return one.starts_with(start); });
        return found == lines.end() ? std::string() : found->substr(start.size());
    };
    EXPECT_THAT(line(">> data base64 = "), testing::StartsWith("requestMsg="));
    EXPECT_EQ(line(">> postData="), line(">> data base64 = "));
}

TEST_F(Services, FailuresAndTimeOutsReachTheCallerAndABadReplyBlocksNoOther) {
    Reply("noData", R"({"mCommand":"noData","mTimestamp":"1"})");
    Reply("oddError", R"({"mCommand":"oddError","mTimestamp":"2","mData":{"mError":"often"}})");
    host.Serve("/garbled.action", {{"<html>"}});
    Reply("refused", R"({"responseMsg":{"mCommand":"refused","mTimestamp":"4","mData":{"mError":"7"}}})");
    for (const char* command : {"noData", "oddError", "garbled", "refused", "missing"}) Send(command);
    Wait(1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("refused CALL_FALIED 7", "missing CALL_FALIED -404"));
    Wait(web.Timeout());
    EXPECT_THAT(heard, ElementsAre("noData CALL_FALIED -404", "oddError CALL_FALIED -404", "garbled CALL_FALIED -404"));
}

TEST_F(Services, AServerThatNeverAnswersEndsInAFailure) {
    config.NetConfigs["OnlineUrl"] = host.SilentUrl() + "/";
    Send("silent");
    Wait(web.Timeout() - 1);
    EXPECT_THAT(heard, IsEmpty());
    Wait(2);
    EXPECT_THAT(heard, ElementsAre("silent CALL_FALIED -404"));
}

TEST_F(Services, ADuplicateCommandIsNotSent) {
    Reply("time", R"({"mCommand":"time","mData":{"mValue":"1"}})");
    Send("time");
    Send("time");
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("time CALL_SUCCESS 0"));
    EXPECT_EQ(host.Requests("/time.action").size(), 1u);
}

TEST_F(Services, TheProbeTriesEachAddressThreeTimes) {
    config.NetConfigs["ProbeUrl"] = host.Url() + "/first";
    config.NetConfigs["SecondProbeUrl"] = host.Url() + "/second";
    const auto check = [this] {
        CorvaneCheckCorvaneNetService::Instance().StartDoCheckNet(
            {&stage, [this](bool reachable) { heard.push_back(ToString(reachable)); }});
        Wait(2);
    };
    check();
    host.Serve("/second", {{"hello"}});
    check();
    EXPECT_THAT(heard, ElementsAre("False", "True"));
    EXPECT_EQ(host.Requests("/first").size(), 6u);
    EXPECT_EQ(host.Requests("/second").size(), 4u);
}

TEST_F(Services, TheNetworkWatchProbesAgainEveryMinuteTenTimes) {
    config.NetConfigs["ProbeUrl"] = host.Url() + "/first";
    config.NetConfigs["SecondProbeUrl"] = host.Url() + "/second";
    NetworkWatch watch;
    watch.UpdateNetWork();
    Wait(2);
    EXPECT_TRUE(watch.GetNetWorkIsOpen());
    EXPECT_THAT(host.Requests("/first"), IsEmpty());

    config.CustomDic["OpenCheckNet"].Bool = true;
    watch.UpdateNetWork();
    Wait(13 * 60);
    EXPECT_EQ(watch.State(), CorvaneEnumNetWorkState::AloneAPPNotNet);
    EXPECT_EQ(host.Requests("/first").size(), 11u * 3);

    host.Serve("/first", {{"hello"}});
    watch.UpdateNetWork();
    Wait(2);
    EXPECT_EQ(watch.State(), CorvaneEnumNetWorkState::Wifi);
}

TEST_F(Services, GroupsUpdateOneAtATimeByPriorityAndEveryFailureIsReported) {
    const TestResources build(
        1, {{"Base", ""}, {"A", "a"}, {"Low", "l"}, {"Broken", "b"}, {"High", "h"}, {"Next", "n"}, {"Last", "z"}});
    build.WritePackage(scratch / "package");
    Folders::Current().package = scratch / "package";
    CorvaneGameEntryBase::Resource = Add<ResourceComponent>();
    CorvaneGameEntryBase::Resource->SetUpdatePrefixUri(host.Url());
    for (const char* group : {"A", "Low", "High", "Next", "Last"})
        host.Serve(Format("/{0}.pack", group), {{build.packs.at(group)}});

    const auto note = [this](CallBackStatus status, int64_t, int64_t, const std::string& name) {
        if (status == CallBackStatus::CALL_SUCCESS) heard.push_back(name);
        if (status == CallBackStatus::CALL_FALIED) heard.push_back("no " + name);
    };
    for (const auto& [group, priority] : {std::pair{"A", 0}, {"Low", 1}, {"Broken", 3}, {"High", 0}, {"High", 5}})
        CorvaneUpdateResourceService::Instance().UpdateResources(group, {&stage, note}, priority);
    Wait(10);
    EXPECT_THAT(heard, ElementsAre("A", "High", "no Broken", "no Broken", "no Broken", "no Broken", "Low"));

    // The retries above leave room for one group still.
    heard.clear();
    for (const std::string group : {"Next", "Last"})
        CorvaneUpdateResourceService::Instance().UpdateResources(
            group, {&stage, [this, group](CallBackStatus status, int64_t, int64_t, const std::string&) {
                        if (status == CallBackStatus::CALL_START) heard.push_back("start " + group);
                        if (status == CallBackStatus::CALL_SUCCESS) heard.push_back(group);
                    }});
    Wait(5);
    EXPECT_THAT(heard, ElementsAre("start Next", "Next", "start Last", "Last"));

    const auto assets = CorvaneAwaitableExtension::AwaitLoadAssets<BinaryAsset>(*CorvaneGameEntryBase::Resource,
                                                                                {"Assets/A.txt", "Assets/Low.txt"});
    const auto broken =
        CorvaneAwaitableExtension::AwaitLoadAsset<BinaryAsset>(*CorvaneGameEntryBase::Resource, "Assets/Broken.txt");
    Step(10);
    EXPECT_EQ(assets.Result().at(1)->Bytes(), "l");
    EXPECT_TRUE(broken.IsCompleted());
    EXPECT_THROW(broken.Result(), TaskError);
}

TEST_F(Services, AFileLandsInSharedStorageAndNowhereElse) {
    host.Serve("/file", {{"contents"}});
    const auto download = [this](const std::string& name) {
        CorvaneDownloadService::Instance().AddDownload(
            "Books", name, host.Url() + "/file", {},
            {&stage, [this](CallBackStatus status, const DownloadData&) { heard.push_back(ToString(status)); }});
    };
    download("a.txt");
    EXPECT_THROW(download("../../a.txt"), std::invalid_argument);
    Step(10);
    EXPECT_THAT(heard, ElementsAre("CALL_START", "CALL_UPDATE", "CALL_SUCCESS"));
    EXPECT_EQ(ReadFile(CorvaneFileUtils::SharedStorageFolder() / "Books/a.txt"), "contents");
}

Routine FetchInTurn(WebRequestComponent* web, std::string host, std::vector<std::string>* heard) {
    for (const char* path : {"/here", "/gone", "/here"}) {
        const Task<std::string> page = CorvaneAwaitableExtension::AwaitAddWebRequest(*web, host + path);
        co_await page.Done();
        heard->push_back(page.Result());
    }
}

TEST_F(Services, ARoutineAwaitsRequestsUntilOneFails) {
    host.Serve("/here", {{"page"}});
    web.StartRoutine(FetchInTurn(&web, host.Url(), &heard));
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("page"));
    EXPECT_THAT(log.TakeProblems(), ElementsAre(testing::HasSubstr("404")));
}

TEST_F(Services, OnlyARealPictureIsCached) {
    host.Serve("/face", {{"<html>"}, {Bitmap::Filled({3, 2}, Color::White()).ToJpeg()}});
    Image& image = Add<Image>();
    auto& images = CorvaneAsyncImageDownload::GetInstance();
    EXPECT_EQ(&images, &CorvaneAsyncImageDownload::Instance());
    EXPECT_TRUE(is_directory(Folders::Current().home / "ImageCache"));
    std::filesystem::remove(Folders::Current().home / "ImageCache");
    EXPECT_TRUE(images.Init());
    EXPECT_TRUE(is_directory(Folders::Current().home / "ImageCache"));
    std::vector<bool> arrived;
    for (int attempt = 0; attempt < 3; ++attempt) {
        images.SetAsyncImage(host.Url() + "/face", image);
        EXPECT_TRUE(image.GetSprite()) << "the placeholder, at once";
        Step(10);
        arrived.push_back(image.GetSprite() && image.GetSprite()->size == Vec2(3, 2));
    }
    EXPECT_THAT(arrived, ElementsAre(false, true, true));
    EXPECT_EQ(host.Requests("/face").size(), 2u);
}

TEST_F(Services, ANetImageIsHiddenUntilARealPictureComes) {
    host.Serve("/face", {{"<html>"}, {Bitmap::Filled({3, 2}, Color::White()).ToPng()}});
    Image& image = Add<Image>();
    for (const bool shown : {false, true}) {
        UIUtils::GetNetImage(host.Url() + "/face", image, {&stage, [this](SpritePtr) { heard.push_back("shown"); }},
                             {&stage, [this] { heard.push_back("failed"); }});
        Step(10);
        EXPECT_EQ(image.Enabled(), shown);
    }
    EXPECT_THAT(heard, ElementsAre("failed", "shown"));
    EXPECT_EQ(image.GetSprite()->size, Vec2(3, 2));
}

TEST_F(Services, EachAwaitedLoadEndsWithItsOwnEvent) {
    using Await = CorvaneAwaitableExtension;
    Layouts::Define("Spark", "<Entity/>");
    Layouts::Define("Room", "<Node/>");
    host.Serve("/file", {{"contents"}});
    const auto data = std::make_shared<EntityData>(1);
    const auto entity = Await::AwaitShowEntity(entities, "Spark.xml", "Effects", data);
    const auto noScene = Await::AwaitLoadScene(scenes, "Nowhere.xml"),
               scene = Await::AwaitLoadScene(scenes, "Room.xml");
    const auto noFile = Await::AwaitAddDownload(downloads, scratch / "b", host.Url() + "/gone");
    const auto file = Await::AwaitAddDownload(downloads, scratch / "a", host.Url() + "/file");
    Wait(1);
    EXPECT_EQ(entity.Result()->Id(), data->Id());
    EXPECT_TRUE(scene.Result() && file.Result());
    for (const auto& failed : {noScene, noFile}) {
        EXPECT_TRUE(failed.IsCompleted());
        EXPECT_THROW(failed.Result(), TaskError);
    }
}

TEST_F(Services, EachFileIsNotedAndOnlyAQueuedGroupHearsOfIt) {
    config.CustomDic["ShowAllLog"].Bool = true;
    CorvaneGameEntryBase::Platform = Add<PlatformComponentBase>();
    const TestResources build(1, {{"Base", ""}, {"A", "a"}});
    build.WritePackage(scratch / "package");
    Folders::Current().package = scratch / "package";
    CorvaneGameEntryBase::Resource = Add<ResourceComponent>();
    CorvaneGameEntryBase::Resource->SetUpdatePrefixUri(host.SilentUrl());
    const auto start = [this](const char* name, const char* group) {
        events.FireNow(ResourceUpdateStartEventArgs{.name = name, .groupName = group, .compressedLength = 100});
    };
    const auto change = [this](const char* name, const char* group, int length) {
        events.FireNow(ResourceUpdateChangedEventArgs{.name = name, .groupName = group, .currentLength = length});
    };
    const auto fail = [this](const char* name, int retry) {
        events.FireNow(ResourceUpdateFailureEventArgs{
            .name = name, .groupName = "A", .retryCount = retry, .totalRetryCount = 3, .errorMessage = "lost"});
    };
    std::vector<std::string> lines;
    const auto invalid = [&] {
        size_t count = 0;
        for (const auto& [type, text] : log.TakeLines()) {
            count += type == LogType::Warning && Contains(text, "Resources: update 'f1' is invalid.");
            lines.push_back(text);
        }
        return count;
    };

    start("f1", "A");
    start("f1", "A");
    EXPECT_EQ(invalid(), 0u) << "nothing is heard while the queue is empty";
    CorvaneUpdateResourceService::Instance().UpdateResources(
        "A", {&stage, [this](CallBackStatus status, int64_t current, int64_t total, const std::string& name) {
                  if (name.starts_with('f') || name == "A")
                      heard.push_back(Format("{0} {1}/{2} {3}", status, current, total, name));
              }});
    Step(2);
    start("f1", "A");
    change("f1", "A", 40);
    start("f1", "A");
    EXPECT_EQ(invalid(), 1u);
    start("f2", "Other");
    change("f2", "Other", 10);
    change("f1", "A", 60);
    fail("f1", 1);
    change("f1", "A", 70);  // The second note of the file is left.
    fail("f1", 2);
    change("f1", "A", 80);
    fail("f1", 3);
    start("f1", "A");
    start("f1", "A");
    EXPECT_EQ(invalid(), 0u) << "nor once it is empty again";
    EXPECT_THAT(heard, ElementsAre("CALL_START 0/100 f1", "CALL_UPDATE 40/100 f1", "CALL_START 0/100 f1",
                                   "CALL_UPDATE 60/100 f1", "CALL_FALIED 60/100 A", "CALL_UPDATE 70/100 f1",
                                   "CALL_FALIED 70/100 A", "CALL_FALIED 70/100 A"));
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return Contains(line, "Remove f1"); }), 2);
}

TEST(BuildInfo, AReplyGoesByTheFieldNamesAndAFileByEither) {
    struct Case {
        const char* json;
        int fromFile, fromReply;
    };
    for (const auto& [json, fromFile, fromReply] : {Case{R"({"mShenhe":1})", 1, 1}, Case{R"({"Shenhe":1})", 1, 0},
                                                    Case{R"({"mShenhe":0,"Shenhe":1})", 1, 0}, Case{"{}", 0, 0}}) {
        EXPECT_EQ(FromJson<BuildInfo>(json)->Shenhe, fromFile) << json;
        EXPECT_EQ(BuildInfo::FromReply(json)->Shenhe, fromReply) << json;
    }
    EXPECT_EQ(BuildInfo::FromReply(R"({"mGameVersion":"1.2","GameVersion":"9"})")->GameVersion, "1.2");
    EXPECT_FALSE(BuildInfo::FromReply("null"));
    EXPECT_THROW(BuildInfo::FromReply(R"({"mShenhe":"yes"})"), JsonError);
}

TEST_F(Services, ABatchOfRepliesDeliversNothing) {
    const std::string batch = R"({"responseMsg":[{"mCommand":"findMail","mTimestamp":"1","mData":{}}]})";
    EXPECT_TRUE(CorvaneCommandService::CheckIsArray(batch));
    EXPECT_FALSE(CorvaneCommandService::CheckIsArray("[]"));
    Reply("findMail", batch);
    Send("findMail");
    Wait(1);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace keepsake
