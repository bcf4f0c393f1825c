#include "framework/foundation/CorvaneAsyncImageDownload.h"

#include <zlib.h>

#include "engine/core/Folders.h"
#include "engine/core/Format.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"

namespace keepsake {
namespace {

constexpr char Placeholder[] = "Common/icon_picture";

}  // namespace

CorvaneAsyncImageDownload& CorvaneAsyncImageDownload::Instance() {
    static Ref<CorvaneAsyncImageDownload> instance;
    if (!instance) {
        instance = Stage::Current().Root().AddChild("AsyncImageLoad").Add<CorvaneAsyncImageDownload>();
        instance->Init();
    }
    return *instance;
}

bool CorvaneAsyncImageDownload::Init() {
    std::error_code ignored;  // Without the folder a picture is only not kept.
    std::filesystem::create_directories(CacheFolder(), ignored);
    if (!_placeholder) _placeholder = SpriteLibrary::Find(Placeholder);
    return true;
}

void CorvaneAsyncImageDownload::SetAsyncImage(const std::string& url, Image& image) {
    std::erase_if(_showing, [&](const Showing& earlier) {
        if (earlier.image == &image) earlier.routine.Stop();
        return !earlier.routine.IsRunning();
    });
    image.SetSprite(_placeholder);
    _showing.push_back({image, StartRoutine(Show(url, image))});
}

Path CorvaneAsyncImageDownload::CacheFolder() {
    return Folders::Current().home / "ImageCache";
}

Path CorvaneAsyncImageDownload::CacheFile(std::string_view url) {
    const auto hash = static_cast<int32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(url.data()), url.size()));
    return CacheFolder() / Format("{0}.png", hash);
}

Routine CorvaneAsyncImageDownload::DownloadImage(std::string url) {
    const Path file = CacheFile(url);
    if (exists(file)) co_return;
    Log::Info("downloading new image :" + Path(file).replace_extension().string());

    HttpRequest request({.url = url});
    while (!request.IsDone()) co_await NextFrame();
    const HttpResponse& response = request.Response();
    if (const auto picture = response.Succeeded() ? Bitmap::Decode(response.body) : std::nullopt)
        WriteFileDurably(file, picture->ToPng());
    else
        Log::Warning(Format("No picture came from {0}. {1}", url, response.error));
}

Routine CorvaneAsyncImageDownload::Show(std::string url, Ref<Image> image) {
    const Path file = CacheFile(url);
    if (exists(file)) {
        Log::Info("getting local image: file:///" + file.string());
        co_await NextFrame();
    } else {
        co_await DownloadImage(url);
    }
    if (image && exists(file)) image->SetSprite(Sprite::FromTexture(Texture::FromFile(file), Vec2(0)));
}

}  // namespace keepsake
