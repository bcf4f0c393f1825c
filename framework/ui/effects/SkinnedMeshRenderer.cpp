/*
 * Fills a part's description from its layout and lets one part be repainted on its own.
 */
#include "framework/ui/effects/SkinnedMeshRenderer.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Bind(Binder& layout) {
    layout.Value("mesh", sharedMesh);
    layout.Value("bones", &SkinnedMeshRenderer::SetBoneNames);
    layout.Value("materials", materials);
}

void SkinnedMeshRenderer::SetBoneNames(const std::vector<std::string>& names) {
    bones.clear();
    // Only the name is filled in here, and the bone's node stays empty.
    for (const std::string& name : names) bones.push_back({name});
}

void SkinnedMeshRenderer::SetMainTexture(TexturePtr texture) {
    MaterialPtr& first = materials.at(0);
    // The material is copied before it is painted, because other parts may hold the same pointer.
    first = std::make_shared<Material>(*first);
    first->SetTexture(Material::MainTexture, std::move(texture));
}

}  // namespace keepsake
