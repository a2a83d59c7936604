/*
 * Changes the player's credits in the record first and then tells the displays to refresh through
 * one posted notification. A delayed grant adds its amount to two totals, the shared deduction
 * that displays subtract and this object's pendingDisplay_, and a coroutine later takes it out of
 * both. If the object is disabled first, OnDisable releases whatever is still pending. The
 * experience bar runs on its own: a coroutine moves displayExp towards the record's experience
 * frame by frame, and the widgets are mostly drawn from displayExp. The bet calculation is
 * separate and only reads the balance.
 */
#include "app/player/PlayerScore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Economy.h"
#include "app/player/ExperienceDisplay.h"
#include "app/player/Player.h"
#include "app/player/PlayerStatsUIDeductibles.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace zentorra {
namespace {

// Kept in the engine's static storage, so the cached instance belongs to one engine and is not
// carried over to another.
struct Statics {
    engine::Ref<PlayerScore> instance;
};

void TrackCurrentCredits(const Player& player) {
    if (TrackerManager* tracker = App::Tracker()) {
        tracker->superProperty(Events::CURRENT_CREDITS, player.credits().ToString());
    }
}

}  // namespace

PlayerScore* PlayerScore::Instance() {
    engine::Engine* current = engine::Engine::Current();
    if (current == nullptr) return nullptr;
    auto& cached = current->Statics().Get<Statics>().instance;
    // An empty result is not final: while the reference is empty, the next call searches again.
    if (!cached) cached = engine::FindObjectOfType<PlayerScore>();
    return cached.Get();
}

const std::string& PlayerScore::getGoalMachine() {
    static const std::string none;
    return none;
}

void PlayerScore::Awake() {
    // The two collect notifications are observed and have no effect.
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->AddObserver(Self(), notification::OnCollectBonus);
        center->AddObserver(Self(), notification::OnCollectMegaBonus);
    }
    ObserveNotification(*this, notification::FirstCoinHasReachedDestination,
                        &PlayerScore::FirstCoinHasReachedDestination);
}

void PlayerScore::Start() {
    ClearNewBetAvailable();
    if (const Player* player = App::Player()) {
        // Starting 0.01 short makes the loop in UpdateExperienceUI run at least once. With equal
        // values it would be skipped, and the labels would not be drawn at the start.
        displayExp = player->experience() - Decimal::Parse("0.01").value();
    }
    if (ExperienceDisplay::Find() != nullptr) StartCoroutine(UpdateExperienceUI(0));
}

void PlayerScore::OnDisable() {
    // The delay routines stop with this object; what they still held back is shown now.
    if (!pendingDisplay_.IsZero()) Release(pendingDisplay_, true);
}

void PlayerScore::FirstCoinHasReachedDestination() {
    UpdateCreditsDisplays();
}

void PlayerScore::PostUpdatePlayerStats() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), notification::UpdatePlayerStats);
    }
}

void PlayerScore::AddCredits(const Decimal& num, double updateDelay, bool /*tournamentMode*/,
                             bool postNotification) {
    Player* player = App::Player();
    if (player == nullptr) return;
    // The record must change before the display side runs. A hold registered against the old
    // balance could exceed it, for example 500 held against 100, and PlayerStatsUIDeductibles
    // would then reset every hold.
    player->AddCredits(num, "");
    ShowCreditsAdded(num, updateDelay, postNotification);
}

void PlayerScore::ShowCreditsAdded(const Decimal& num, double updateDelay, bool postNotification) {
    const Player* player = App::Player();
    if (player == nullptr) return;
    // With a delay, the post is left to Release; posting here as well would refresh the displays
    // before there is anything new to show.
    if (updateDelay <= 0 && postNotification) PostUpdatePlayerStats();
    TrackCurrentCredits(*player);
    if (updateDelay <= 0) return;
    // A negative amount holds back nothing, because the deduction refuses negative values.
    const Decimal held = num.IsNegative() ? Decimal() : num;
    PlayerStatsUIDeductibles::AddCreditsDeduction(held);
    // Saturates on overflow in the same way as the shared total in AddCreditsDeduction.
    pendingDisplay_ = Decimal::TryAdd(pendingDisplay_, held).value_or(Decimal::MaxValue);
    // The delay routine needs an active object. Otherwise the hold is released at once, or nothing
    // would be left to remove it.
    if (IsActiveAndEnabled()) {
        StartCoroutine(ReleaseAfter(updateDelay, held, postNotification));
    } else {
        Release(held, postNotification);
    }
}

// The amount is taken by value because the routine outlives the call that started it; a reference
// could dangle once the wait begins.
engine::Routine PlayerScore::ReleaseAfter(double seconds, Decimal amount, bool postNotification) {
    co_await engine::WaitForSeconds{seconds};
    Release(amount, postNotification);
}

void PlayerScore::Release(const Decimal& amount, bool postNotification) {
    PlayerStatsUIDeductibles::RemoveCreditsDeduction(amount);
    const Decimal left = pendingDisplay_ - amount;
    // In OnDisable the amount refers to this same field, so it must not be read after this
    // assignment. Clamping keeps the total from going below zero: holds of 100 and 200 give 300,
    // and releasing 100 leaves 200.
    pendingDisplay_ = left.IsNegative() ? Decimal() : left;
    if (postNotification) PostUpdatePlayerStats();
}

void PlayerScore::UpdatePlayerWithCredits(const Decimal& num, bool postNotification) {
    AddCredits(num, 0, false, postNotification);
}

void PlayerScore::RemoveCredits(const Decimal& num) {
    Player* player = App::Player();
    if (player == nullptr) return;
    // Callers pass the cost as a positive number; it is negated here.
    player->AddCredits(-num, "");
    ShowCreditsRemoved(num);
}

void PlayerScore::ShowCreditsRemoved(const Decimal& num) {
    const Player* player = App::Player();
    if (player == nullptr) return;
    UpdateCreditsDisplays();
    // By now the balance has changed and the displays have been told, so a standard exception from
    // tracking is logged and does not reach the caller.
    try {
        if (TrackerManager* tracker = App::Tracker()) {
            tracker->track(Events::CREDITS_VALUE, engine::JsonObject{{"Consumable Used", "Credits"},
                                                                     {"Count", num.ToString()}});
        }
        TrackCurrentCredits(*player);
    } catch (const std::exception& error) {
        engine::log::Error("Error / Exception while tracking in PlayerScore.RemoveCredits(" +
                           num.ToString() + ")");
        engine::log::Error(error.what());
    }
}

void PlayerScore::SetCredits(const Decimal& num) {
    // Holds are left as they are. If the new balance is below them, the next read of the held
    // credits resets them.
    if (Player* player = App::Player()) player->SetCredits(num);
    UpdateCreditsDisplays();
}

void PlayerScore::UpdateCreditsDisplays(bool /*animated*/, double /*updateDelay*/) {
    // The machine screen hears it too and closes its low-credits prompt once the balance allows.
    PostUpdatePlayerStats();
}

// The filled share of the bar as a fraction, taken from the animated value and not from the
// record: 50 shown of 200 needed gives 0.25. It has no upper cap, while a failed division or a
// negative displayExp (-0.01 at the start with no experience) gives 0.
float PlayerScore::ExperiencePercent() const {
    const std::int32_t needed = Economy::xpNeeded();
    if (needed <= 0) return 0;
    const auto share = Decimal::TryDivide(displayExp, Decimal(needed));
    return std::max(share ? share->ToFloat() : 0.0f, 0.0f);
}

void PlayerScore::RefreshExperienceWidgets() const {
    ExperienceDisplay* screen = ExperienceDisplay::Find();
    const Player* player = App::Player();
    if (screen == nullptr || player == nullptr) return;
    const float percent = ExperiencePercent();
    if (screen->expLabel) {
        // Rounds down to two decimals, so 0.12345 shows as 12.34% and 0.99999 as 99.99%, not as a
        // full bar too early.
        const double shown = std::min(std::floor(percent * 10000.0) / 100.0, 100.0);
        screen->expLabel = fmt::format("{:.2f}%", shown);
    }
    if (screen->levelLabel) screen->levelLabel = Decimal(player->level).Format("N0");
    if (screen->expSlider) {
        // Any experience in the record shows at least one percent of the slider, even while
        // displayExp is still near zero.
        screen->expSlider = player->experience() > Decimal() ? std::max(percent, 0.01f) : 0.0f;
    }
}

engine::Routine PlayerScore::UpdateExperienceUI(double delay) {
    co_await engine::WaitForSeconds{delay};
    const Player* player = App::Player();
    if (player == nullptr) co_return;
    // After a level-up the experience drops below what the bar shows: count up from zero.
    if (player->experience() < displayExp) displayExp = Decimal();
    // The speed equals the gap, so a count-up takes about one second whatever its size: a gap of
    // 500 adds 10 in a frame of 0.02 seconds. The minimum of 1 keeps tiny gaps from crawling.
    updateExpSpeed = std::max((player->experience() - displayExp).Abs(), Decimal(1));
    while (displayExp < player->experience()) {
        const Decimal step =
            Decimal::FromDouble(engine::Time::deltaTime()).value_or(Decimal()) * updateExpSpeed;
        displayExp += step;
        RefreshExperienceWidgets();
        co_await engine::WaitForFrames{1};
    }
    // Looked up again because frames have passed since the start and the screen may be gone.
    if (ExperienceDisplay* screen = ExperienceDisplay::Find(); screen && screen->expSlider) {
        screen->expSlider = std::max(ExperiencePercent(), 0.01f);
    }
}

engine::Decimal PlayerScore::GetBetFromPercentage(const Decimal& percent, const Decimal& minCreds,
                                                  const Decimal& maxCreds,
                                                  const Decimal& betBaseMult) const {
    const Player* player = App::Player();
    if (player == nullptr) return Decimal();
    return BetFromPercentage(player->credits(), percent, minCreds, maxCreds, betBaseMult);
}

engine::Decimal PlayerScore::BetFromPercentage(const Decimal& balance, const Decimal& percent,
                                               const Decimal& minCreds, const Decimal& maxCreds,
                                               const Decimal& betBaseMult) {
    if (betBaseMult.IsZero()) return Decimal();
    // The minimum is applied last, so it wins over the balance: a balance of 50 with a minimum of
    // 100 is treated as 100.
    const Decimal clamped = std::max(std::min(balance, maxCreds), minCreds);
    const auto share = Decimal::TryMultiply(clamped, percent);
    const auto perBase = share ? Decimal::TryDivide(*share, betBaseMult) : std::nullopt;
    if (!perBase) return Decimal();
    Decimal v = *perBase;
    int k = 0;
    // Scales down to below 100, truncates, then scales back up. A balance of 123456 within the
    // limits, with percent 0.5 and base 10, gives 6172.8, which becomes 61.728 with k at 2, then
    // 61, then 6100. Values under 100 only lose their fraction, so 0.8 ends as 0.
    while (v >= Decimal(100)) {
        v /= Decimal(10);
        ++k;
    }
    Decimal result = v.Truncate();
    for (int i = 0; i < k; ++i) result *= Decimal(10);
    return result;
}

void PlayerScore::ClearNewBetAvailable() {
    if (newBetShine) newBetShine->SetActive(false);
}

}  // namespace zentorra
