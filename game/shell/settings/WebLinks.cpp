/*
 * Opens the web pages whose addresses the layout supplies. The static functions fetch the
 * registered component themselves, so it must exist and be bound before the first call.
 */
#include "game/shell/settings/WebLinks.h"

#include "engine/device/Device.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/shell/GameEntry.h"
#include "game/shell/home/HomeKeys.h"
#include "runtime/core/Components.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(WebLinks);

void WebLinks::Bind(Binder& layout) {
    layout.Value("storePage", _storePage);
    layout.Value("site", _site);
}

void WebLinks::OpenStorePageToRate() {
    Device::OpenUrl(Components::Get<WebLinks>()._storePage);
    // Set once the page has been requested, whether or not the player leaves a rating.
    GameEntry::Setting->SetBool(Constant::Setting::IsFeedBackGO, true);
}

void WebLinks::OpenPrivacyPolicy() {
    // The path brings its own slash, so the site is written without one.
    Device::OpenUrl(Components::Get<WebLinks>()._site + "/privacy-policy.html");
}

void WebLinks::OpenTermsOfService() {
    Device::OpenUrl(Components::Get<WebLinks>()._site + "/terms-of-service.html");
}

}  // namespace keepsake
