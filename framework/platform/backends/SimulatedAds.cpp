/*
 * Plays the part of an ad SDK: shows and closes are put on a short timer, which then reports
 * through the platform component after the caller's own call has returned. Prepare reads the
 * switches and gets the panels first. A video is rewarded when the close button of its panel is
 * clicked, or directly if it has no panel or no button, while a banner is rewarded as it is shown.
 * Close either cancels a banner show that still waits or reports the ad as closed and hides its
 * panel.
 */
#include "framework/platform/backends/SimulatedAds.h"

#include "engine/scene/Layouts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "runtime/resources/ResourceComponent.h"
#include "runtime/ui/UIComponent.h"

namespace keepsake {

namespace {

using Entry = CorvaneGameEntryBase;
using enum AdsType;

constexpr float DelaySeconds = 0.01f;
constexpr char PanelAsset[] = "Assets/CommonCorvaneFramework/CorvaneResources/EditADUI/{0}.xml";

bool IsBanner(AdsType type) {
    return type == AT_Banner_Top || type == AT_Banner_Bottom || type == AT_NativeBanner;
}

bool IsVideo(AdsType type) {
    return type == AT_Interstitial || type == AT_RewardVideo || type == AT_Reward_IntVideo;
}

CorvaneTimer::Handle Soon(Callback<> call) {
    return CorvaneTimer::Register(DelaySeconds, std::move(call), {}, /*isLooped=*/false, /*useRealTime=*/true);
}

// Takes the ad by value, so only this copy turns from CALL_AD_SHOW to CALL_SUCCESS; type and
// placement go back unchanged.
void Reward(CorvaneAdData ad) {
    ad.mStatus = CallBackStatus::CALL_SUCCESS;
    Entry::Platform->OnVideoAdReward(CorvaneModelBase::Serialization2(ad));
}

template <class T>
T* PartOf(const Node& panel, std::string_view path) {
    const Node* child = panel.FindChild(path);
    // A missing child and a child without the component both give null, so callers need a single
    // test.
    return child ? child->Find<T>() : nullptr;
}

void ShowPanel(Node& panel, AdsType type) {
    panel.SetActive(true);
    if (auto* label = PartOf<Label>(panel, "Node/Text")) label->SetText(EnumName(type));
}

}  // namespace

void SimulatedAds::Prepare() {
    namespace Keys = CorvaneConstant::Config;
    _canShowVideoView = Entry::CorvaneConfig->AdConfigBool(Keys::CanShowVideoView);
    _canShowBannerView = Entry::CorvaneConfig->AdConfigBool(Keys::CanShowBannerView);
    if (_canShowBannerView) {
        PreparePanel(_bottomBannerNode, Keys::BottomBannerNode, "BottomBannerNode");
        PreparePanel(_topBannerNode, Keys::TopBannerNode, "TopBannerNode");
    }
    if (_canShowVideoView) PreparePanel(_videoNode, Keys::AdVideoViewNode, "VideoNode");
    // Banners become ready by this timer alone, whether or not their panels have finished loading.
    Soon({this, [this] { _bannersAreReady = true; }});
}

// A panel from the configuration wins. Otherwise "VideoNode", say, is loaded from
// "EditADUI/VideoNode.xml", and the slot stays empty until that load succeeds.
void SimulatedAds::PreparePanel(Ref<Node>& panel, std::string_view configKey, std::string_view templateName) {
    panel = Entry::CorvaneConfig->AdConfigObject(configKey);
    if (panel) return;
    const std::string asset = Format(PanelAsset, templateName);
    // Holds the slot by reference because the load may finish after this method has returned, so
    // the argument must be a member and not a local.
    const auto place = [&panel](const AssetPtr<LayoutAsset>& layout) {
        panel = Layouts::Instantiate(layout->name, Entry::UI->GetNode());
        panel->FillParent();
        panel->SetActive(false);
    };
    const auto complain = [asset](const LoadFailure& failure) {
        Log::Error(Format("Can not load atlas '{0}' from '{1}' with error message '{2}'.", asset, asset,
                          failure.errorMessage));
    };
    Entry::Resource->LoadAsset<LayoutAsset>(asset, {this, place}, {this, complain});
}

bool SimulatedAds::IsReady(AdsType type) const {
    if (IsBanner(type)) return _bannersAreReady;
    // A video waits for its panel only where video panels are wanted. Types that are neither
    // banner nor video are ready at once.
    return !IsVideo(type) || !_canShowVideoView || _videoNode;
}

void SimulatedAds::Show(AdsType type, std::string_view placeId) {
    const CorvaneAdData ad(type, CallBackStatus::CALL_AD_SHOW, placeId);
    const auto timer = Soon({this, [this, ad] { ShowAdByUI(ad); }});
    // Only banners shown too early are remembered, for Close to cancel. The exchange also cancels
    // the show stored before, so of two that wait for the same type only the later goes ahead.
    if (IsBanner(type) && !_bannersAreReady) CorvaneTimer::Cancel(std::exchange(_delayedShows[type], timer));
}

void SimulatedAds::ShowAdByUI(const CorvaneAdData& ad) {
    Entry::Platform->AdStatusListen(CorvaneModelBase::Serialization2(ad));
    if (IsVideo(ad.mType)) ShowVideo(ad);
    if (IsBanner(ad.mType)) ShowBanner(ad);
}

void SimulatedAds::ShowVideo(const CorvaneAdData& ad) {
    if (!_videoNode) return Reward(ad);
    ShowPanel(*_videoNode, ad.mType);
    // Copies the ad, since the click comes after the reference has ended.
    const auto finish = [this, ad] {
        _videoNode->SetActive(false);
        Reward(ad);
    };
    if (auto* close = PartOf<Button>(*_videoNode, "Node/CloseButton")) {
        close->Clicked.RemoveAll(this);  // Or an earlier video would be answered again.
        close->Clicked.Add(this, finish);
    } else {
        CorvaneDebug::LogDR("The editor close button is not found. It is not displayed by default.");
        finish();
    }
}

void SimulatedAds::ShowBanner(const CorvaneAdData& ad) {
    // The reward does not depend on the panel, so it is also given when banner panels are switched
    // off or still loading.
    Reward(ad);
    if (const auto panel = BannerPanel(ad.mType)) ShowPanel(*panel, ad.mType);
}

void SimulatedAds::Close(AdsType type) {
    const CorvaneTimer::Handle show = std::exchange(_delayedShows[type], nullptr);
    // A show that still waits is cancelled with no close report, as it was never reported as
    // shown. With none stored, or one that has already run, the close is reported after the usual
    // delay.
    if (!show || show->IsCompleted()) Soon({this, [this, type] { CloseAdAdByEdit(type); }});
    CorvaneTimer::Cancel(show);
}

void SimulatedAds::CloseAdAdByEdit(AdsType type) {
    Entry::Platform->AdStatusListen(CorvaneModelBase::Serialization2(CorvaneAdData(type, CallBackStatus::CALL_CLOSE)));
    if (const auto panel = BannerPanel(type)) panel->SetActive(false);
}

Ref<Node> SimulatedAds::BannerPanel(AdsType type) const {
    if (!IsBanner(type)) return nullptr;
    // AT_NativeBanner shares the bottom panel with AT_Banner_Bottom, so closing either hides it
    // for both.
    return type == AT_Banner_Top ? _topBannerNode : _bottomBannerNode;
}

}  // namespace keepsake
