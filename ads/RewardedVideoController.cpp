/*
 * Runs a rewarded video from offer to payout: OpenWatchVideoPopup schedules the offer, TryToPlayAd
 * starts the video through the advert bridge, AdPlayed takes the bridge's answer, and hiding the
 * popup ends the loop through FinishVideoLoop. currentRewardType and currentlyWatchingAd carry the
 * state between these steps. Coin and power-up counts are kept in one preferences record and start
 * again when the date changes. Closing the store without a purchase can open the offer too.
 */
#include "ads/RewardedVideoController.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "ads/ApplovinMaxPlugin.h"
#include "ads/KeptSingleton.h"
#include "app/App.h"
#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "app/player/JsonFields.h"
#include "app/player/Player.h"
#include "app/scenes/SceneChecker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Screen.h"
#include "store/OutOfCreditsFlow.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

// Held by the engine and not by the controller, so the static curPoint() can answer without an
// instance.
struct ControllerStatics {
    VideoAdEntryPoint curPoint = VideoAdEntryPoint::NotSet;
};

ControllerStatics& Statics() {
    return engine::EngineState<ControllerStatics>();
}

const AdsManager* Settings() {
    return AdsManager::Instance();
}

bool VideosAllowed() {
    const AdsManager* manager = Settings();
    return manager != nullptr && manager->VideoEnabled();
}

// Any window of the popup manager on screen.
bool AnyPopupShowing() {
    const ConnectionlessPopupManager* manager = ConnectionlessPopupManager::Resolve();
    if (manager == nullptr) return false;
    for (const engine::GameObject* child : manager->gameObject().Children()) {
        if (child->ActiveSelf()) return true;
    }
    return false;
}

void Post(NotificationName name) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(nullptr, name);
    }
}

}  // namespace

RewardedVideoController& RewardedVideoController::MakeStandard() {
    return MakeKeptSingleton<RewardedVideoController>("RewardedVideoController");
}

// Counts are loaded before the callback is set, so an answer from the bridge finds them ready. The
// callback tests its reference because the bridge may still hold it after the controller is gone.
void RewardedVideoController::InitMonoSingleton() {
    LoadCounts();
    ObserveNotification(*this, notification::OnStoreOpened,
                        &RewardedVideoController::OnStoreOpened);
    ObserveNotification(*this, notification::OnStoreClose, &RewardedVideoController::OnStoreClose);
    if (ApplovinMaxPlugin* bridge = ApplovinMaxPlugin::Instance()) {
        const engine::Ref<RewardedVideoController> self(this);
        bridge->SetIncentivizedVideoCallback([self](bool completed) {
            if (self) self->AdPlayed(completed);
        });
    }
}

void RewardedVideoController::OnDestroy() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->RemoveObserver(Self(), notification::OnStoreOpened);
        center->RemoveObserver(Self(), notification::OnStoreClose);
    }
}

VideoAdEntryPoint RewardedVideoController::curPoint() {
    return Statics().curPoint;
}

// Zero counts dated today are the starting point and stay when the record is missing or is not an
// object. A record dated yesterday with 4 coin videos also leaves zeros, but keeps yesterday's
// date, so the next StartNewDayIfDue resets and saves.
void RewardedVideoController::LoadCounts() {
    coinVideosWatchedToday = 0;
    powerUpVideosWatchedToday = 0;
    cardVideosWatchedToday = 0;
    lastCheckedVideoCap = DateTimeCheat::UtcNow();
    const auto stored = engine::Json::Parse(engine::Prefs::Current().GetString(kCapKey, ""));
    if (stored && stored->IsObject()) {
        // An unreadable day counts as never: the counts start again.
        const engine::Json* date = stored->Find("date");
        lastCheckedVideoCap = date != nullptr
                                  ? fields::Time(*date).value_or(engine::DateTime::MinValue)
                                  : engine::DateTime::MinValue;
        if (lastCheckedVideoCap.Date() == DateTimeCheat::UtcNow().Date()) {
            const auto count = [&stored](const char* key) {
                const engine::Json* value = stored->Find(key);
                // A missing, unreadable or negative count reads as 0, so a damaged value such as
                // -5 cannot grant five extra videos.
                return value != nullptr ? std::max(fields::Int32(*value).value_or(0), 0) : 0;
            };
            coinVideosWatchedToday = count("coinWatched");
            powerUpVideosWatchedToday = count("puWatched");
        }
    }
    rewVidCapInitd = true;
}

// Stamps the current date, so StartNewDayIfDue has to run first; otherwise yesterday's counts
// would be stored as today's. Nothing is flushed here: the callers do that, which lets AdPlayed
// write the counts together with the credits. The keys must match those in LoadCounts.
void RewardedVideoController::SaveCounts() const {
    engine::JsonObject record;
    record.Set("date", DateTimeCheat::UtcNow().ToString());
    record.Set("coinWatched", coinVideosWatchedToday);
    record.Set("puWatched", powerUpVideosWatchedToday);
    engine::Prefs::Current().SetString(kCapKey, engine::Json(std::move(record)).Write());
}

void RewardedVideoController::StartNewDayIfDue() {
    const engine::DateTime now = DateTimeCheat::UtcNow();
    // Compares calendar dates, not elapsed time: 23:59 and 00:01 are different days. Any
    // difference counts, so a clock moved back also starts the counts again.
    if (lastCheckedVideoCap.Date() == now.Date()) return;
    coinVideosWatchedToday = 0;
    powerUpVideosWatchedToday = 0;
    cardVideosWatchedToday = 0;
    freeCardsGainedToday = 0;
    lastCheckedVideoCap = now;
    SaveCounts();
    engine::Prefs::Current().Flush();
}

// Returns a pointer into this object, so one lookup serves both reading and changing a count; null
// for a value outside the enum.
std::int32_t* RewardedVideoController::CountOf(RewardedVideoRewardType type) {
    switch (type) {
        case RewardedVideoRewardType::coins:
            return &coinVideosWatchedToday;
        case RewardedVideoRewardType::powerUps:
            return &powerUpVideosWatchedToday;
        case RewardedVideoRewardType::freeCard:
            return &cardVideosWatchedToday;
    }
    return nullptr;
}

std::int32_t RewardedVideoController::WatchedToday(RewardedVideoRewardType type) {
    // The day is settled before reading, or a cap reached yesterday would still block today.
    StartNewDayIfDue();
    const std::int32_t* count = CountOf(type);
    return count != nullptr ? *count : 0;
}

bool RewardedVideoController::CapReached(RewardedVideoRewardType type) {
    const AdsManager* manager = Settings();
    if (manager == nullptr) return false;
    std::int32_t cap = 0;
    switch (type) {
        case RewardedVideoRewardType::coins:
            cap = manager->freeCoinAdCap();
            break;
        case RewardedVideoRewardType::powerUps:
            cap = manager->powerupAdCap();
            break;
        case RewardedVideoRewardType::freeCard:
            cap = manager->freeCardAdCap();
            break;
    }
    // A cap of 0 or less means no limit. With a cap of 5, four watched videos leave room for one
    // more and five do not.
    return cap > 0 && WatchedToday(type) >= cap;
}

// Says whether a video could play now and leaves the daily caps out; TryToPlayAd checks those
// itself.
bool RewardedVideoController::VideoReady() const {
    ApplovinMaxPlugin* bridge = ApplovinMaxPlugin::Instance();
    return VideosAllowed() && bridge != nullptr && bridge->IsVideoAvailable();
}

engine::Decimal RewardedVideoController::getAdRewardValue() const {
    return AdsManager::GetVideoAdRewardValue();
}

void RewardedVideoController::OpenWatchVideoPopup(const RewardedVideoConfig& config) {
    // In the lobby the offer gives way to any window already on screen. The test is limited to the
    // lobby, so elsewhere an open window does not hold it back.
    if (SceneChecker::getCurrentSceneType() == SceneChecker::SceneType::lobby &&
        AnyPopupShowing()) {
        return;
    }
    if (!VideosAllowed()) return;
    // NotSet means "keep the last one", so the recorded entry point survives calls that do not
    // know it.
    if (config.entryPoint != VideoAdEntryPoint::NotSet) Statics().curPoint = config.entryPoint;
    currentRewardType = config.rewardType;
    if (config.rewardType == RewardedVideoRewardType::freeCard) {
        const AdsManager* manager = Settings();
        // One tier per card gained today: with three tiers, a player who has gained two may play
        // for the third, and one who has gained three may not. This path skips the offer panel.
        if (manager != nullptr &&
            freeCardsGainedToday < static_cast<std::int32_t>(manager->cardRewardTiers().size())) {
            TryToPlayAd(Statics().curPoint);
        } else {
            engine::ui::Screen::SetOrientation(engine::ui::ScreenOrientation::LandscapeLeft);
        }
        return;
    }
    if (config.rewardType == RewardedVideoRewardType::powerUps) powerupReward = config.powerUpType;
    // Videos can become disallowed during the delay, which is why OpenOfferIfAllowed tests again
    // before showing anything.
    Invoke("OpenOfferIfAllowed", &RewardedVideoController::OpenOfferIfAllowed, kPanelDelaySeconds);
}

// True means the bridge reported that the video started. Each refusal schedules the "not
// available" panel, so the caller has no message of its own to show.
bool RewardedVideoController::TryToPlayAd(VideoAdEntryPoint entryPoint) {
    if (entryPoint != VideoAdEntryPoint::NotSet) Statics().curPoint = entryPoint;
    ApplovinMaxPlugin* bridge = ApplovinMaxPlugin::Instance();
    if (bridge == nullptr || !VideosAllowed()) {
        engine::log::Info("No Applovin PLugin");
        ShowPanelLater(Panel::NotAvailable);
        return false;
    }
    if (!bridge->IsVideoAvailable() || CapReached(currentRewardType)) {
        ShowPanelLater(Panel::NotAvailable);
        return false;
    }
    if (OnVideoStarted) OnVideoStarted();
    // This flag is what entitles AdPlayed to accept an answer; a refused start leaves it false.
    currentlyWatchingAd = bridge->ShowVideo(HeyZapAdTag::unknown);
    if (!currentlyWatchingAd) ShowPanelLater(Panel::NotAvailable);
    return currentlyWatchingAd;
}

void RewardedVideoController::AdPlayed(bool completed) {
    if (!currentlyWatchingAd) {
        engine::log::Warning("Rewarded video: an answer with no video playing, ignored");
        return;
    }
    // Cleared before anything is paid, so a second answer for the same video stops at the test
    // above and cannot pay twice.
    currentlyWatchingAd = false;
    if (!completed) {
        ShowPanelLater(Panel::NotAvailable);
        return;
    }
    // A video that ends after midnight belongs to the new day: a count of 4 is reset first and
    // then becomes 1, not 5.
    StartNewDayIfDue();
    if (currentRewardType == RewardedVideoRewardType::coins) {
        ++coinVideosWatchedToday;
        if (OnVideoCollected) OnVideoCollected();
        if (Player* player = App::Player())
            player->AddCredits(getAdRewardValue(), "rewarded_video");
    }
    SaveCounts();
    // The credits and the day's count reach the store in one flush.
    if (Player* player = App::Player()) {
        player->SaveState();
    } else {
        engine::Prefs::Current().Flush();
    }
    if (currentRewardType == RewardedVideoRewardType::coins) ShowPanelLater(Panel::Collect);
}

// Back to coins because OnStoreClose makes its offer for that type alone; a leftover power-up type
// would suppress it. The argument is ignored.
void RewardedVideoController::FinishVideoLoop(bool /*fromBMI*/) {
    currentRewardType = RewardedVideoRewardType::coins;
    Post(notification::VideoAdsResolved);
}

void RewardedVideoController::OpenOfferIfAllowed() {
    if (VideosAllowed()) OpenPopup(Panel::Offer);
}

void RewardedVideoController::ShowPanelLater(Panel panel) {
    // The delayed method takes no argument, so the panel travels in this field. It holds a single
    // value: of two requests within the delay, the later one decides what is shown.
    pendingPanel_ = panel;
    Invoke("OpenPendingPanel", &RewardedVideoController::OpenPendingPanel, kPanelDelaySeconds);
}

void RewardedVideoController::OpenPendingPanel() {
    OpenPopup(pendingPanel_);
}

void RewardedVideoController::OpenPopup(Panel panel) {
    WatchVideoPopup* popup = ConnectionlessPopupManager::GetWindow<WatchVideoPopup>();
    // A popup already on screen is reused and merely changes panel; it is enabled through the
    // manager only when missing or inactive.
    if (popup == nullptr || !popup->gameObject().ActiveSelf()) {
        popup = ConnectionlessPopupManager::EnableWindow<WatchVideoPopup>(kPopupPriority);
    }
    if (popup == nullptr) {
        engine::log::Warning("Rewarded video: no popup to show");
        return;
    }
    switch (panel) {
        case Panel::Offer:
            popup->ShowOffer();
            return;
        case Panel::Collect:
            popup->ShowCollect(getAdRewardValue());
            return;
        case Panel::NotAvailable:
            popup->ShowNotAvailable();
            return;
    }
}

void RewardedVideoController::OnStoreOpened() {
    // A repeated opening must not take a fresh purchase count, or something bought since the first
    // opening would go unnoticed at the close.
    if (storeOpen_) return;
    storeOpen_ = true;
    const Player* player = App::Player();
    numPurchases = player != nullptr ? player->NumPurchase() : 0;
}

void RewardedVideoController::OnStoreClose() {
    // Cleared whatever the tests below decide, so a close without a matching opening makes no
    // offer.
    const bool wasOpen = std::exchange(storeOpen_, false);
    const Player* player = App::Player();
    const AdsManager* manager = Settings();
    // Equal purchase counts mean nothing was bought: 3 at opening and 3 at closing may lead to the
    // offer, 3 and 4 do not. The out-of-credits flow must also not be showing, and a video has to
    // be ready.
    if (!wasOpen || currentRewardType != RewardedVideoRewardType::coins || player == nullptr ||
        player->NumPurchase() != numPurchases || manager == nullptr ||
        !manager->PostStoreVideoAdEnabled() || OOCFlow::Showing() || !VideoReady()) {
        return;
    }
    OpenWatchVideoPopup({RewardedVideoRewardType::coins, PowerupRewardType::none,
                         VideoAdEntryPoint::rewarded_popup_credit_ooc});
}

void RewardedVideoController::AddHackedRewardedVideosWatched(RewardedVideoRewardType rType,
                                                             std::int32_t watched) {
    StartNewDayIfDue();
    if (rType == RewardedVideoRewardType::freeCard) return;
    // With free cards turned away above, the two remaining types both have a count. A negative
    // amount lowers it, but not below zero: 2 watched and -5 added gives 0.
    std::int32_t* count = CountOf(rType);
    *count = std::max(*count + watched, 0);
    SaveCounts();
    engine::Prefs::Current().Flush();
}

// Clears the stored progress and today's cards together, so videosForFreeCard() starts again from
// the first tier.
void RewardedVideoController::ResetFreeCard() {
    engine::Prefs::Current().SetInt(kVideosTowardsCardKey, 0);
    engine::Prefs::Current().Flush();
    freeCardsGainedToday = 0;
}

std::int32_t RewardedVideoController::videosForFreeCard() const {
    const AdsManager* manager = Settings();
    if (manager == nullptr) return 6;
    const auto& tiers = manager->cardRewardTiers();
    const auto index = static_cast<std::size_t>(freeCardsGainedToday);
    // The cards gained today select the tier: with tiers of 3 and 5, the first card takes 3
    // videos, the second 5, and further ones the fallback of 6, which also applies without
    // settings.
    return index < tiers.size() ? tiers[index] : 6;
}

void WatchVideoPopup::ShowOnly(engine::GameObject* panel) {
    for (engine::GameObject* each :
         {bonusVideoPrompt.Get(), bonusVideoCollect.Get(), bonusVideoNotAvailable.Get()}) {
        // Compares by identity, so changing panels needs no record of which one was up before.
        if (each != nullptr) each->SetActive(each == panel);
    }
}

void WatchVideoPopup::ShowOffer() {
    ShowOnly(bonusVideoPrompt.Get());
}

void WatchVideoPopup::ShowCollect(const engine::Decimal& reward) {
    // The pattern groups thousands, so 1500 reads "+1,500". The text is set before the panel
    // appears, so an old amount does not flash up.
    if (coinsRewardLabel) coinsRewardLabel->SetText(fmt::format("+{}", reward.Format("#,##0")));
    ShowOnly(bonusVideoCollect.Get());
}

void WatchVideoPopup::ShowNotAvailable() {
    ShowOnly(bonusVideoNotAvailable.Get());
}

void WatchVideoPopup::WatchPressed() {
    if (RewardedVideoController* controller = RewardedVideoController::Instance()) {
        // NotSet keeps the entry point recorded when the offer was opened. The popup stays up, and
        // the result panel later replaces the offer in it.
        controller->TryToPlayAd(VideoAdEntryPoint::NotSet);
    }
}

void WatchVideoPopup::CollectPressed() {
    // The credits were already added and saved in AdPlayed; this tells listeners to refresh, so
    // leaving by the close button costs the player nothing.
    Post(notification::UpdatePlayerStats);
    // While the out-of-credits flow shows, the popup returns to its offer for another video, and
    // the loop is not finished yet.
    if (OOCFlow::Showing()) {
        ShowOffer();
    } else {
        Hide();
    }
}

void WatchVideoPopup::TryAgainPressed() {
    Hide();
}

// The common way out for collecting, "Try later" and the close button. The window is inactive
// before the out-of-credits flow is told, and finishing the loop last resets the reward type and
// announces the end.
void WatchVideoPopup::Hide() {
    gameObject().SetActive(false);
    OOCFlow::OnRewardedVideoClose();
    if (RewardedVideoController* controller = RewardedVideoController::Instance()) {
        controller->FinishVideoLoop(false);
    }
}

namespace {

// The three panels are not hidden here: OpenPopup picks one straight after enabling the window.
// The close button hangs on the root and not on a panel, so it is there whichever panel shows.
void BuildWatchVideoPopup(engine::GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& popup = root.AddComponent<WatchVideoPopup>();
    windows::AddSprite(root, "Frame", {}, {640, 420}, {0.10F, 0.16F, 0.28F, 1});
    // Tested on each press, so a button that outlives the popup component does nothing.
    const engine::Ref<WatchVideoPopup> self(popup);
    const auto act = [self](void (WatchVideoPopup::*method)()) {
        return [self, method] {
            if (self) (self.Get()->*method)();
        };
    };
    auto& prompt = windows::AddChild(root, "bonusVideoPrompt");
    windows::AddLabel(prompt, "Title", {0, 110, 0}, 40, 580)
        .SetText("Watch a video for free credits");
    windows::AddButton(prompt, "watchVideoButton", {0, -100, 0}, {280, 90}, "Watch",
                       act(&WatchVideoPopup::WatchPressed));
    auto& collect = windows::AddChild(root, "bonusVideoCollect");
    windows::AddLabel(collect, "Title", {0, 120, 0}, 40, 580).SetText("Thanks for watching!");
    popup.coinsRewardLabel = windows::AddLabel(collect, "coinsRewardLabel", {0, 20, 0}, 64, 580);
    windows::AddButton(collect, "collectRewardButton", {0, -110, 0}, {280, 90}, "Collect",
                       act(&WatchVideoPopup::CollectPressed));
    auto& unavailable = windows::AddChild(root, "bonusVideoNotAvailable");
    windows::AddLabel(unavailable, "Title", {0, 60, 0}, 40, 580).SetText("No video right now");
    windows::AddButton(unavailable, "tryAgainButton", {0, -100, 0}, {280, 90}, "Try later",
                       act(&WatchVideoPopup::TryAgainPressed));
    // A player who would rather not watch must have a way out of the offer: closing it is
    // declining, as "Try later" is.
    windows::AddButton(root, "CloseButton", {285, 180, 0}, {60, 60}, "X",
                       act(&WatchVideoPopup::Hide));
    // ShowOnly finds the panels through these references; one left unassigned would be skipped and
    // stay visible beside the chosen panel.
    popup.bonusVideoPrompt = &prompt;
    popup.bonusVideoCollect = &collect;
    popup.bonusVideoNotAvailable = &unavailable;
}

}  // namespace

void RegisterWatchVideoPopup() {
    RegisterWindowClass<WatchVideoPopup>(BuildWatchVideoPopup);
}

}  // namespace zentorra
