/*
 * Runs the game's startup against different hosts, settings and stored values, and checks where it
 * ends: in the main procedure, online or offline, or stopped behind a notice. HostedGame keeps its
 * game unstarted, so that a test can first put files on its host and then let frames run with
 * AwaitStart or Wait. What the game complained about on the way is fetched with TakeProblems and
 * compared with what the case allows. Several tests then restart the same game to see what it has
 * stored.
 */
#include <gmock/gmock.h>

#include "engine/core/Folders.h"
#include "engine/core/Gzip.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/media/Audio.h"
#include "engine/net/Network.h"
#include "framework/foundation/CorvaneDictionaryData.h"
#include "framework/platform/build/CorvaneVersionInfo.h"
#include "game/data/Constant.h"
#include "game/data/enums/UIFormId.h"
#include "game/shell/CorvaneBuiltinDataComponent.h"
#include "game/shell/time/TimeComponent.h"
#include "runtime/localization/LocalizationComponent.h"
#include "runtime/resources/ResourceComponent.h"
#include "runtime/resources/ResourcePack.h"
#include "runtime/resources/VersionList.h"
#include "runtime/web/WebRequestComponent.h"
#include "tests/game/TestGame.h"
#include "tests/support/TestHost.h"

namespace keepsake {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::StartsWith;

const std::string EnglishDictionary = "Assets/GameMain/Keepsake/Localization/English/Dictionaries/Default.json";

// Tells which source the version check settled on, not whether there is a network: offline, the
// update address is simply the read-only path of the packaged resources.
bool IsOffline() {
    return GameEntry::Resource->UpdatePrefixUri() == GameEntry::Resource->ReadOnlyPath();
}

/// The test's host sends no date, and that is all that may have gone wrong.
void ExpectOnlyTheClockFailed(TestGame& game) {
    // Each also matches an empty list, so a start without problems passes too.
    EXPECT_THAT(game.TakeProblems(), Each(testing::AnyOf(HasSubstr("network time"), HasSubstr("Date header"))));
}

/// A game that has run no frame, and a host with nothing on it yet.
struct HostedGame {
    // Used for the resource folder, the published list and the version file alike; the three have
    // to agree for the update to be found.
    static constexpr int NewerVersion = 900;

    // The order of the members matters: the game's setup needs the host's address, release is made
    // from builtinBuildInfo, and resources from release. The host is also destroyed last, after
    // the game that talks to it.
    TestHost host;
    TestGame game{{.overrides = {"ResourceComponent.updateRetryCount=1"}, .host = host.Url(), .start = false}};
    const std::string builtinBuildInfo = ReadFile(Folders::Current().Builtin() / "BuildInfo.json").value();
    // A GameVersion of 1.2.3 would give 1_2_3, and with it the folder
    // /Corvane/resources/1_2_3_900/Android/.
    const std::string release = ReplaceAll(FromJson<BuildInfo>(builtinBuildInfo)->GameVersion, ".", "_");
    const std::string resources = Format("/Corvane/resources/{0}_{1}/Android/", release, NewerVersion);

    void ServeBuildInfo(const std::string& text) {
        host.Serve("/Corvane/version_" + release + "/versionInfo.txt", {{text}});
    }
    void ServeVersionFile(const std::string& text) {
        host.Serve("/Corvane/version_" + release + "/version.txt", {{text}});
    }

    /// Publishes the packaged resources as a newer version, with one text of the English dictionary changed.
    void PublishUpdate(const std::string& from, const std::string& to) {
        const Path packaged = Folders::Current().package / VersionList::PackageFolder;
        VersionList list = VersionList::Parse(ReadFile(packaged / VersionList::FileName).value());
        list.version = NewerVersion;
        // The packaged list must have a group named Base, since the result of the search is used
        // without a check.
        ResourceGroup& base = *std::ranges::find(list.groups, "Base", &ResourceGroup::name);
        const std::string pack = PackWithChangedText(ResourcePack(packaged / base.FileName()), base, from, to);
        // The changed text changes the pack's bytes, so the list needs the new fingerprint before
        // it is published; with the old one the download would not match its entry.
        base.pack = Fingerprint::Of(pack);
        host.Serve(resources + base.FileName(), {{pack}});
        PublishList(ToJson(list));
    }

    // Unpacks the group's assets into memory, replaces each occurrence of the text in the English
    // dictionary and writes a new pack. The other assets keep their bytes.
    static std::string PackWithChangedText(const ResourcePack& pack, const ResourceGroup& group,
                                           const std::string& from, const std::string& to) {
        std::map<std::string, std::string> files;
        for (const std::string& name : group.assets) files[name] = pack.Find(name).value().Read().value();
        // at() throws if the group does not hold the dictionary, where operator[] would quietly
        // add an empty file to the pack.
        files.at(EnglishDictionary) = ReplaceAll(files.at(EnglishDictionary), from, to);
        std::vector<ResourcePack::Asset> assets;
        for (const auto& [name, bytes] : files) assets.push_back({name, bytes});
        return ResourcePack::Write(assets);
    }

    // Puts up all that a version check reads: the zipped list, the build info and the version
    // file. A test that wants a different build info must serve it after this call, because this
    // one serves the built-in text.
    void PublishList(const std::string& list) {
        const std::string zipped = Gzip(list);
        host.Serve(resources + VersionList::CompressedFileName, {{zipped}});
        ServeBuildInfo(builtinBuildInfo);
        // The host sends just the zipped list, but the version file states length and hash of both
        // forms, so both are computed from the very strings used here.
        ServeVersionFile(ToJson(CorvaneVersionInfo{.InternalResourceVersion = NewerVersion,
                                                   .GameUpdateUrl = host.Url() + "/Corvane/resources",
                                                   .VersionListLength = Fingerprint::Of(list).length,
                                                   .VersionListHashCode = Fingerprint::Of(list).hash,
                                                   .VersionListZipLength = Fingerprint::Of(zipped).length,
                                                   .VersionListZipHashCode = Fingerprint::Of(zipped).hash}));
    }
};

// Lets a fixed five seconds pass instead of waiting for the notice, so that a game which shows the
// notice and then goes on regardless is caught as well.
void ExpectStoppedWith(TestGame& game, const std::string& notice) {
    game.Wait(5);
    EXPECT_FALSE(game.IsInMainProcedure());
    EXPECT_THAT(game.TextOf("_noticeText"), HasSubstr(notice));
}

TEST(Startup, ReachesHomeWithNetworkTimeHoweverTheResourcesAreRead) {
    for (const char* setting : {"CorvaneConfigComponent.LoadType=Bytes", "CorvaneConfigComponent.LoadType=Text",
                                "ResourceComponent.mode=Package", "BaseComponent.editorResourceMode=true"}) {
        SCOPED_TRACE(setting);
        TestGame game({.overrides = {setting}});
        EXPECT_TRUE(game.IsOpen(UIFormId::MainView));
        EXPECT_TRUE(GameEntry::Time->IsNetTime());
        EXPECT_FALSE(IsOffline());
    }
}

TEST(Startup, TheScenesVersionNamesAFolderOfTheBakedHost) {
    TestGame game;
    // The update address begins with the host alias and a slash. Cutting size() + 1 characters
    // removes both and leaves a path relative to the baked host folder.
    const std::string folder =
        GameEntry::Resource->UpdatePrefixUri().substr(std::string(Network::HostAlias).size() + 1);
    EXPECT_TRUE(exists(GameRun::ContentFolder() / "host" / folder / VersionList::CompressedFileName)) << folder;
}

TEST(Startup, OnlyTheFirstRunIsANewPlayersAndTheUserIdStays) {
    TestGame game({.player = Player::FirstTime});
    EXPECT_TRUE(*Constant::IsFirstGame);
    const std::string uid = game.Settings().GetString("UserUIDKey");
    // Lower-case hex in groups of 8, 4, 4, 4 and 12, which makes 36 characters with the four
    // hyphens.
    EXPECT_THAT(uid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    game.Restart();
    EXPECT_FALSE(*Constant::IsFirstGame);
    EXPECT_TRUE(game.IsOpen(UIFormId::MainView));
    EXPECT_EQ(game.Settings().GetString("UserUIDKey"), uid);
    EXPECT_THAT(CorvaneDictionaryData::Instance().GetValue("OffLineData"), StartsWith("2025-03-10"));
}

TEST(Startup, GoesHomeWhenTheFirstLevelCannotBePlayed) {
    GameSetup setup{.settings = {{"IsFirstGameKey", true}}};
    // Sets 5 * 3 = 15 keys, from GirlsGradeFinishKey1_1_1 to GirlsGradeFinishKey1_5_3, all to 3.
    // The game still counts as a first one, so startup has to give up the first level and open the
    // main view, reporting one problem.
    for (int story = 1; story <= 5; ++story)
        for (int grade = 1; grade <= 3; ++grade)
            setup.settings.push_back({"GirlsGradeFinishKey1_" + ToString(story) + "_" + ToString(grade), 3});
    TestGame game(setup);
    EXPECT_TRUE(game.IsOpen(UIFormId::MainView));
    EXPECT_EQ(game.TakeProblems().size(), 1u);
}

TEST(Startup, TheLockScreenOpensOverTheMainForm) {
    TestGame game({.settings = {{"ZBKey", true}}});
    EXPECT_TRUE(game.IsOpen(UIFormId::MainView));
    EXPECT_TRUE(game.IsOpen(UIFormId::ZBView));
}

TEST(Startup, SoundStandsStillInTheBackground) {
    TestGame game;
    game.SetBackground(true);
    EXPECT_TRUE(Audio::Current().IsPaused());
    game.SetBackground(false);
    EXPECT_FALSE(Audio::Current().IsPaused());
}

TEST(Startup, ChoosesTheStoredLanguageOrElseTheDevices) {
    struct Case {
        std::string device, stored;
        Language chosen;
        std::string storedAfterwards;
    };
    for (const auto& [device, stored, chosen, storedAfterwards] : {
             // With nothing stored the device's language decides, and nothing is written back. A
             // stored name wins over the device. Stored ChineseSimplified is replaced by English
             // in the settings too, whereas an unknown name such as Elvish leads to English but
             // stays stored as it was.
             Case{"Portuguese", "", Language::PortuguesePortugal, ""},
             Case{"ChineseSimplified", "", Language::English, ""},
             Case{"Unknown", "", Language::English, ""},
             Case{"German", "Korean", Language::Korean, "Korean"},
             Case{"German", "ChineseSimplified", Language::English, "English"},
             Case{"German", "Elvish", Language::English, "Elvish"},
         }) {
        TestGame game({.settings = {{"Setting.Language", stored}}, .start = false});
        // The game has run no frame yet, so the device's language is in place before startup
        // chooses one.
        Device::SetSystemLanguage(device);
        // Localization is null until the components exist, hence the check before the call.
        // Waiting for a text shows that the dictionary of the chosen language has loaded, not just
        // that a language was set.
        game.Until([] { return GameEntry::Localization && GameEntry::Localization->HasRawString("UI/Tips"); }, "texts");
        EXPECT_EQ(GameEntry::Localization->CurrentLanguage(), chosen) << device << ' ' << stored;
        EXPECT_EQ(game.Settings().GetString("Setting.Language"), storedAfterwards) << device << ' ' << stored;
    }
}

TEST(Startup, WithNoNetworkWaitsUntilThePlayerHasClosedTheNotice) {
    TestGame game({.start = false});
    // The network must go before the first frame, or the version check could already have asked
    // the host.
    game.SetNetwork(false);
    game.Until(UIFormId::DisconnectionNetworkView);
    // Five more seconds with the notice open show that time alone does not let the game go on;
    // closing it does.
    game.Wait(5);
    EXPECT_FALSE(game.IsInMainProcedure());
    EXPECT_TRUE(IsOffline());

    game.Press("Close");
    game.AwaitStart();
    EXPECT_FALSE(GameEntry::Time->IsNetTime());
    ExpectOnlyTheClockFailed(game);
}

TEST(Startup, GoesOnOfflineWhenTheHostMakesNoSense) {
    struct Case {
        // An unset value means that the file is not served at all, which the trace below shows as
        // 404. That differs from an empty text, which is served.
        std::optional<std::string> buildInfo, versionFile;
    };
    const std::string good = "the built-in one", html = "<html>Please log in</html>";
    for (const auto& [buildInfo, versionFile] : {
             Case{},
             Case{html},
             Case{""},
             Case{"null"},
             Case{R"({"mStronger":"yes"})"},
             Case{R"({"CheckVersionAndroidUrl":"file:///etc/hostname"})"},
             Case{good},
             Case{good, html},
             Case{good, R"({"GameUpdateUrl":"file:///tmp"})"},
         }) {
        SCOPED_TRACE(buildInfo.value_or("404") + " / " + versionFile.value_or("404"));
        HostedGame hosted;
        // The text in good is just a marker. The real build info is known only once a HostedGame
        // exists, so it is swapped in here; with it in place, the cases reach the version file.
        if (buildInfo) hosted.ServeBuildInfo(buildInfo == good ? hosted.builtinBuildInfo : *buildInfo);
        if (versionFile) hosted.ServeVersionFile(*versionFile);
        hosted.game.AwaitStart();
        EXPECT_TRUE(IsOffline());
        ExpectOnlyTheClockFailed(hosted.game);
    }
}

TEST(Startup, GoesOnOfflineWhenTheHostNeverAnswers) {
    TestHost host;
    // The constructor runs the startup itself when start is not turned off, so the outcome can be
    // checked at once.
    TestGame game({.host = host.SilentUrl()});
    EXPECT_TRUE(IsOffline());
    ExpectOnlyTheClockFailed(game);
}

TEST(Startup, AnEmptyVersionFileFallsBackToTheBuiltInOne) {
    HostedGame hosted;
    hosted.ServeBuildInfo(hosted.builtinBuildInfo);
    // This is valid JSON without a record in it. The game then uses its built-in version record
    // and stays online, unlike with a web page in the same place, which sends it offline.
    hosted.ServeVersionFile("null");
    hosted.game.AwaitStart();
    EXPECT_FALSE(IsOffline());
    EXPECT_THAT(hosted.game.TakeProblems(), Contains("Parse VersionInfo failure."));
}

TEST(Startup, IgnoresTheResultsOfOtherRequests) {
    TestGame game({.start = false});
    // Requests of others, found and not found, finish in every frame while the version check waits for its own.
    game.Until(
        [&] {
            // The condition runs from the first frame on, before the component may exist.
            if (GameEntry::WebRequest)
                for (const char* path : {"/Corvane/time.txt", "/missing"})
                    GameEntry::WebRequest->AddWebRequest(Network::HostAlias + std::string(path));
            return game.IsInMainProcedure();
        },
        "the main procedure");
    EXPECT_FALSE(IsOffline());
}

TEST(Startup, UpdatesFromANewerHostAndKeepsTheUpdate) {
    HostedGame hosted;
    hosted.PublishUpdate(R"("Tip")", R"("Hint")");
    hosted.game.AwaitStart();
    EXPECT_EQ(GameEntry::Localization->GetString("UI/Tips"), "Hint");

    // Build info that cannot be parsed sends the second start offline, so the changed text can
    // come only from what the first start stored.
    hosted.ServeBuildInfo("down for maintenance");
    hosted.game.Restart();
    EXPECT_EQ(GameEntry::Localization->GetString("UI/Tips"), "Hint");
    ExpectOnlyTheClockFailed(hosted.game);
}

TEST(Startup, ABuildUnderReviewTakesNoUpdate) {
    HostedGame hosted;
    hosted.PublishUpdate(R"("Tip")", R"("Hint")");
    // This has to follow PublishUpdate, which serves the unchanged build info. The update stays on
    // offer in full, and the flag alone keeps the game from taking it.
    hosted.ServeBuildInfo(ReplaceAll(hosted.builtinBuildInfo, R"("mShenhe": 0)", R"("mShenhe": 1)"));
    hosted.game.AwaitStart();
    EXPECT_EQ(GameEntry::Localization->GetString("UI/Tips"), "Tip");
    ExpectOnlyTheClockFailed(hosted.game);
}

TEST(Startup, AFailedUpdateSaysSoAndLeavesTheNextStartWhole) {
    HostedGame hosted;
    hosted.PublishUpdate(R"("Tip")", R"("Hint")");
    // Replaces the pack after the list went out, so the list still gives length and hash of the
    // real pack and the bytes that arrive do not match them.
    hosted.host.Serve(hosted.resources + "Base.pack", {{"not the pack"}});
    ExpectStoppedWith(hosted.game, "could not be downloaded");
    EXPECT_THAT(hosted.game.TakeProblems(), Contains("Update resource group 'Base' complete with errors."));

    // The next start is offline and shows the packaged text, so nothing of the broken update has
    // come into use.
    hosted.ServeBuildInfo("down for maintenance");
    hosted.game.Restart();
    EXPECT_EQ(GameEntry::Localization->GetString("UI/Tips"), "Tip");
    ExpectOnlyTheClockFailed(hosted.game);
}

TEST(Startup, ADamagedDictionarySaysSo) {
    HostedGame hosted;
    // Taking the quotes away breaks the dictionary's JSON, while the pack's fingerprint is
    // computed from the broken text and therefore matches. The download succeeds and the trouble
    // shows up only on reading.
    hosted.PublishUpdate(R"("Tip")", "Tip");
    ExpectStoppedWith(hosted.game, "could not be read");
    EXPECT_THAT(hosted.game.TakeProblems(), testing::ElementsAre(StartsWith("Can not load dictionary")));
}

TEST(Startup, MissingTablesOrBuiltInRecordsSaySo) {
    for (const char* setting : {"CorvaneConfigComponent.CustomCorvaneResources=Elsewhere",
                                "CorvaneBuiltinDataComponent.versionInfo=Missing.json"}) {
        // These games do not reach the main procedure, so the constructor must not wait for the
        // start.
        TestGame game({.overrides = {setting}, .start = false});
        ExpectStoppedWith(game, "could not be read");
        EXPECT_FALSE(game.TakeProblems().empty());
    }
}

TEST(Startup, AnOutdatedBuildSaysSoInThePlayersLanguage) {
    HostedGame hosted;
    // Stored before the first frame, because the notice appears early in startup and must already
    // be in this language.
    hosted.game.Settings().SetString("Setting.Language", "German");
    // The notice for an outdated build comes even with mShenhe set, the flag that elsewhere keeps
    // an update away.
    hosted.ServeBuildInfo(R"({"mStronger":1,"mShenhe":1})");
    ExpectStoppedWith(hosted.game, "veraltet");
}

}  // namespace
}  // namespace keepsake
