#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/core/BakeError.h"
#include "bake/core/Product.h"

namespace keepsake::bake {

/// Where a resource group is to be found. Every group is on the host; a packaged one is also installed with the game.
enum class Delivery { Packaged, HostOnly };

/// The kinds of names by which one piece of content refers to another.
enum class NameKind { Sprite, Text, Layout, Skeleton };

/// What a bake will write. A baker is a function that takes the plan, reads and checks its sources, and adds products.
/// Bakers run one after another in every bake (see Bakers.cpp), so they leave all slow work to their products:
///
///     const std::string notes = plan.Read("sounds/tap.notes");
///     plan.AddAsset("Sounds/tap.ogg", Product("tap", JobKey("sound", 1).Add(notes), [notes] { return Play(notes); }));
class BakePlan {
public:
    static constexpr const char* BaseGroup = "Base";
    static constexpr const char* AssetRoot = "Assets/GameMain/Keepsake/";

    struct Group {
        Delivery delivery = Delivery::HostOnly;
        std::map<std::string, Product> assets;  ///< By full asset path.
    };

    explicit BakePlan(std::filesystem::path contentFolder);

    // Sources. Paths are relative to the content folder.

    const std::filesystem::path& ContentFolder() const { return _contentFolder; }
    /// Throws a BakeError when the file cannot be read.
    std::string Read(const std::string& file) const;
    /// The files at any depth under `folder` that end in `extension` (".svg"), sorted. A missing folder has none.
    std::vector<std::string> List(const std::string& folder, const std::string& extension) const;

    // Outputs.

    /// Adds an asset to a resource group. `path` is relative to AssetRoot. A group is packaged if any of its assets is.
    void AddAsset(const std::string& path, Product product, const std::string& group = BaseGroup,
                  Delivery delivery = Delivery::Packaged);
    bool HasAsset(const std::string& path) const { return _assetPaths.contains(path); }
    const std::map<std::string, Group>& Groups() const { return _groups; }

    /// Adds a loose file that ships with the program, such as "Fonts/Main.ttf".
    void AddBuiltin(const std::string& path, Product product);
    /// Adds a file by its path under the output folder.
    void AddFile(const std::string& path, Product product);
    const std::map<std::string, Product>& Files() const { return _files; }

    // Names that later bakers check their references against.

    /// False if the name was declared before.
    bool Declare(NameKind kind, const std::string& name) { return _names.emplace(kind, name).second; }
    bool Has(NameKind kind, const std::string& name) const { return _names.contains({kind, name}); }

    // Faults. A baker throws a BakeError when it cannot go on, and reports one when it can. Either stops the bake.

    void Report(const BakeError& error) { _errors.emplace_back(error.what()); }
    void Report(const std::string& file, int row, const std::string& reason) { Report(BakeError(file, row, reason)); }
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    std::filesystem::path _contentFolder;
    std::map<std::string, Group> _groups;
    std::set<std::string> _assetPaths;
    std::map<std::string, Product> _files;
    std::set<std::pair<NameKind, std::string>> _names;
    std::vector<std::string> _errors;
};

}  // namespace keepsake::bake
