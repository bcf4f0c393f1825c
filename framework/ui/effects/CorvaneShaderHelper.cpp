/*
 * Swaps the material of each listed node's graphic for SpriteDefaultMat, carrying over a main
 * texture that the old material held. Graphics without such a texture share the one
 * SpriteDefaultMat, while each of the others gets a copy of its own.
 */
#include "framework/ui/effects/CorvaneShaderHelper.h"

#include "engine/core/Format.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneShaderHelper);

void CorvaneShaderHelper::Bind(Binder& layout) {
    layout.Value("spriteDefaultMat", SpriteDefaultMat);
}

void CorvaneShaderHelper::ConvertGradientMat(const std::vector<Ref<Node>>& nodes) const {
    for (const Ref<Node>& node : nodes) {
        Graphic* const graphic = node->Find<Graphic>();
        if (!graphic) {
            Log::Error(Format("{0} has no mesh renderer", node->Name()));
            continue;
        }
        // The texture is read before SetMaterial, which replaces the material that holds it.
        const MaterialPtr old = graphic->GetMaterial();
        const TexturePtr picture = old ? old->GetTexture(Material::MainTexture) : nullptr;
        // A picture that the material holds needs a copy of it, or all would show the last one's.
        graphic->SetMaterial(picture ? std::make_shared<Material>(*SpriteDefaultMat) : SpriteDefaultMat);
        if (picture) graphic->GetMaterial()->SetTexture(Material::MainTexture, picture);
    }
}

}  // namespace keepsake
