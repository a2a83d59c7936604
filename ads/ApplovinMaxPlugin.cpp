/*
 * Bridges the game and the mediation SDK for banners, interstitials and rewarded videos. Requests
 * go out through the Show, Hide and Load methods; results return through OnServiceEvent, which
 * sorts them by format. Ad unit ids and the one-time flags live in the engine-wide MediationState,
 * while the course of a rewarded video lives in the plugin's videoOpen_. Interstitials and videos
 * are loaded ahead, again after each one closes, and after a delay when a load fails.
 */
#include "ads/ApplovinMaxPlugin.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "ads/KeptSingleton.h"
#include "ads/RewardedVideoController.h"
#include "app/App.h"
#include "app/CompanyDevices.h"
#include "app/config/ApplicationConfig.h"
#include "app/player/Player.h"
#include "app/scenes/SceneChecker.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace zentorra {
namespace {

using Callback = platform::MediationSdk::Callback;

// Kept for the process, as the service is initialised and the banner created only once.
struct MediationState {
    // The three ids are filled once by InitializeSDK, from the chosen Android configuration, and
    // are used in each later SDK call.
    std::string bannerAdUnitId;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    bool initialized = false;
    bool bannersFetched = false;
};

MediationState& Mediation() {
    return engine::EngineState<MediationState>();
}

platform::MediationSdk& Sdk() {
    return platform::MediationSdk::Current();
}

// Compares for equality, so each event is sent as the count passes its number: 5 sends `fifth`, 6
// sends nothing, 10 sends `tenth`. This relies on the count rising by one at a time.
void TrackCount(std::int32_t count, const char* fifth, const char* tenth) {
    if (count == 5) TrackerManager::Instance().track(fifth);
    if (count == 10) TrackerManager::Instance().track(tenth);
}

}  // namespace

ApplovinMaxPlugin& ApplovinMaxPlugin::MakeStandard() {
    return MakeKeptSingleton<ApplovinMaxPlugin>("ApplovinMaxPlugin");
}

void ApplovinMaxPlugin::InitMonoSingleton() {
    // Listening starts before initialisation so that the Initialized event, which triggers the
    // first loads, cannot be missed.
    Sdk().Listen(Self(), [this](const Event& event) { OnServiceEvent(event); });
    InitializeSDK();
}

void ApplovinMaxPlugin::InitializeSDK() {
    MediationState& state = Mediation();
    // The flag is shared engine-wide, so a plugin made again later does not initialise the service
    // twice.
    if (state.initialized) return;
    const ApplicationConfig* config = App::Config();
    if (config != nullptr && config->ChooseConfig()) {
        const AndroidConfig& android = *config->ChooseConfig();
        state.bannerAdUnitId = android.bannerAdUnitId;
        state.interstitialAdUnitId = android.interstitialAdUnitId;
        state.rewardedAdUnitId = android.rewardedVideAdUnitId;
    }
    Sdk().InitializeSdk(config != nullptr ? config->APPLOVIN_SDK_KEY : std::string());
    state.initialized = true;
}

void ApplovinMaxPlugin::OnServiceEvent(const Event& event) {
    // Handled before the switch because it concerns the service as a whole and not one format.
    if (event.callback == Callback::Initialized) {
        OnInitialized();
        return;
    }
    switch (event.format) {
        case Format::Interstitial:
            OnInterstitialEvent(event);
            return;
        case Format::Banner:
            OnBannerEvent(event);
            return;
        case Format::Rewarded:
            OnRewardedEvent(event);
            return;
    }
}

void ApplovinMaxPlugin::OnInitialized() {
    Sdk().SetHasUserConsent(true);
    // Fetched in advance: showing needs an ad that is already loaded, and a request made at show
    // time comes too late for that moment.
    LoadInterstitial();
    LoadRewardedVideo();
}

// Reports the banner as showing before the SDK is asked. If the load then fails, OnBannerEvent
// takes the report back with false.
bool ApplovinMaxPlugin::ShowBanner() {
    if (BannerAdsStateChanged) BannerAdsStateChanged(true);
    MediationState& state = Mediation();
    if (!state.bannersFetched) {
        engine::log::Info("ApplovinMaxPlugin CreateBanner");
        Sdk().CreateBanner(state.bannerAdUnitId, "TopCenter");
        state.bannersFetched = true;
    }
    Sdk().ShowBanner(state.bannerAdUnitId);
    return true;
}

void ApplovinMaxPlugin::HideBanner(bool destroy) {
    if (destroy) {
        Sdk().DestroyBanner(Mediation().bannerAdUnitId);
    } else {
        Sdk().HideBanner(Mediation().bannerAdUnitId);
    }
}

// True means the SDK was asked to show one. False covers both a closed gate and an ad that was not
// ready; in the second case a load is started so that a later attempt can succeed.
bool ApplovinMaxPlugin::ShowInterstitial(InterstitialContext context, MaxInterstitialTag /*tag*/) {
    const AdsManager* manager = AdsManager::Instance();
    if (manager == nullptr || !manager->InterstitialEnabled(context) ||
        !manager->PlayerShouldSeeInterstitial()) {
        return false;
    }
    if (Sdk().IsReady(Format::Interstitial, Mediation().interstitialAdUnitId)) {
        Sdk().Show(Format::Interstitial, Mediation().interstitialAdUnitId);
        return true;
    }
    LoadInterstitial();
    return false;
}

// Asks only whether an ad is loaded, not whether settings or player allow it; a negative answer
// also starts a load.
bool ApplovinMaxPlugin::CheckInterstitialAvailable() {
    if (Sdk().IsReady(Format::Interstitial, Mediation().interstitialAdUnitId)) return true;
    LoadInterstitial();
    return false;
}

void ApplovinMaxPlugin::LoadInterstitial() {
    Sdk().Load(Format::Interstitial, Mediation().interstitialAdUnitId);
}

void ApplovinMaxPlugin::LoadRewardedVideo() {
    Sdk().Load(Format::Rewarded, Mediation().rewardedAdUnitId);
}

bool ApplovinMaxPlugin::ShowVideo(HeyZapAdTag tag) {
    currentVideoAdTag = tag;
    if (Sdk().IsReady(Format::Rewarded, Mediation().rewardedAdUnitId)) {
        // A timer left from the previous video would otherwise fire during this one and end it as
        // unrewarded.
        CancelInvoke("CloseUnrewardedVideo");
        // Set before Show, so that an event arriving at once already finds the video open.
        videoOpen_ = true;
        Sdk().Show(Format::Rewarded, Mediation().rewardedAdUnitId);
        return true;
    }
    LoadRewardedVideo();
    currentVideoAdTag = HeyZapAdTag::unknown;
    return false;
}

bool ApplovinMaxPlugin::IsVideoAvailable() {
    if (Sdk().IsReady(Format::Rewarded, Mediation().rewardedAdUnitId)) return true;
    LoadRewardedVideo();
    return false;
}

// There is a single slot: a new callback replaces the former one, and EndVideo calls whichever is
// set when the video ends.
void ApplovinMaxPlugin::SetIncentivizedVideoCallback(std::function<void(bool)> callback) {
    IncentivizedVideoCallback = std::move(callback);
}

void ApplovinMaxPlugin::ShowAdMediationSuite() {
    CompanyDevices* devices = CompanyDevices::Instance();
    if (devices != nullptr && devices->CompanyDevice()) Sdk().ShowMediationDebugger();
}

void ApplovinMaxPlugin::OnInterstitialEvent(const Event& event) {
    switch (event.callback) {
        case Callback::LoadFailed:
            // The retry is delayed so that a lasting failure, such as no network, does not turn
            // into an endless run of immediate requests.
            Invoke("LoadInterstitial", &ApplovinMaxPlugin::LoadInterstitial, kReloadDelaySeconds);
            return;
        case Callback::DisplayFailed:
        case Callback::Hidden:
            LoadInterstitial();
            return;
        case Callback::Clicked:
            ClickStatistics("INTERSTIAL", "Entry_Point",
                            InterstitialTagName(SceneChecker::getCurrentSceneType() ==
                                                        SceneChecker::SceneType::gameplay
                                                    ? MaxInterstitialTag::interstitial_gamescene
                                                    : MaxInterstitialTag::interstitial_lobby));
            return;
        default:
            return;
    }
}

void ApplovinMaxPlugin::OnBannerEvent(const Event& event) {
    if (event.callback == Callback::LoadFailed) {
        // Hiding on the bridge does not inform anyone, so the state change is reported separately
        // below.
        HideBanner(false);
        if (BannerAdsStateChanged) BannerAdsStateChanged(false);
    } else if (event.callback == Callback::Clicked) {
        ClickStatistics("BANNER", "Entry Point", "banner_gamescene");
    }
}

void ApplovinMaxPlugin::OnRewardedEvent(const Event& event) {
    switch (event.callback) {
        case Callback::LoadFailed:
            Invoke("LoadRewardedVideo", &ApplovinMaxPlugin::LoadRewardedVideo, kReloadDelaySeconds);
            return;
        case Callback::DisplayFailed:
            // The video never appeared, so no reward can follow and it ends at once, without the
            // grace period.
            EndVideo(false);
            LoadRewardedVideo();
            return;
        case Callback::Hidden:
            // Some networks report the reward after the close: wait a moment for it.
            if (videoOpen_) {
                Invoke("CloseUnrewardedVideo", &ApplovinMaxPlugin::CloseUnrewardedVideo,
                       kRewardGraceSeconds);
            }
            LoadRewardedVideo();
            return;
        case Callback::Clicked:
            ClickStatistics("REWARDED", "Entry_Point",
                            EntryPointName(RewardedVideoController::curPoint()));
            return;
        case Callback::RewardReceived:
            OnRewardReceived();
            return;
        default:
            return;
    }
}

void ApplovinMaxPlugin::OnRewardReceived() {
    // Allows one reward per video. A second report, or one arriving after the grace period, finds
    // the video closed and grants nothing.
    if (!videoOpen_) {
        engine::log::Warning("Rewarded video: a reward with no video open, ignored");
        return;
    }
    // Tracked even without a player; only the count of watched videos and its milestones need one.
    TrackerManager::Instance().track(Events::REWARDED_VIDEO);
    if (Player* player = App::Player()) {
        PlayerProperties& properties = player->Properties();
        properties.incentivisedVideosWatched(properties.incentivisedVideosWatched() + 1);
        TrackCount(properties.incentivisedVideosWatched(), Events::REWARDED_VIDEO_5,
                   Events::REWARDED_VIDEO_10);
    }
    EndVideo(true);
}

void ApplovinMaxPlugin::CloseUnrewardedVideo() {
    EndVideo(false);
}

// Every way a video can end passes through here, and the first one wins: the reward, the display
// failure or the timer. The callback therefore runs at most once per video.
void ApplovinMaxPlugin::EndVideo(bool completed) {
    if (!videoOpen_) return;
    // The state is cleared before the callback runs, so the callback may start another video
    // without its open flag and tag being wiped afterwards.
    videoOpen_ = false;
    CancelInvoke("CloseUnrewardedVideo");
    currentVideoAdTag = HeyZapAdTag::unknown;
    if (IncentivizedVideoCallback) IncentivizedVideoCallback(completed);
}

// Counts the click on the player and then sends the event; without a player nothing is counted or
// sent.
void ApplovinMaxPlugin::ClickStatistics(const char* type, const char* entryPointKey,
                                        std::string_view entryPoint) {
    Player* player = App::Player();
    if (player == nullptr) return;
    player->NumAdClicks(player->NumAdClicks() + 1);
    const std::int32_t clicks = player->NumAdClicks();
    TrackCount(clicks, Events::AD_CLICKED_5, Events::AD_CLICKED_10);
    engine::JsonObject data;
    // The count already includes this click, so the first click is 1 and not 0.
    data.Set("1stTimeClicker", clicks == 1);
    data.Set("TYPE", type);
    data.Set(entryPointKey, std::string(entryPoint));
    TrackerManager::Instance().track(Events::AD_CLICKED, std::move(data));
}

}  // namespace zentorra
