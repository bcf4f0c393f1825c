/*
 * Downloads a picture, makes a sprite of it and shows it on an image if one was given. Success and
 * failure meet in one `receive` function, where a null texture means failure. The image's ticket
 * is taken before the download starts, so that a failure can tell whether its request is still the
 * latest.
 */
#include "framework/platform/net/CorvaneNetService.h"
#include "framework/ui/SpriteTicket.h"
#include "framework/ui/UIUtils.h"

namespace keepsake {

namespace {

/// `receive` hears null when no picture came.
void Download(const std::string& url, const std::function<void(TexturePtr)>& receive) {
    CorvaneNetService& net = CorvaneNetService::Instance();
    const auto decode = [receive](const WebRequestSuccessEventArgs& event) {
        receive(Texture::FromEncoded(event.responseBytes));
    };
    net.CustomRequest(
        {url, {&net, decode}, {&net, [receive](const WebRequestFailureEventArgs&) { receive(nullptr); }}});
}

void ShowDefault(const Ref<Image>& image, const UIUtils::DefaultImage& fallback) {
    // An atlas goes before a single picture; with both names empty, nothing is shown.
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
            // Called even for an overtaken request; only the default picture is held back.
            onFail();
            if (ticket && ticket->IsLatest()) ShowDefault(image, fallback);
            return;
        }
        const SpritePtr sprite = Sprite::FromTexture(std::move(texture), Vec2(isCenterPivot ? 0.5f : 0));
        if (ticket) ticket->Show(sprite);
        onSucceed(sprite);
    };
    // An empty address fails at once, so `onFail` runs before this method returns.
    if (url.empty())
        receive(nullptr);
    else
        Download(url, receive);
}

}  // namespace keepsake
