/*
 * Bakes small packages from a scratch folder and reads them back. The first test follows the
 * addresses from the build info to the version info, the version list and the packs, checking
 * fingerprints on the way. The others compare the whole text that Run returns, which is empty when
 * a bake succeeds.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/package/PackageBaker.h"
#include "engine/core/Gzip.h"
#include "engine/core/Strings.h"
#include "engine/net/Network.h"
#include "runtime/resources/ResourcePack.h"
#include "runtime/resources/VersionList.h"
#include "tests/bake/ScratchContent.h"

namespace keepsake::bake {
namespace {

TEST(PackageBaker, TheHostLeadsFromTheBuildInfoToEveryAsset) {
    ScratchContent content;
    content.Write("release.json", R"({"version": "1.2.3", "resourceVersion": 7})");
    content.plan.AddAsset("Sounds/tap.ogg", Product::Of("tap"));
    // Has a group of its own and goes to the host alone, unlike the asset above, which lands in
    // "Base".
    content.plan.AddAsset("Texture/21.jpg", Product::Of("picture"), "Group21", Delivery::HostOnly);
    ASSERT_EQ(content.Run(BakePackage), "");
    const auto fetch = [&](const std::string& url) {
        // Stands in for the network: the host's alias becomes the folder "host", and the baked
        // file of that path is the answer.
        return content.Made(ReplaceAll(url, Network::HostAlias, "host"));
    };

    const Json build = ParseJson(fetch("host/Corvane/version_1_2_3/versionInfo.txt"));
    const Json version = ParseJson(fetch(build.at("mCheckVersionAndroidUrl")));
    // Joins version and resource version with underscores: 1.2.3 and 7 give 1_2_3_7.
    const std::string prefix = version.at("GameUpdateUrl").get<std::string>() + "/1_2_3_7/Android/";
    const std::string zipped = fetch(prefix + VersionList::CompressedFileName);
    const std::string text = Gunzip(zipped).value();
    // The version info describes the list twice: the zipped bytes as fetched, and the text once
    // unpacked.
    EXPECT_EQ(Fingerprint::Of(zipped),
              (Fingerprint{version["VersionListZipLength"], version["VersionListZipHashCode"]}));
    EXPECT_EQ(Fingerprint::Of(text), (Fingerprint{version["VersionListLength"], version["VersionListHashCode"]}));

    const VersionList list = VersionList::Parse(text);
    EXPECT_EQ(list.version, 7);
    ASSERT_EQ(list.groups.size(), 2u);
    for (const ResourceGroup& group : list.groups) {
        const std::string pack = fetch(prefix + group.FileName());
        EXPECT_EQ(Fingerprint::Of(pack), group.pack);
        // ResourcePack reads from a path, so the fetched bytes go to a file first, which the next
        // group overwrites.
        content.Write("fetched.pack", pack);
        EXPECT_TRUE(ResourcePack(content.folder / "fetched.pack").Find(group.assets.at(0)));
        // Both packs are on the host, but only that of "Base" may also be in the package.
        EXPECT_EQ(content.plan.Files().contains("package/resources/" + group.FileName()), group.name == "Base");
    }
    // The package carries the list already unzipped, and the same version info as the host.
    EXPECT_EQ(content.Made("package/resources/VersionList.json"), text);
    EXPECT_EQ(ParseJson(content.Made("package/builtin/VersionInfo.json")), version);
}

TEST(PackageBaker, RefusesAVersionThatIsNotThreeNumbers) {
    ScratchContent content;
    content.Write("release.json", R"({"version": "1.2", "resourceVersion": 1})");
    EXPECT_EQ(content.Run(BakePackage), "release.json: the version must be three numbers, as 1.0.0");
}

TEST(PackageBaker, RefusesAStartSceneOfAnotherVersion) {
    ScratchContent content;
    content.Write("release.json", R"({"version": "1.2.3", "resourceVersion": 1})");
    content.Write("layouts/Start.xml", "<Node>\n<Config VersionName='1.2.4'/></Node>");
    // The 2 is the line of Config, which follows the line break in the layout above.
    EXPECT_EQ(content.Run(BakePackage), "layouts/Start.xml:2: VersionName must be the release's, 1.2.3");
}

}  // namespace
}  // namespace keepsake::bake
