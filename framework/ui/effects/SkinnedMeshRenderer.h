#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Says which mesh a body part has, which bones move it and what it is painted with. The engine is flat and draws no
/// skinned meshes, so this is their description only.
///
/// In a layout: `mesh`, `bones` (names) and `materials`.
class SkinnedMeshRenderer final : public Behaviour {
public:
    struct Bone {
        std::string name;
        /// Empty until the part is put on a character.
        Ref<Node> node;
    };

    /// The mesh's name.
    std::string sharedMesh;
    std::vector<Bone> bones;
    std::vector<MaterialPtr> materials;

    void Bind(Binder& layout) override;

    /// Of the first material, which it then shares with no other part. Throws when there is none.
    void SetMainTexture(TexturePtr texture);

private:
    void SetBoneNames(const std::vector<std::string>& names);
};

}  // namespace keepsake
