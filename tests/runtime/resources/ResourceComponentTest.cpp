/*
 * Takes the resource component through checking, downloading, installing and reading groups,
 * against a local test host and a temporary folder. The fixture ships a package holding only
 * "Base", serves the whole build from the host and starts a ResourceRig, which tests replace to
 * imitate a new run on the same files. Most failure tests change what the host answers and then
 * compare the recorded events, the last error and the files on disk. The later tests load typed
 * assets and follow how long a texture stays alive.
 */
#include <gmock/gmock.h>

#include "engine/net/HttpPump.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Layouts.h"
#include "runtime/resources/ResourceError.h"
#include "tests/runtime/resources/ResourceRig.h"
#include "tests/support/TestHost.h"

namespace keepsake {
namespace {

using Answer = TestHost::Answer;
using testing::ElementsAre;
using testing::HasSubstr;

struct Resources : testing::Test {
    // The package and the host's answers must be in place before the rig starts, as the tests ask
    // it for assets straight away.
    Resources() {
        shipped.WritePackage(folder / "package");
        Serve(shipped);
        Restart();
    }

    // Replaces the answers for the list and for the packs of this build. A pack that only an
    // earlier build had is still served.
    void Serve(const TestResources& build) {
        host.Serve("/VersionList.json.gz", {{Gzip(ToJson(build.list))}});
        for (const auto& [group, pack] : build.packs) host.Serve("/" + group + ".pack", {{pack}});
    }
    // emplace destroys the old rig before it builds the new one, so two runs never share the
    // folder at the same time.
    void Restart() { run.emplace(folder.Get(), host.Url()); }
    // The prefix is a plain folder path, not an address, so nothing can be downloaded. If version
    // 1 still needs its list, the shipped one is put in place before the groups are checked.
    void RestartOffline() {
        run.emplace(folder.Get(), (folder / "package").string());
        if (run->resources.CheckVersionList(1) == CheckVersionListResult::NeedUpdate) {
            EXPECT_EQ(run->UpdateList(shipped.list), "");
        }
        run->Check();
    }
    // With an error code the iterator of a missing folder is simply the end, so "nothing
    // downloaded yet" gives an empty list and no exception. The order of the entries is not
    // defined.
    std::vector<Path> Downloads() const {
        std::error_code none;
        return {std::filesystem::directory_iterator(folder / "home/resources", none), {}};
    }

    // Long enough for several progress events: its pack is reported at 262'144, at 524'288 and at
    // its full size.
    const std::string picture = std::string(600'000, 'p');
    const TestResources shipped{1, {{"Base", "base 1"}, {"Group11", picture}, {"Group12", "twelve"}}};
    // Against `shipped`, "Base" has changed, "Group11" is the same and "Group12" is gone.
    const TestResources newer{2, {{"Base", "base 2"}, {"Group11", picture}}};
    TempFolder folder;
    TestHost host;
    // Declared last and so destroyed first, while its folder and its host still exist.
    std::optional<ResourceRig> run;
};

TEST_F(Resources, AGroupIsListedThenDownloadedThenKept) {
    EXPECT_EQ(run->resources.HasAsset("Assets/Base.txt"), HasAssetResult::Present);
    EXPECT_EQ(run->resources.HasAsset("Assets/Group11.txt"), HasAssetResult::NotReady);
    EXPECT_EQ(run->resources.HasAsset("Assets/Other.txt"), HasAssetResult::NotExist);
    EXPECT_EQ(run->Read("Group11"), "NotReady");
    EXPECT_EQ(run->Read("Other"), "NotExist");
    // "Group11" and "Group12"; "Base" came with the package.
    EXPECT_EQ(run->Check().updateCount, 2);

    EXPECT_TRUE(run->Update("Group11"));
    EXPECT_THAT(run->heard, ElementsAre("start", "callback", "success"));
    EXPECT_THAT(run->lengths, ElementsAre(262'144, 524'288, shipped.packs.at("Group11").size()));
    EXPECT_EQ(run->Read("Group11"), picture);

    RestartOffline();
    EXPECT_EQ(run->Read("Group11"), picture);
    // The group is already installed, so the callback reports success without any start or success
    // event, even offline.
    EXPECT_TRUE(run->Update("Group11"));
    EXPECT_THAT(run->heard, ElementsAre("callback"));
}

TEST_F(Resources, AnUpdateCutOffHalfWaySucceedsOnTheNextTry) {
    const std::string& pack = shipped.packs.at("Group11");
    // Answers are used up in turn: the first request is cut off, the retry gets the whole pack.
    host.Serve("/Group11.pack", {{pack, Answer::CutOffHalfWay}, {pack}});
    EXPECT_TRUE(run->Update("Group11"));
    EXPECT_THAT(run->heard, ElementsAre("start", "failure", "start", "callback", "success"));
    EXPECT_EQ(run->Read("Group11"), picture);
}

TEST_F(Resources, ABadDownloadFailsAfterItsRetriesAndInstallsNothing) {
    const std::string& pack = shipped.packs.at("Group12");
    const std::string shorter = pack.substr(0, pack.size() - 1);
    // The first body has the right length and one wrong byte, so only the hash can tell. The next
    // two are one byte too short and one too long. The last answer sends the client to an address
    // that is not HTTP.
    const std::pair<Answer, const char*> cases[] = {
        {{shorter + "!"}, "Resource compressed hash code error"},
        {{shorter}, "length error"},
        {{pack + "!"}, "longer than"},
        {{"file:///etc/passwd", Answer::Redirect}, "not supported"},
    };
    for (const auto& [answer, reason] : cases) {
        // A single answer is repeated for every request, so all four attempts, the first and three
        // retries, fail alike.
        host.Serve("/Group12.pack", {answer});
        EXPECT_FALSE(run->Update("Group12"));
        EXPECT_THAT(run->heard, ElementsAre("start", "failure", "start", "failure", "start", "failure", "start",
                                            "callback", "last failure"));
        EXPECT_THAT(run->lastError, HasSubstr(reason));
    }
    // Keeps the test short: the silent address accepts a request but the wait for its answer ends
    // after 5 ms.
    HttpPump::Current().SetPatience(std::chrono::milliseconds(5));
    for (const auto& [prefix, reason] : {std::pair{host.SilentUrl(), "timed out"}, {"file:///tmp", "not an http"}}) {
        run->resources.SetUpdatePrefixUri(prefix);
        EXPECT_FALSE(run->Update("Group12"));
        EXPECT_THAT(run->lastError, HasSubstr(reason));
    }
    // Not even a partial file may remain from all these attempts.
    EXPECT_THAT(Downloads(), ElementsAre());
}

TEST_F(Resources, ABadDownloadOfANewVersionLeavesTheInstalledOneAsItWas) {
    ASSERT_TRUE(run->Update("Group12"));
    // Maps each file name to its bytes, so that comparing two maps finds added, missing and
    // changed files at once.
    const auto installed = [&] {
        std::map<std::string, std::optional<std::string>> files;
        for (const Path& file : Downloads()) files[file.filename()] = ReadFile(file);
        return files;
    };
    const auto before = installed();
    const TestResources later{2, {{"Base", "base 1"}, {"Group11", picture}, {"Group12", "thirteen"}}};
    Serve(later);
    ASSERT_EQ(run->UpdateList(later.list), "");
    const std::string& pack = later.packs.at("Group12");
    // Taken after the list has changed but before the bad pack arrives, so that any later
    // difference is the fault of the failed download.
    const auto withTheNewList = installed();
    host.Serve("/Group12.pack", {{pack.substr(0, pack.size() - 1) + "!"}});

    EXPECT_FALSE(run->Update("Group12"));
    EXPECT_THAT(run->lastError, HasSubstr("hash"));
    EXPECT_EQ(installed(), withTheNewList);
    for (const auto& [name, bytes] : before) {
        // Only packs are compared, because installing the new list may change other files. The old
        // pack of "Group12" must survive the arrival of the list too.
        if (name.ends_with(".pack")) {
            EXPECT_EQ(withTheNewList.at(name), bytes) << name;
        }
    }

    host.Serve("/Group12.pack", {{pack}});
    EXPECT_TRUE(run->Update("Group12"));
    EXPECT_EQ(run->Read("Group12"), "thirteen");
}

TEST_F(Resources, AnUpdateThatCannotStartIsAFailure) {
    // No "start" is expected: the request is turned down before any download begins, yet the
    // caller still gets its callback and one final failure.
    const auto expectRefusal = [&](const char* group, const char* reason) {
        EXPECT_FALSE(run->Update(group));
        EXPECT_THAT(run->heard, ElementsAre("callback", "last failure"));
        EXPECT_THAT(run->lastError, HasSubstr(reason));
    };
    expectRefusal("Group99", "no resource group");
    RestartOffline();
    expectRefusal("Group12", "offline");
    Restart();
    run->resources.SetMode(ResourceMode::Package);
    expectRefusal("Group12", "Package mode");
}

TEST_F(Resources, StoppingAtTheFirstFailureEndsTheRetries) {
    host.Serve("/Group12.pack", {{"wrong"}});
    // Stops from inside the event itself, at the moment when the next retry would be planned. The
    // callback of a stopped update must not run at all, hence ADD_FAILURE.
    run->events.Subscribe<ResourceUpdateFailureEventArgs>(&*run, [&] { run->resources.StopUpdateResources(); });
    run->resources.UpdateResources("Group12", [] { ADD_FAILURE(); });
    // Gives a retry that was not cancelled enough time to show up as a second "start".
    run->game.Wait(10);
    EXPECT_THAT(run->heard, ElementsAre("start", "failure"));
}

TEST_F(Resources, ANewVersionFetchesWhatChangedAndDropsWhatIsGone) {
    ASSERT_TRUE(run->Update("Group11") && run->Update("Group12"));
    Serve(newer);
    EXPECT_EQ(run->resources.CheckVersionList(2), CheckVersionListResult::NeedUpdate);
    EXPECT_EQ(run->UpdateList(newer.list), "");
    // Removed is "Group12", to be updated is "Base". "Group11" has the same fingerprint in both
    // lists, so its pack is kept and can be read offline below.
    const CheckResourcesResult checked = run->Check();
    EXPECT_EQ(checked.removedCount, 1);
    EXPECT_EQ(checked.updateCount, 1);
    EXPECT_TRUE(run->Update("Base"));

    RestartOffline();
    EXPECT_EQ(run->Read("Base"), "base 2");
    EXPECT_EQ(run->Read("Group11"), picture);
    EXPECT_EQ(run->Read("Group12"), "NotExist");
}

TEST_F(Resources, TheGameStillStartsOfflineAfterAnUnfinishedUpdate) {
    Serve(newer);
    // Only the new list arrives; the changed "Base" pack is never fetched. The offline start
    // therefore has to fall back to the shipped version.
    EXPECT_EQ(run->UpdateList(newer.list), "");
    RestartOffline();
    EXPECT_TRUE(run->Update("Base"));
    EXPECT_EQ(run->Read("Base"), "base 1");
}

TEST_F(Resources, ABadVersionListLeavesTheOldOne) {
    // The host still serves the list of `shipped`, which has one group more than the announced
    // `newer`, so it exceeds the announced length.
    EXPECT_THAT(run->UpdateList(newer.list), HasSubstr("longer than"));
    const std::pair<const char*, const char*> names[] = {
        {"../x", "Assets/a"}, {"/tmp/x", "Assets/a"}, {"", "Assets/a"}, {"Group", "../x"}, {"Group", "/etc/passwd"}};
    for (const auto& [group, asset] : names) {
        // The list is served with matching lengths and hashes, so only the check of its names can
        // turn it down. Group names and asset paths are both tried with "..", and with a leading
        // slash.
        const VersionList list{2, {{group, {1, 1}, {asset}}}};
        host.Serve("/VersionList.json.gz", {{Gzip(ToJson(list))}});
        EXPECT_THAT(run->UpdateList(list), HasSubstr("invalid")) << group << " " << asset;
    }
    EXPECT_EQ(run->resources.CheckVersionList(1), CheckVersionListResult::Updated);
    EXPECT_THAT(Downloads(), ElementsAre());
}

TEST_F(Resources, APackDamagedOnDiskIsFetchedAgain) {
    ASSERT_TRUE(run->Update("Group12"));
    // The size stays right, so the damage shows only in the content. After the failed read, Update
    // must not take the group for installed and skip the download.
    WriteFile(Downloads().at(0), std::string(shipped.packs.at("Group12").size(), '?'));
    EXPECT_EQ(run->Read("Group12"), "AssetError");
    EXPECT_TRUE(run->Update("Group12"));
    EXPECT_EQ(run->Read("Group12"), "twelve");
}

TEST_F(Resources, APackCannotPointOutsideItself) {
    for (const char* index : {R"([{"name":"a","length":4}])", R"([{"name":"a","length":-1}])", "[{", ""}) {
        // Three bytes follow the index line, so a length of 4 reaches past the end, and -1 is no
        // length at all. The other two indexes are cut off and empty.
        WriteFile(folder / "bad.pack", std::string("KEEPSAKE PACK 1\n") + index + "\nabc");
        EXPECT_THROW(ResourcePack(folder / "bad.pack"), ResourceError) << index;
    }
}

TEST_F(Resources, UnpackedModeReadsEveryGroupWithNoDownload) {
    // "Group12" is not in the package, so "twelve" can only come from this folder. The component
    // is not told its path.
    shipped.WriteHost(folder / "host/some/prefix");
    run->resources.SetMode(ResourceMode::Unpacked);
    EXPECT_EQ(run->Read("Group12"), "twelve");
    EXPECT_EQ(run->Check().updateCount, 0);
}

// Adds loading by type. A null result means that the load failed or gave no answer within two
// frames.
struct TypedAssets : Resources {
    template <class T>
    AssetPtr<T> Load(const std::string& name) {
        AssetPtr<T> loaded;
        run->resources.LoadAsset<T>(name, {&*run, [&](AssetPtr<T> asset) { loaded = asset; }},
                                    {&*run, [&](const LoadFailure& failure) { status = failure.status; }});
        run->game.Step(2);
        return loaded;
    }

    // Holds the status of the latest failure; a load that succeeds does not reset it.
    LoadResourceStatus status = LoadResourceStatus::Success;
};

TEST_F(TypedAssets, PathsResolveToWhatShipsWithTheProgram) {
    WriteFile(folder / "package/builtin/Sprites/index.json",
              R"({"scale":1,"pages":["Sprites/page0.png"],"sprites":{"Shop/gem":{"page":0,"rect":[0,0,2,2]}}})");
    WriteFile(folder / "package/builtin/Sprites/page0.png", Bitmap::Filled({2, 2}, Color::White()).ToPng());
    WriteFile(folder / "package/builtin/Skeletons/Pig.json", R"({"bones":[]})");
    Layouts::Define("ShopView", "<Node/>");

    // Both this path and the next lead to the sprite "Shop/gem" of the index above: folder names
    // such as "UI" or "Sprites" and the extension drop out.
    EXPECT_TRUE(Load<Sprite>("Assets/UI/Shop/gem.png"));
    EXPECT_TRUE(Load<Sprite>("Assets/Modules/Shop/Sprites/gem.png"));
    EXPECT_TRUE(Load<SpriteAtlas>("Assets/UI/Shop/Atlas/Shop.spriteatlas"));
    EXPECT_TRUE(Load<LayoutAsset>("Assets/UI/Shop/Layouts/ShopView.xml"));
    EXPECT_TRUE(Load<Skeleton>("Assets/Skeletons/Pig.asset"));
    EXPECT_FALSE(Load<Sprite>("Assets/UI/Shop/absent.png"));
    EXPECT_EQ(status, LoadResourceStatus::NotExist);
    // The second load runs only because the first gives null, so the status below comes from the
    // texture.
    EXPECT_FALSE(Load<VideoClip>("Assets/Base.txt") || Load<Texture>("Assets/Base.txt"));
    EXPECT_EQ(status, LoadResourceStatus::AssetError);
}

TEST_F(TypedAssets, APictureIsSharedWhileAnOwnerHoldsIt) {
    // Overwrites the shipped package before this test asks for its first asset. The asset keeps
    // its ".txt" name although it holds a PNG.
    TestResources(1, {{"Base", Bitmap::Filled({3, 4}, Color::White()).ToPng()}}).WritePackage(folder / "package");
    const std::string name = "Assets/Base.txt";
    TexturePtr texture = Load<Texture>(name);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), (PixelSize{3, 4}));
    EXPECT_EQ(Load<Texture>(name), texture);

    EXPECT_EQ(run->resources.SpawnAssetObjectTarget<Texture>("Album", name), texture);
    // Gives up the test's own reference, so from here on only the "Album" object keeps the texture
    // alive. The weak pointer watches it without holding it.
    const std::weak_ptr<Texture> watched = std::exchange(texture, nullptr);
    run->game.Step();
    EXPECT_FALSE(watched.expired());
    run->resources.UnspawnAssetObject("Album");
    // Released within the call, with no frame in between.
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace keepsake
