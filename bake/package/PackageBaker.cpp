/*
 * Plans the resource packs, the lists that describe them and the release's own files, for both the
 * package and the host. The steps are chained Products: each pack feeds its list entry, the
 * entries feed the version list, and the list in plain and compressed form feeds the version file,
 * which carries the fingerprints of both. The functions given to Products work on the bytes of
 * their inputs, so fingerprints are taken there and not while planning. plan.Groups() is read on
 * the spot, so the assets must be in the plan before BakePackage runs.
 */
#include "bake/package/PackageBaker.h"

#include "bake/core/XmlSource.h"
#include "bake/package/Release.h"
#include "engine/core/Gzip.h"
#include "runtime/resources/ResourcePack.h"
#include "runtime/resources/VersionList.h"

namespace keepsake::bake {

namespace {

// Part of every JobKey here. A key does not see the code of its job, so raise this number when
// that code starts to give other bytes.
constexpr int FormatVersion = 1;
constexpr const char* TimeFilePath = "Corvane/time.txt";
constexpr const char* TimeFileText = "The game reads only the Date header of this file.\n";

using Inputs = std::vector<std::string>;

std::vector<std::string> AssetPaths(const BakePlan::Group& group) {
    std::vector<std::string> paths;
    for (const auto& [path, product] : group.assets) paths.push_back(path);
    return paths;
}

Product Pack(const std::string& name, const BakePlan::Group& group) {
    JobKey key("pack", FormatVersion);
    std::vector<Product> products;
    for (const auto& [path, product] : group.assets) {
        // The pack stores the paths as well, so a renamed asset must change the key even if its
        // bytes stay the same.
        key.Add(path);
        products.push_back(product);
    }
    // AssetPaths walks the same group.assets as the loop above, so paths[i] and bytes[i] belong to
    // the same asset.
    return Product(name, key, std::move(products), [paths = AssetPaths(group)](const Inputs& bytes) {
        std::vector<ResourcePack::Asset> assets;
        for (size_t i = 0; i < paths.size(); ++i) assets.push_back({paths[i], bytes[i]});
        return ResourcePack::Write(assets);
    });
}

// A job of its own, so that a change to one group does not have every pack read again.
Product ListEntry(const ResourceGroup& group, const Product& pack) {
    const JobKey key = JobKey("version list entry", FormatVersion).Add(group.name);
    return Product(group.name, key, {pack}, [group](const Inputs& inputs) {
        // The captured group is const inside the lambda, and its fingerprint is still blank, so a
        // copy is filled in from the pack's bytes.
        ResourceGroup entry = group;
        entry.pack = Fingerprint::Of(inputs.front());
        return ToJson(entry);
    });
}

Product List(int version, std::vector<Product> entries) {
    const JobKey key = JobKey("version list", FormatVersion).Add(version);
    return Product(VersionList::FileName, key, std::move(entries), [version](const Inputs& inputs) {
        VersionList list{version, {}};
        // Each input is the JSON text that ListEntry made, and they keep the order of the groups.
        for (const std::string& entry : inputs) list.groups.push_back(FromJson<ResourceGroup>(entry).value());
        std::string text = ToJson(list);
        VersionList::Parse(text);  // Throws if the game would refuse it.
        return text;
    });
}

Product Compressed(const Product& list) {
    return Product(VersionList::CompressedFileName, JobKey("gzip", FormatVersion), {list},
                   [](const Inputs& inputs) { return Gzip(inputs.front()); });
}

Product VersionFile(const Release& release, const Product& list, const Product& compressedList) {
    // The text with blank fingerprints stands for what the release itself puts into the file. The
    // real fingerprints follow from the two inputs.
    const JobKey key = JobKey("version file", FormatVersion).Add(release.VersionFile({}, {}));
    return Product("version file", key, {list, compressedList}, [release](const Inputs& inputs) {
        // The inputs come in the order given above: the plain list, then the compressed one.
        return release.VersionFile(Fingerprint::Of(inputs[0]), Fingerprint::Of(inputs[1]));
    });
}

// The game builds its addresses on the host from the start scene's version, and would find nothing under another.
void CheckStartScene(const Release& release, BakePlan& plan) {
    for (const std::string& file : plan.List("layouts", "/Start.xml")) {
        const XmlSource scene(file, plan.Read(file));
        // Finds the attribute on elements at any depth. A scene without it passes, and each wrong
        // one is reported on its own row.
        for (const pugi::xpath_node& found : scene.Root().select_nodes("//*[@VersionName]")) {
            if (found.node().attribute("VersionName").value() != release.version)
                plan.Report(scene.ErrorAt(found.node(), "VersionName must be the release's, " + release.version));
        }
    }
}

}  // namespace

void BakePackage(BakePlan& plan) {
    const Release release = Release::Read(plan);
    CheckStartScene(release, plan);
    const std::string packaged = std::string("package/") + VersionList::PackageFolder + "/";
    const std::string hosted = "host/" + release.ResourceFolder() + "/";

    std::vector<Product> entries;
    for (const auto& [name, group] : plan.Groups()) {
        // FileName is called on this entry while its fingerprint is blank, so the name of a pack's
        // file cannot follow from the pack's contents.
        const ResourceGroup entry{name, {}, AssetPaths(group)};
        const Product pack = Pack(name, group);
        plan.AddFile(hosted + entry.FileName(), pack);
        // The host gets every pack, and a packaged group's pack goes into the package as well.
        if (group.delivery == Delivery::Packaged) plan.AddFile(packaged + entry.FileName(), pack);
        entries.push_back(ListEntry(entry, pack));
    }

    // Covers all groups, so the list inside the package also names packs that are only on the
    // host.
    const Product list = List(release.resourceVersion, std::move(entries));
    const Product compressedList = Compressed(list);
    // The package carries the plain list and the host the compressed one.
    plan.AddFile(packaged + VersionList::FileName, list);
    plan.AddFile(hosted + VersionList::CompressedFileName, compressedList);

    const Product versionFile = VersionFile(release, list, compressedList);
    // The same Product goes to both places, so the game's built-in copy and the host's agree
    // within one bake.
    plan.AddBuiltin("VersionInfo.json", versionFile);
    plan.AddFile("host/" + release.VersionFilePath(), versionFile);

    const Product buildInfo = Product::Of(release.BuildInfo());
    plan.AddBuiltin("BuildInfo.json", buildInfo);
    plan.AddFile("host/" + release.BuildInfoPath(), buildInfo);

    plan.AddFile(std::string("host/") + TimeFilePath, Product::Of(TimeFileText));
}

}  // namespace keepsake::bake
