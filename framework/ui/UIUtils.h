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
/// The latest request of an image wins, but a form's request for an image whose own is on its way is ignored. A missing
/// image is logged. `Image::SetSpriteName` is the short way for a sprite that ships with the game.
class UIUtils {
public:
    using Name = const std::string&;
    using ImageRef = const Ref<Image>&;
    using AtlasPtr = std::shared_ptr<const SpriteAtlas>;

    // Names of atlases that a game may have.
    static constexpr const char* SkillAtlas = "SkillAtlas";
    static constexpr const char* SkinIconAtlas = "SkinIconAtlas";
    static constexpr const char* TaskIconAtlas = "TaskIconAtlas";
    static constexpr const char* StoreAtlas = "StoreAtlas";
    static constexpr const char* GemIconAtlas = "GemIconAtlas";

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
    /// Asks for the atlas, to keep it and give it to those who wait for it.
    static void LoadAtlas(Name atlasPath, Name rootName);

    // Single files.
    static void ReplaceModuleImage(ImageRef image, Name imagePath, bool setNativeSize = false,
                                   PathStyle style = PathStyle::ModuleFile, Callback<SpritePtr> callBack = {});
    static void ReplaceUIImage(ImageRef image, Name imagePath, bool setNativeSize = false,
                               PathStyle style = PathStyle::UISprite, Callback<SpritePtr> callBack = {});
    static void ReplaceRawImageInTextures(const Ref<RawImage>& rawImage, Name imagePath);
    /// Asks for the file, to keep it and give it to those who wait for it.
    static void LoadSprite(Name imagePath, PathStyle style);
    /// Sizes the image to its sprite, whose size is in design units already.
    static void SetNativeSize(Image& image);

    /// Not kept for the run, but until the form closes. With no atlas, `imageName` is a file below the root.
    static void ReplaceImageSpriteAsset(const CorvaneUIFormBase& form, ImageRef image, Name atlasName, Name imageName,
                                        bool setNativeSize, Name rootName);
    static void ReplaceImageSpriteAsset(const CorvaneUIFormBase& form, ImageRef image, Name imagePath,
                                        bool setNativeSize, Name rootName);
    /// The two loads of such a request, for an image that waits for one. What comes is held in the form's name.
    static void LoadNewAtlas(Name formName, Name atlasName, Name rootName, ImageRef image);
    static void LoadImage(Name formName, Name imageName, Name rootName, ImageRef image);
    static void UnloadDependencyObjFromAsset(const CorvaneUIFormBase& form);
    static void UnloadDependencyObjFromAsset(Name formName);

    /// Forgets all that is loaded or awaited.
    static void CleanCache();
    /// Forgets the sprites, the atlases and the grey material, but still serves those who wait for them.
    static void Init();

    /// Greys with the material "GrayImage" of the root's material folder, which is loaded once and kept; until it has
    /// come, the image stays as it is. The first is for every image at or below `root`.
    static void SetGray(Node& root, bool gray, Name rootName = "UI");
    static void SetGray(Image& image, bool gray, Name rootName = "UI");
    /// Gives the image the kept grey material, or else loads this one to be kept as it, whatever its name.
    static void ReplaceImageMaterial(ImageRef image, Name materialPath, Name rootName);

    // Materials and their textures. A material's asset names its shader, or else is named after it. A graphic has one
    // material, number 0; it is not given a texture until it has a material of its own.
    static void ReplaceMaterial(const Ref<Graphic>& graphic, Name materialPath);
    static void ReplaceMaterial(const Ref<Graphic>& graphic, int index, Name materialPath);
    /// From the resource folder's "Material" folder.
    static void ReplaceMaterial(Name materialPath, Callback<MaterialPtr> onSucceed);
    static void ReplaceMaterialTexture(const Ref<Graphic>& graphic, int index, Name texturePath);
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
    /// The screen as the node and all below it would fill it alone, drawn now, and saved.
    static TexturePtr CaptureCamera(Node& camera, Rect rect, Name name);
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
    /// Of the label's text in a single line: all of it, or with `isSplit` what comes before the first line break.
    static float GetTextWidth(const Label* label, bool isSplit = false);
};

}  // namespace keepsake
