#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "framework/ui/effects/SkinnedMeshRenderer.h"

namespace keepsake {

/// Dresses a character in a body part of a model, matching the part's bones to the character's by name. A model is a
/// layout, and a part is a `SkinnedMeshRenderer` at a path in it. A part that cannot be put on is logged, and the
/// callback is not called.
class CorvaneMeshRendererUtils {
public:
    using Bones = std::vector<Ref<Node>>;

    /// Takes the part's mesh and bones, paints it with the texture and shows it.
    static void UpdateSkeleton(Bones allBones, Ref<SkinnedMeshRenderer> renderer, std::string_view modelName,
                               std::string partPath, TexturePtr texture, Callback<> done);
    /// Takes its mesh and bones, and perhaps its materials.
    static void UpdateSkeleton(Bones allBones, bool changeMaterial, Ref<SkinnedMeshRenderer> renderer,
                               std::string_view modelName, std::string partPath, Callback<> done);
    /// The same at once, from a model that is there already.
    static void UpdateSkeleton(const Node& model, const Bones& allBones, bool changeMaterial,
                               SkinnedMeshRenderer& renderer, std::string_view partPath);
    /// Adds a copy of the part below `parent`, at the world's origin, painted with the texture.
    static void CreateSkeleton(Bones allBones, Ref<Node> parent, std::string_view modelName, std::string partPath,
                               TexturePtr texture, Callback<Node&> done);
};

}  // namespace keepsake
