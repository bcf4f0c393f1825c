#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class Image;

/// Shows pictures from the web, and keeps each as a PNG file so that its address is fetched only once. An image shows
/// the placeholder until its picture arrives, and keeps it when the download fails.
class CorvaneAsyncImageDownload : public Behaviour {
public:
    /// Made on first use, and set up at once.
    static CorvaneAsyncImageDownload& Instance();
    static CorvaneAsyncImageDownload& GetInstance() { return Instance(); }

    /// Makes the cache folder and loads the placeholder, when they are not there yet. Always true.
    bool Init();
    void Start() override { Init(); }

    /// Of several requests for one image, the latest wins.
    void SetAsyncImage(const std::string& url, Image& image);
    /// Only fills the cache. Start it on any behaviour.
    static Routine DownloadImage(std::string url);

private:
    struct Showing {
        Ref<Image> image;
        RoutineHandle routine;
    };

    static Path CacheFolder();
    static Path CacheFile(std::string_view url);
    static Routine Show(std::string url, Ref<Image> image);

    SpritePtr _placeholder;
    std::vector<Showing> _showing;
};

}  // namespace keepsake
