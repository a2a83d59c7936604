/*
 * Runs the panel as two states, timer and collect, recomputed from the player's last collect time.
 * Nothing refreshes until the data-ready notification arrives; after that Update redraws every few
 * frames. A press in the collect state pays and saves first, then starts a tween that counts the
 * paid amount down to zero, with particles on the way. The player's collect count drives both the
 * pips and the triple payout, so the preview and the payment must use the same cycle length.
 */
#include "progression/bonuses/BonusCollectEffect.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/App.h"
#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "app/core/TextFormat.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "appui/screens/LocalizedText.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "progression/bonuses/BonusNotifications.h"
#include "progression/bonuses/BonusServices.h"
#include "progression/bonuses/GeneralBonusCollectWindow.h"
#include "progression/bonuses/SpecialsManager.h"
#include "progression/goals/DailyGoalsManager.h"
#include "services/LocalNotificationsPlugin.h"

namespace zentorra {
namespace {

constexpr int kPips = 5;

}  // namespace

std::int32_t BonusCollectEffect::BonusRefresh() {
    const std::int32_t interval = Economy::periodicIntervalSeconds();
    // Two reasons together still halve only once: 14400 seconds become 7200, not 3600.
    const bool halved = PeriodicBonus::HalfBonusTime() ||
                        SpecialsManager::IsActive(SpecialsManager::bonus_each_2_hours);
    return halved ? interval / 2 : interval;
}

std::int32_t BonusCollectEffect::CreditsBonus() {
    return PeriodicBonus::BaseCredits();
}

void BonusCollectEffect::Awake() {
    ObserveNotification(*this, notification::OnDataReady, &BonusCollectEffect::OnDataReady);
}

void BonusCollectEffect::OnEnable() {
    // CountDown switches the button off, so a panel hidden during the count gets it back when
    // shown again.
    if (buttonCollider) buttonCollider->SetIsEnabled(true);
}

void BonusCollectEffect::OnDisable() {
    // The tween's callbacks use this panel, so the count must not go on while it is disabled.
    // Stopping the coroutines also cancels a delayed change of the login-bonus window.
    if (count_ != 0) engine::tween::Kill(count_);
    count_ = 0;
    StopAllCoroutines();
}

void BonusCollectEffect::OnDataReady() {
    // Later notifications change nothing; Update keeps the display current from here on.
    if (initialized) return;
    initialized = true;
    lastCollected = PeriodicBonus::LastCollect();
    currentState = TIMER_STATE;
    updateDisplay();
}

void BonusCollectEffect::Update() {
    const engine::Engine* engine = engine::Engine::Current();
    // The frameSkipper test also protects the modulo below from a zero divisor.
    if (!initialized || engine == nullptr || frameSkipper <= 0) return;
    if (engine->Clock().frameCount % frameSkipper == 0) updateDisplay();
}

void BonusCollectEffect::updateDisplay() {
    lastCollected = PeriodicBonus::LastCollect();
    const std::int64_t elapsed = PeriodicBonus::SecondsSinceCollect();
    const Player* player = App::Player();
    // Collects made in the current cycle of five, before the one now on offer: 0 to 4.
    const int n = player != nullptr ? static_cast<int>(player->bonuses_collected % kPips) : 0;
    // Strictly greater: at exactly the interval the panel still shows the timer, with 0 seconds
    // left.
    if (elapsed - BonusRefresh() > 0) {
        currentState = COLLECT_STATE;
        SetButtonLabels(LocalizedText("collect", "Collect"));
        StartCoroutine(ShowLoginBonusAfter(1.0, true));
        // With four collected, the next is the fifth and pays triple, as collectCredits will work
        // out. All five pips light for it in advance.
        rewardAmount = n == kPips - 1 ? CreditsBonus() * 3 : CreditsBonus();
        if (amountLabel) amountLabel->SetText(std::to_string(rewardAmount));
        SetPips(n == kPips - 1 ? kPips : n);
        if (buttonCollider) buttonCollider->SetIsEnabled(true);
        return;
    }
    currentState = TIMER_STATE;
    SetButtonLabels(GoalsCountdownText(std::chrono::seconds{BonusRefresh() - elapsed}));
    if (amountLabel) amountLabel->SetText(LocalizedText("collected", "Collected"));
    SetPips(n);
}

void BonusCollectEffect::collectBonus() {
    if (currentState != COLLECT_STATE) return;
    // Leaving the collect state before paying makes a repeated press do nothing. The updateDisplay
    // call below then sets the state again from the collect time.
    currentState = TIMER_STATE;
    const std::int32_t paid = collectCredits();
    // The count-down shows what was paid; a collect that paid nothing has nothing to count.
    if (paid > 0) {
        rewardAmount = paid;
        CountDown();
    }
    updateDisplay();
}

std::int32_t BonusCollectEffect::collectCredits() {
    Player* player = App::Player();
    if (App::Storage() == nullptr || player == nullptr) {
        engine::log::Error(
            "Investigating issue #481. Attempting to collect credits with null App.DataHandler!");
        return 0;
    }
    // Counted before the amount is chosen: going from 4 to 5 makes the remainder 0, so a base of
    // 100 pays 300. This matches the preview, which tests for 4 before the increment.
    player->bonuses_collected += 1;
    const std::int32_t bonus = CreditsBonus();
    const std::int32_t amount = player->bonuses_collected % kPips == 0 ? bonus * 3 : bonus;
    const char* eventName = amount != bonus ? Events::MEGABONUS_CREDITS : Events::PERIODIC_CREDITS;
    player->AddCredits(amount, "login_bonus");
    // Credits, count and collect time are all changed before SaveState, so one save covers the
    // whole payment. The new time also puts the panel back on the timer.
    player->last_daily_credits = DateTimeCheat::UtcNow();
    lastCollected = player->last_daily_credits;
    player->SaveState();

    if (TrackerManager* tracker = App::Tracker()) {
        const std::string text = std::to_string(amount);
        tracker->track(Events::BONUS_COLLECTED, engine::JsonObject{{"Amount", text}});
        tracker->track(eventName, engine::JsonObject{{"Amount", text}});
        tracker->track(Events::SOGAMO_TOPUP,
                       engine::JsonObject{{"successful", "1"},
                                          {"currencyEarned", text},
                                          {"currencyBalance", player->credits().ToString()},
                                          {"remarks", "Daily Bonus"}});
    }
    // Sent after the payment is saved, so observers find the new balance and collect time.
    PostBonusNotification(notification::UpdatePlayerStats);
    PostBonusNotification(notification::OnBonusCollected);
    // Five seconds past the interval, because the bonus is ready only once the interval is
    // exceeded.
    LocalNotificationsPlugin::PostNotification(
        NotificationType::BONUS_CREDITS, DateTimeCheat::UtcNow().AddSeconds(BonusRefresh() + 5));
    BonusServices::Current().recalcBetAmounts();
    return amount;
}

void BonusCollectEffect::CountDown() {
    if (buttonCollider) buttonCollider->SetIsEnabled(false);
    // Starting from the full amount keeps the first step from emitting a particle when that amount
    // is itself a multiple of emitOnceEvery.
    previousAmount = rewardAmount;
    engine::tween::ValueTween count;
    count.from = static_cast<float>(rewardAmount);
    count.to = 0;
    count.timing.duration = duration;
    count.timing.ease = easeType;
    count.timing.ignoreTimeScale = ignoreTimeScale;
    count.onUpdate = [this](float value) { UpdateAmountLabel(value); };
    count.onComplete = [this] {
        // Forgets the finished tween first, so that OnDisable or a later count does not try to
        // kill it.
        count_ = 0;
        CountDownOnComplete();
    };
    // An earlier count still running would write to the same label.
    if (count_ != 0) engine::tween::Kill(count_);
    count_ = engine::tween::Value(engine::Ref<engine::Object>(this), std::move(count));
}

void BonusCollectEffect::UpdateAmountLabel(float value) {
    const auto shown = static_cast<std::int32_t>(std::lround(value));
    if (amountLabel) amountLabel->SetText(std::to_string(shown));
    // With a step of 10, showing 90 emits one particle and 87 none. Remembering the amount stops
    // 90 from emitting again if several frames round to it; multiples passed over between two
    // frames emit nothing.
    if (shown != previousAmount && emitOnceEvery > 0 && shown % emitOnceEvery == 0) {
        if (particleSystem) particleSystem->Emit(1);
        previousAmount = shown;
    }
    if (shown <= 0 && amountLabel) amountLabel->SetText(LocalizedText("collected", "Collected"));
}

void BonusCollectEffect::CountDownOnComplete() {
    StartCoroutine(ShowLoginBonusAfter(2.5, false));
}

// Lights the first pips of the row and words the label to match: 2 lit gives "3 until Mega Bonus",
// while all 5 announce it as ready.
void BonusCollectEffect::SetPips(int lit) {
    for (std::size_t i = 0; i < pips.size(); ++i) {
        if (pips[i]) pips[i]->SetActive(static_cast<int>(i) < lit);
    }
    if (!megaBonusUntil) return;
    if (lit == kPips) {
        megaBonusUntil->SetText(LocalizedText("ready_Mega_Bonus", "Mega Bonus ready!"));
    } else {
        megaBonusUntil->SetText(
            FormatIndexed(LocalizedText("until_Mega_Bonus", "{0} until Mega Bonus"),
                          {std::to_string(kPips - lit)}));
    }
}

void BonusCollectEffect::ShowLoginBonus(bool shown) {
    if (loginBonusWindow) loginBonusWindow->SetActive(shown);
}

void BonusCollectEffect::SetButtonLabels(const std::string& text) {
    if (topCollectButtonLabel) topCollectButtonLabel->SetText(text);
    if (collectButtonLabel) collectButtonLabel->SetText(text);
}

// Waits without blocking the frame, then shows or hides the window; the refresh uses it to show
// after 1 second, the finished count to hide after 2.5.
engine::Routine BonusCollectEffect::ShowLoginBonusAfter(double seconds, bool shown) {
    co_await engine::WaitForSeconds{seconds};
    ShowLoginBonus(shown);
}

}  // namespace zentorra
