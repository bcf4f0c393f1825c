#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace keepsake {

class CorvaneUIFormBase;
class Graphic;
class Image;
class Label;
class RawImage;
class SpriteAtlas;

/// Which folder an image's path is below, and whether it brings its own extension.
enum class PathStyle { Asset = 0, UISprite = 1, Texture = 2, UIFile = 3, ModuleFile = 4 };

/// Puts pictures into images by name or path, greys them, and captures the screen.
///
/// What has been loaded is kept for the run and shown at once; otherwise the image is hidden until its picture arrives.
/// The latest request of an image wins. A missing image is logged. `Image::SetSpriteName` is the short way for a sprite
/// that ships with the game.
class UIUtils {
public:
    using Name = const std::string&;
    using ImageRef = const Ref<Image>&;
    using AtlasPtr = std::shared_ptr<const SpriteAtlas>;

    // Sprites of an atlas. An `imagePath` is "atlas/name".
    static void ReplaceImageInAtlas(ImageRef image, Name atlasPath, Name imageName, bool setNativeSize, Name rootName);
    static void ReplaceImageInAtlas(ImageRef image, Name imagePath, bool setNativeSize = false);
    static void ReplaceImageInMAtlas(ImageRef image, Name imagePath, bool setNativeSize = false);
    static void ReplaceImageAtlasInModules(ImageRef image, Name imagePath, bool setNativeSize = false);
    static void ReplaceImageAtlasInModules(ImageRef image, Name atlasPath, Name imageName, bool setNativeSize = false);
    /// Without this, a literal name would be taken for `setNativeSize`.
    static void ReplaceImageAtlasInModules(ImageRef image, Name atlasPath, const char* imageName) {
        ReplaceImageAtlasInModules(image, atlasPath, imageName, false);
    }
    static void ReplaceAtlasByRootName(Name atlasPath, Callback<AtlasPtr> callback, Name rootName);
    /// Below "UI", and below "Modules".
    static void ReplaceAtlas(Name atlasPath, Callback<AtlasPtr> callback);
    static void ReplaceAtlas2(Name atlasPath, Callback<AtlasPtr> callback);
    static std::string FormatImagePath(Name atlasPath, Name imageName) { return atlasPath + '/' + imageName; }

    // Single files.
    static void ReplaceModuleImage(ImageRef image, Name imagePath, bool setNativeSize = false,
                                   PathStyle style = PathStyle::ModuleFile, Callback<SpritePtr> callBack = {});
    static void ReplaceUIImage(ImageRef image, Name imagePath, bool setNativeSize = false,
                               PathStyle style = PathStyle::UISprite, Callback<SpritePtr> callBack = {});
    static void ReplaceRawImageInTextures(const Ref<RawImage>& rawImage, Name imagePath);

    /// Not kept for the run, but until the form closes. With no atlas, `imageName` is a file below the root.
    static void ReplaceImageSpriteAsset(const CorvaneUIFormBase& form, ImageRef image, Name atlasName, Name imageName,
                                        bool setNativeSize, Name rootName);
    static void ReplaceImageSpriteAsset(const CorvaneUIFormBase& form, ImageRef image, Name imagePath,
                                        bool setNativeSize, Name rootName);
    static void UnloadDependencyObjFromAsset(const CorvaneUIFormBase& form);

    /// Forgets all that is loaded or awaited.
    static void CleanCache();

    /// At once, as the grey material is built in. The first is for every image at or below `root`.
    static void SetGray(Node& root, bool gray);
    static void SetGray(Image& image, bool gray);

    // Materials and their textures. A material's asset is named after its shader.
    static void ReplaceMaterial(const Ref<Graphic>& graphic, Name materialPath);
    static void ReplaceImageMaterial(ImageRef image, Name materialPath, Name rootName);
    static void ReplaceMaterialTexture(MaterialPtr material, Name texturePath);
    static void ReplaceMaterialEmissionTexture(MaterialPtr material, Name emissionFile);
    static void ReplaceMaterialEmissionTexture(Material& material, TexturePtr mainTex, TexturePtr emission);
    static void OutputMaterial(Name materialPath, Callback<MaterialPtr> callBack, bool isOther = false);
    static void OutputTexture(Name texPath, Callback<TexturePtr> callBack);

    // Captures, which are saved as "CacheImage/<name>.png". Rectangles are screen pixels from the bottom left.
    static TexturePtr CaptureCorvaneScreenShot(Rect rect, bool save, Name name);
    static TexturePtr CaptureCorvaneScreenShot(Rect rect, Name name) {
        return CaptureCorvaneScreenShot(rect, true, name);
    }
    /// What the element's rectangle shows at the end of this frame.
    static Routine CaptureCorvaneScreenShot(Ref<Node> element, std::string name);
    static Rect GetScreenCoordinates(const Node& element);

    /// What an image shows when its download fails: a sprite of the atlas, or with none a file of the UI folder.
    struct DefaultImage {
        std::string name;
        std::string atlas;
        std::string rootName;
    };
    /// Downloads every time.
    static void GetNetImage(Name url, ImageRef image, Callback<SpritePtr> onSucceed, Callback<> onFail,
                            bool isCenterPivot = true, DefaultImage fallback = {});

    // Sorting and measuring.
    static void SetImageSortOrder(Node& node, SortingLayer layer, int sortingOrder);
    /// Lifts the particles at or below `target` to `targetOrder + zOrder`, or that far above the canvas of `beside`.
    static void SetParticleOrder(Node& target, int targetOrder, int zOrder);
    static void SetParticleOrder(const Node& beside, Node& target, int zOrder);
    static float GetHeightScale();
    /// With `isSplit`, of the first line only.
    static float GetTextWidth(const Label* label, bool isSplit = false);
};

}  // namespace keepsake
