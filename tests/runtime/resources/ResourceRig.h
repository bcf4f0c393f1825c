/*
 * Builds small sets of resource packs and runs a resource component on them for the tests.
 * TestResources makes the packs and the matching version list, and can write them out as a shipped
 * package or as a host folder. ResourceRig turns the component's callbacks into plain return
 * values: an operation starts the request, its callback fills the shared `_result`, and Await
 * steps frames until that happens. Events are recorded on the side, so only one awaited operation
 * may run at a time.
 */
#pragma once

#include <map>

#include "engine/core/Folders.h"
#include "engine/core/Gzip.h"
#include "runtime/events/EventComponent.h"
#include "runtime/resources/ResourceComponent.h"
#include "runtime/resources/ResourcePack.h"
#include "runtime/resources/VersionList.h"
#include "tests/support/TestStage.h"

namespace keepsake {

/// A small resource build: each group holds the one asset "Assets/<group>.txt".
struct TestResources {
    // The fingerprint is taken from the finished pack and not from the content, since the pack is
    // what gets downloaded. The map sorts the groups by name.
    TestResources(int version, const std::map<std::string, std::string>& contents) : list{version} {
        for (const auto& [group, content] : contents) {
            const std::string asset = AssetOf(group);
            packs[group] = ResourcePack::Write({{asset, content}});
            list.groups.push_back({group, Fingerprint::Of(packs[group]), {asset}});
        }
    }

    static std::string AssetOf(const std::string& group) { return "Assets/" + group + ".txt"; }

    /// Only "Base" ships.
    void WritePackage(const Path& package) const {
        WriteFile(package / VersionList::PackageFolder / VersionList::FileName, ToJson(list));
        // Throws if the build has no "Base", so a build without it can be served but not shipped.
        WriteFile(package / VersionList::PackageFolder / "Base.pack", packs.at("Base"));
    }
    // Unlike the package, it holds every pack, and its list is compressed.
    void WriteHost(const Path& prefix) const {
        WriteFile(prefix / VersionList::CompressedFileName, Gzip(ToJson(list)));
        for (const ResourceGroup& group : list.groups) WriteFile(prefix / group.FileName(), packs.at(group.name));
    }

    VersionList list;
    std::map<std::string, std::string> packs;
};

/// One run with a resource component, installed in `folder`/package and at home in `folder`/home. Its operations step
/// the frames until their result is there.
class ResourceRig : public Object {
public:
    ResourceRig(const Path& folder, const std::string& prefix) : game(folder / "home") {
        Folders::Current().package = folder / "package";
        resources.SetUpdatePrefixUri(prefix);
        events.Subscribe<ResourceUpdateStartEventArgs>(this, [this] { heard.push_back("start"); });
        events.Subscribe<ResourceUpdateChangedEventArgs>(this, [this](auto& e) { lengths.push_back(e.currentLength); });
        events.Subscribe<ResourceUpdateSuccessEventArgs>(this, [this] { heard.push_back("success"); });
        events.Subscribe<ResourceUpdateFailureEventArgs>(this, [this](auto& event) {
            // With three retries, counts 0 to 2 are a "failure" and 3 is the "last failure".
            heard.push_back(event.retryCount < event.totalRetryCount ? "failure" : "last failure");
            lastError = event.errorMessage;
        });
    }

    bool Update(const std::string& group) {
        // Only `heard` starts afresh; `lengths` goes on growing from one update to the next.
        heard.clear();
        resources.UpdateResources(group, {this, [this](auto&, bool done) {
                                              heard.push_back("callback");
                                              _result = done ? "done" : "failed";
                                          }});
        // Any other text, including those Await makes up when no proper answer came, counts as a
        // failed update.
        return Await() == "done";
    }
    /// Gives the error, if any.
    std::string UpdateList(const VersionList& list) {
        // Computed from the list the caller expects, not from what the host serves, so a test can
        // announce one list and serve another. Matching a served list relies on Gzip giving the
        // same bytes for the same text.
        const auto plain = Fingerprint::Of(ToJson(list)), zipped = Fingerprint::Of(Gzip(ToJson(list)));
        resources.UpdateVersionList(plain.length, plain.hash, zipped.length, zipped.hash,
                                    {this, [this] { _result = ""; }},
                                    {this, [this](auto&, const std::string& error) { _result = error; }});
        return Await();
    }
    CheckResourcesResult Check() {
        CheckResourcesResult checked;
        resources.CheckResources({this, [&](const CheckResourcesResult& result) { checked = result; }});
        // One frame has to be enough here, as there is no Await; without an answer the counts keep
        // their defaults.
        game.Step();
        return checked;
    }
    /// The content of the group's asset, or the name of the failure's status.
    std::string Read(const std::string& group) {
        resources.LoadAsset<BinaryAsset>(TestResources::AssetOf(group),
                                         {this, [this](AssetPtr<BinaryAsset> asset) { _result = asset->Bytes(); }},
                                         {this, [this](const LoadFailure& why) { _result = EnumName(why.status); }});
        return Await();
    }

    // Must stay the first member: the two components below are created on its root.
    TestStage game;
    EventComponent& events = game.Root().Add<EventComponent>();
    ResourceComponent& resources = game.Root().Add<ResourceComponent>();
    std::vector<std::string> heard;
    std::vector<int> lengths;
    std::string lastError;

private:
    // An answer must not come before the first frame, so one that is already there yields a text
    // no test expects. The limit of 10'000 frames turns a lost callback into a failed check rather
    // than an endless loop. Taking the result also empties it for the next operation.
    std::string Await() {
        if (_result) return "answered within the call";
        for (int frame = 0; !_result && frame < 10'000; ++frame) game.Step();
        return std::exchange(_result, std::nullopt).value_or("never answered");
    }

    std::optional<std::string> _result;
};

}  // namespace keepsake
