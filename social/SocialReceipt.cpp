/*
 * Turns the inviter's JSON result into tracking events, a daily-goal event, credits and a stored
 * invite date. inviteResult checks the whole result before it acts, so a refused one pays and
 * stores nothing. The granted window and the listeners live in engine-wide state, so they can be
 * set before a receipt exists. The last-invite methods read the stored date back and derive the
 * elapsed time and days from it.
 */
#include "social/SocialReceipt.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>
#include <optional>
#include <utility>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/Find.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "progression/goals/DailyGoalsManager.h"

namespace zentorra {
namespace {

// Written by inviteResult and read back through DateTime::Parse in GetLastViralDate, so the two
// must stay compatible.
constexpr const char* kInvariantDate = "yyyy-MM-ddTHH:mm:ssZ";

struct ReceiptState {
    engine::ui::Callbacks<> inviteSucceeded;
    SocialReceipt::GrantedWindow grantedWindow;
    engine::Ref<SocialReceipt> made;
};

ReceiptState& State() {
    return engine::EngineState<ReceiptState>();
}

// A count the inviter wrote as any value whose text is an integer; below 0 counts as 0.
std::optional<std::int64_t> Count(const engine::JsonObject& result, std::string_view key) {
    // For example "12" gives 12, "-3" gives 0 and 5000000000 gives 2147483647, while "12a", an
    // empty text or a missing key gives no count.
    const engine::Json* value = result.Find(key);
    const auto text = value != nullptr ? value->Text() : std::nullopt;
    if (!text || text->empty()) return std::nullopt;
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), count);
    // from_chars stops at the first character that is no digit and still reports success, so the
    // end position has to be checked too.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max());
}

void Track(const std::string& event, const std::string& property, std::int64_t value) {
    if (TrackerManager* tracker = App::Tracker())
        tracker->track(event, property, std::to_string(value));
}

engine::DateTime Now() {
    return engine::Clock::Current().UtcNow();
}

}  // namespace

SocialReceipt& SocialReceipt::Instance() {
    if (auto* found = engine::FindObjectOfType<SocialReceipt>()) return *found;
    // The made receipt is remembered, so another one is created only if neither the search nor
    // this reference finds one.
    if (SocialReceipt* made = State().made.Get()) return *made;
    engine::log::Warning(
        "COULDN'T FIND AN INSTANCE OF SOCIALRECEIPT. CREATING A NON-INCENTIVIZED ONE.");
    auto& receipt = engine::GameObject::Create("SocialReceipt (non-incentivized)")
                        .AddComponent<SocialReceipt>();
    receipt.Incentivized = false;
    State().made = receipt;
    return receipt;
}

engine::ui::Callbacks<>& SocialReceipt::InviteSucceeded() {
    return State().inviteSucceeded;
}

void SocialReceipt::SetGrantedWindow(GrantedWindow window) {
    State().grantedWindow = std::move(window);
}

bool SocialReceipt::inviteResult(const std::string& jsonResult) {
    engine::log::Info("SOCIAL RECEIPT!!!!" + jsonResult);
    const auto parsed = engine::Json::Parse(jsonResult);
    const engine::JsonObject* result = parsed ? parsed->AsObject() : nullptr;
    if (result == nullptr) {
        engine::log::Error("SocialReceipt: the invite result is no JSON object");
        return false;
    }
    // Handled before the counts, which need not be present here. Listeners are told as after a
    // success, but nothing is paid and no invite date is stored.
    if (result->Find(NO_CONTACTS_KEY) != nullptr) {
        if (noContactsWindow) noContactsWindow->SetActive(true);
        engine::log::Warning("SocialReceipt: no contacts to invite");
        InviteSucceeded()();
        return true;
    }
    const auto sms = Count(*result, SMS_JSON_KEY);
    const auto email = Count(*result, EMAIL_JSON_KEY);
    // One bad count refuses the whole result, before any tracking or payment.
    if (!sms || !email) {
        engine::log::Error("SocialReceipt: the invite counts are no integers");
        return false;
    }
    Track("Inviter SMSs Sent", "Count", *sms);
    Track("Inviter Emails Sent", "Count", *email);
    DailyGoalsManager::sendEvent(GoalType::Action, 0, engine::Decimal(0), "goal_sms_invite", true);

    Player* player = App::Player();
    // With the default multiplier 10 and cap 2000, 3 SMSs and 2 e-mails pay 50 credits, while 150
    // and 100 would come to 2500 and pay 2000.
    if (Incentivized && player != nullptr) {
        // 64-bit before the cap, so a flood of invitations cannot wrap below it.
        const std::int64_t amount = std::min<std::int64_t>(
            static_cast<std::int64_t>(inviteMultiplier) * (*sms + *email), maxAwardableCredits);
        player->AddCredits(engine::Decimal(amount), "");
        if (const auto& window = State().grantedWindow)
            window("Friendship Confirmed!", amount, "OK");
        Track("Inviter Receive Reward", "Amount", amount);
    }
    if (!InviteSucceeded().Empty())
        engine::log::Info("SocialReceipt: telling the invite's listeners");
    InviteSucceeded()();
    engine::Prefs::Current().SetString(viralsSentKey, Now().Format(kInvariantDate));
    // The reward and the invite's time reach the disk together.
    if (player != nullptr) {
        player->Save();
    } else {
        engine::Prefs::Current().Flush();
    }
    return true;
}

engine::DateTime SocialReceipt::GetLastViralDate() {
    const std::string stored = engine::Prefs::Current().GetString(viralsSentKey, "");
    if (const auto date = engine::DateTime::Parse(stored)) return *date;
    // Without a readable date the last invite counts as 30 days ago, so callers see a long gap
    // instead of an error.
    return Now().AddDays(-30);
}

engine::Ticks SocialReceipt::GetTimeSinceLastViral() {
    const engine::Ticks since = Now() - GetLastViralDate();
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(since).count();
    // 1500 minutes are logged as 1:1:0, meaning days, hours and minutes without zero padding.
    engine::log::Info(fmt::format("Time Since Last Viral = {}:{}:{}", minutes / 1440,
                                  (minutes / 60) % 24, minutes % 60));
    return since;
}

std::int64_t SocialReceipt::GetDaysSinceLastViral() {
    // The cast drops the part day, so 47 hours count as 1 day.
    return std::chrono::duration_cast<std::chrono::days>(GetTimeSinceLastViral()).count();
}

}  // namespace zentorra
