/*
 * Puts a skinned part of one model onto the skeleton of another. `LoadPart` loads a model's
 * layout, builds it, finds the part by its path and hands it to an apply step, then calls `done`.
 * The apply steps go through `Dress`, which ties the part's mesh to the target's bones by name.
 * When a step throws, `TryOn` logs it and `done` is not called.
 */
#include "framework/ui/effects/CorvaneMeshRendererUtils.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Layouts.h"
#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "runtime/resources/ResourceComponent.h"

namespace keepsake {

namespace {

using Bones = CorvaneMeshRendererUtils::Bones;

void LogFailure(std::string_view what) {
    Log::Error(Format("error = {0}", what));
}

/// False, and logged under the model's name, when `apply` throws.
template <class Function>
bool TryOn(std::string_view modelName, Function apply) {
    // Changes that `apply` made before it threw are not undone.
    try {
        apply();
        return true;
    } catch (const std::exception&) {
        LogFailure(modelName);
        return false;
    }
}

const SkinnedMeshRenderer& PartOf(const Node& model, std::string_view path) {
    // The result lives inside `model`, which must outlast its use.
    return Ref(model.FindChild(path))->Get<SkinnedMeshRenderer>();
}

void Dress(SkinnedMeshRenderer& renderer, const SkinnedMeshRenderer& part, const Bones& allBones, bool withMaterials) {
    std::vector<SkinnedMeshRenderer::Bone> matched;
    // The outer loop runs over the part's bones, so the list keeps the part's order whatever the
    // order of `allBones`: a part that wants hip, knee gets hip, knee from a skeleton listed as
    // knee, hip, toe.
    for (const SkinnedMeshRenderer::Bone& wanted : part.bones)
        for (const Ref<Node>& bone : allBones)
            if (bone->Name() == wanted.name) matched.push_back({wanted.name, bone});
    renderer.bones = std::move(matched);
    renderer.sharedMesh = part.sharedMesh;
    if (withMaterials) renderer.materials = part.materials;
}

/// Hands the part to `apply`, and then calls `done`. Both own all that they capture.
template <class Apply, class Done>
void LoadPart(std::string_view modelName, std::string path, Apply apply, Done done,
              Callback<const LoadFailure&> failed = {}) {
    const std::string asset = CorvaneAssetUtility::GetModelAsset(modelName, "Model");
    const auto loaded = [=](AssetPtr<LayoutAsset> model) {
        // The pointer to the built model is a temporary that lasts until `apply` returns, so
        // `apply` must copy what it needs and keep no reference to the part. `done` runs outside
        // `TryOn`, so what it throws is not caught here.
        if (TryOn(asset, [&] { apply(PartOf(*Layouts::Build(model->name), path)); })) done();
    };
    CorvaneGameEntryBase::Resource->LoadAsset<LayoutAsset>(asset, Callback<AssetPtr<LayoutAsset>>::Unowned(loaded),
                                                           std::move(failed));
}

}  // namespace

void CorvaneMeshRendererUtils::UpdateSkeleton(Bones allBones, Ref<SkinnedMeshRenderer> renderer,
                                              std::string_view modelName, std::string partPath, TexturePtr texture,
                                              Callback<> done) {
    const auto apply = [=](const SkinnedMeshRenderer& part) {
        // The renderer keeps its own materials and only takes the new main texture. Its node is
        // switched on last, once mesh, bones and texture are in place.
        Dress(*renderer, part, allBones, false);
        renderer->SetMainTexture(texture);
        renderer->GetNode().SetActive(true);
    };
    LoadPart(modelName, std::move(partPath), apply, std::move(done),
             [](const LoadFailure& failure) { LogFailure(failure.errorMessage); });
}

void CorvaneMeshRendererUtils::UpdateSkeleton(Bones allBones, bool changeMaterial, Ref<SkinnedMeshRenderer> renderer,
                                              std::string_view modelName, std::string partPath, Callback<> done) {
    const auto apply = [=](const SkinnedMeshRenderer& part) { Dress(*renderer, part, allBones, changeMaterial); };
    LoadPart(modelName, std::move(partPath), apply, std::move(done));
}

void CorvaneMeshRendererUtils::UpdateSkeleton(const Node& model, const Bones& allBones, bool changeMaterial,
                                              SkinnedMeshRenderer& renderer, std::string_view partPath) {
    // The model is already built, so this works at once, without a load. A failure is logged under
    // the node's name and not reported to the caller.
    TryOn(model.Name(), [&] { Dress(renderer, PartOf(model, partPath), allBones, changeMaterial); });
}

void CorvaneMeshRendererUtils::CreateSkeleton(Bones allBones, Ref<Node> parent, std::string_view modelName,
                                              std::string partPath, TexturePtr texture, Callback<Node&> done) {
    // Carries the copy from `apply` to `done`, which run as separate callbacks. `done` is called
    // only when `apply` has finished without throwing, so the slot is filled by the time it is
    // read.
    const auto made = std::make_shared<Ref<Node>>();
    const auto apply = [=](const SkinnedMeshRenderer& part) {
        // A copy under `parent` is needed because the loaded model is only held while `apply`
        // runs.
        SkinnedMeshRenderer& copy = Layouts::Clone(part, *parent);
        // Set in world space, so the parent's own offset does not shift the copy.
        copy.GetNode().SetWorldPosition(Vec2(0));
        copy.GetNode().SetRotation(0);
        // Ties the copy to the bones of `allBones` in place of those it was cloned with.
        Dress(copy, part, allBones, true);
        copy.SetMainTexture(texture);
        *made = copy.GetNode();
    };
    LoadPart(modelName, std::move(partPath), apply, [made, done] { done(**made); });
}

}  // namespace keepsake
