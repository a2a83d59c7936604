/*
 * Shows the install bonus as a collect panel, a small label and a row for a single partner game.
 * The panel and the label subscribe to refreshRatio and draw the manager's totals; the panel asks
 * for a recount when enabled, while the label shows what is already there. A successful collect
 * leads through CloseObject, which plays the closing tweens, to ShutOff, which deactivates the
 * panel; OnDisable then resets it for the next showing.
 */
#include "lobby/crosspromo/MoreGamesBonusViews.h"

#include <fmt/format.h>

#include "ads/VideoWindows.h"
#include "app/player/AdsWrapper.h"
#include "appui/screens/LocalizedText.h"
#include "appui/update/StoreLink.h"
#include "engine/decimal/Decimal.h"
#include "lobby/crosspromo/MoreGamesBonusManager.h"
#include "progression/features/FeatureLocker.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

// Above the lobby's own windows, as the login bonus opens.
constexpr std::int32_t kWatchVideosPriority = 128;

// Groups thousands: 1250 becomes "1,250".
std::string Whole(std::int64_t amount) {
    return engine::Decimal(amount).Format("#,##0");
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A button's object is its sprite; the object to hide is its holder.
void ShowButton(const engine::Ref<engine::ui::UIButton>& button, bool shown) {
    if (!button) return;
    engine::GameObject* holder = button->gameObject().Parent();
    (holder != nullptr ? *holder : button->gameObject()).SetActive(shown);
}

}  // namespace

// --- UIMoreGamesBonus ---

void UIMoreGamesBonus::OnEnable() {
    // OnEnable runs at every showing and OnDisable does not unsubscribe, so without this flag each
    // showing would add another handler and one click would collect several times over.
    if (!registeredEvent) {
        registeredEvent = true;
        const engine::Ref<UIMoreGamesBonus> self(this);
        if (collectButton)
            collectButton->onClick.Add([self] {
                // The callback can outlive the panel, so the reference is tested before use.
                if (self) self->CollectButtonClick();
            });
        if (increaseButton)
            increaseButton->onClick.Add([self] {
                if (self) self->IncreaseBonusButtonClick();
            });
        refreshId_ = MoreGamesBonusManager::refreshRatio().Add([self] {
            if (self) self->Refresh();
        });
    }
    // Must follow the subscription above: the recount raises refreshRatio, and that is what fills
    // this panel's labels.
    if (MoreGamesBonusManager* manager = MoreGamesBonusManager::Instance()) {
        manager->OpportuneRefresh();
    } else {
        MoreGamesBonusManager::DelayedRefresh();
    }
    // With nothing to collect, the panel switches itself off again as soon as it is enabled.
    if (!MoreGamesBonusManager::CanCollect()) gameObject().SetActive(false);
}

void UIMoreGamesBonus::OnDisable() {
    for (const auto& tween : {tweenScale, tweenAlpha}) {
        if (!tween) continue;
        // Undoes the closing animation; otherwise the next showing would begin in its closed look.
        tween->Reset();
        tween->SetEnabled(false);
    }
    Show(coinAnimaion, false);
}

void UIMoreGamesBonus::OnDestroy() {
    // refreshId_ is only assigned when the panel was enabled at least once.
    if (registeredEvent) MoreGamesBonusManager::refreshRatio().Remove(refreshId_);
}

void UIMoreGamesBonus::Refresh() {
    if (amountLabel) amountLabel->SetText(MoreGamesBonusManager::BonusRatioString());
    if (installedLabel) installedLabel->SetText(MoreGamesBonusManager::GamesInstalledRatio());
    ShowButton(increaseButton, !MoreGamesBonusManager::AllInstalled());
}

void UIMoreGamesBonus::CollectButtonClick() {
    const auto paid = MoreGamesBonusManager::CollectNow();
    // A second click during the coin animation ends here, because the first one has just stamped
    // the time; the pending close is left alone.
    if (!paid) return;
    CancelInvoke();
    if (*paid > 0) Show(coinAnimaion, true);
    // Leaves 2.5 seconds for the coins, or closes almost at once when the bonus was 0.
    Invoke("CloseObject", &UIMoreGamesBonus::CloseObject, *paid > 0 ? 2.5 : 0.1);
}

void UIMoreGamesBonus::IncreaseBonusButtonClick() {
    MoreGamesBonusManager::GoIncreaseBonus(true);
    CloseObject();
}

void UIMoreGamesBonus::CloseObject() {
    // Drops a close still pending from a collect, so pressing the increase button meanwhile does
    // not play the closing twice.
    CancelInvoke();
    float closing = 0;
    for (const auto& tween : {tweenScale, tweenAlpha}) {
        if (tween) tween->PlayForward();
    }
    // The wait follows the scale tween alone: a duration of 0.3 and a delay of 0.1 give 0.4
    // seconds. Without that tween it is 0.
    if (tweenScale) closing = tweenScale->duration + tweenScale->delay;
    Invoke("ShutOff", &UIMoreGamesBonus::ShutOff, closing);
}

void UIMoreGamesBonus::ShutOff() {
    gameObject().SetActive(false);
}

void UIMoreGamesBonus::TryShowWatchVideos() {
    // Purchasers are not offered videos, nor are players who have yet to unlock the feature.
    if (AdsWrapper::IsPurchaser() || !FeatureLocker::IsFeatureUnlocked("WATCH VIDEOS", 3)) return;
    ConnectionlessPopupManager::EnableWindow<WatchVideosPopupStandalone>(kWatchVideosPriority);
}

// --- UIMoreGamesBonusMiniLabel ---

void UIMoreGamesBonusMiniLabel::Awake() {
    // Subscribed once in Awake and kept until OnDestroy, so recounts also reach the label while it
    // is inactive.
    const engine::Ref<UIMoreGamesBonusMiniLabel> self(this);
    refreshId_ = MoreGamesBonusManager::refreshRatio().Add([self] {
        if (self) self->Refresh();
    });
}

void UIMoreGamesBonusMiniLabel::OnEnable() {
    // Draws the stored totals without a recount, so the text is filled before the next
    // refreshRatio.
    Refresh();
}

void UIMoreGamesBonusMiniLabel::OnDestroy() {
    MoreGamesBonusManager::refreshRatio().Remove(refreshId_);
}

void UIMoreGamesBonusMiniLabel::Refresh() {
    if (bonusLabel)
        bonusLabel->SetText(fmt::format("${}", Whole(MoreGamesBonusManager::GetTotalBonus())));
    if (installedLabel) {
        installedLabel->SetText(fmt::format("{} {} {}", LocalizedText("for_upper", "FOR"),
                                            MoreGamesBonusManager::GamesInstalledRatio(),
                                            LocalizedText("games_upper", "GAMES")));
    }
    if (infoLabel) {
        infoLabel->SetText(
            fmt::format("+ ${} {}", Whole(MoreGamesBonusManager::amountPerInstall),
                        LocalizedText("each_game_installed_upper", "EACH GAME INSTALLED")));
        // The hint disappears once no partner is left to install; with an empty list it stays
        // visible.
        infoLabel->gameObject().SetActive(!MoreGamesBonusManager::AllInstalled());
    }
}

// --- UIGameTitle ---

void UIGameTitle::SetParams(std::int32_t index, const std::string& name, std::int32_t reward,
                            bool installed, const std::string& url) {
    gameIndex = index;
    if (gameName) gameName->SetText(name);
    if (amount) amount->SetText(fmt::format("+{}", Whole(reward)));
    isInstalled = installed;
    marketURL = url;
    // Comes after isInstalled is stored, since Refresh chooses from it what to show.
    Refresh();
}

void UIGameTitle::Refresh() {
    if (installButton) installButton->SetActive(!isInstalled);
    if (amount) {
        // Hides the label's parent, so whatever else sits under it goes too. The install button
        // and the reward are never shown together.
        if (engine::GameObject* parent = amount->gameObject().Parent())
            parent->SetActive(isInstalled);
    }
}

void UIGameTitle::InstallGame() {
    OpenUrl(marketURL);
}

}  // namespace zentorra
