#include <list>

#include "engine/core/PerRun.h"
#include "engine/net/HttpRequest.h"
#include "framework/ui/SpriteTicket.h"
#include "framework/ui/UIUtils.h"

namespace keepsake {

namespace {

/// Owns the downloads under way.
class Downloads : public Object {
public:
    /// `receive` hears null when no picture came.
    void Start(const std::string& url, std::function<void(TexturePtr)> receive) {
        const auto slot = _requests.emplace(_requests.end());
        const auto finish = [this, slot, url, receive] {
            HttpResponse response = std::move((*slot)->Response());
            _requests.erase(slot);
            receive(response.Succeeded() ? Texture::FromEncoded(std::move(response.body), url) : nullptr);
        };
        slot->emplace(HttpOptions{.url = url}, Callback<>(this, finish));
    }

private:
    std::list<std::optional<HttpRequest>> _requests;
};

PerRun<Downloads> downloads;

void ShowDefault(const Ref<Image>& image, const UIUtils::DefaultImage& fallback) {
    if (!fallback.atlas.empty())
        UIUtils::ReplaceImageInAtlas(image, fallback.atlas, fallback.name, false, fallback.rootName);
    else if (!fallback.name.empty())
        UIUtils::ReplaceUIImage(image, fallback.name);
}

}  // namespace

void UIUtils::GetNetImage(Name url, ImageRef image, Callback<SpritePtr> onSucceed, Callback<> onFail,
                          bool isCenterPivot, DefaultImage fallback) {
    std::optional<SpriteTicket> ticket;
    if (image) {
        ticket.emplace(*image);
        image->SetEnabled(false);
    }
    const auto receive = [=](TexturePtr texture) {
        if (!texture) {
            onFail();
            if (ticket && ticket->IsLatest()) ShowDefault(image, fallback);
            return;
        }
        const SpritePtr sprite = Sprite::FromTexture(std::move(texture), Vec2(isCenterPivot ? 0.5f : 0));
        if (ticket) ticket->Show(sprite);
        onSucceed(sprite);
    };
    if (url.empty())
        receive(nullptr);
    else
        downloads->Start(url, receive);
}

}  // namespace keepsake
