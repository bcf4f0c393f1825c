#pragma once

#include <map>

#include "engine/render/Material.h"
#include "framework/ui/AssetCache.h"
#include "framework/ui/SpriteTicket.h"

namespace keepsake {

/// What `UIUtils` keeps for the run, or until `CleanCache`: what it has loaded, who waits for what, and the loads of
/// forms that are on their way.
struct UIUtilsCaches {
    /// A form's load for an image, which further requests of the image do not interrupt.
    struct LoadObjectTask {
        Ref<Image> image;
        SpriteTicket ticket;
        /// Empty for a file.
        std::string atlasImageName;
    };

    AssetCache<SpriteAtlas> atlases{"Atlas"};
    AssetCache<Sprite> sprites{"Image"};
    AssetCache<Texture> textures{"texture2D"};
    std::map<const Image*, LoadObjectTask> loadTasks;
    MaterialPtr grayMaterial;

    /// Made when first needed.
    static UIUtilsCaches& Get();
    static void Reset();
};

}  // namespace keepsake
