/*
 * Runs a Friday credit gift and a feedback prompt for high spenders, and builds the popup for
 * each. Game notifications, a timer and a return from pause all lead to FridayGiftLogic, which
 * offers a granted gift again, waits for a scheduled one, or grants it and schedules the next. Two
 * preference keys carry that state between runs: one holds the schedule as JSON, the other a
 * granted amount until VIPGiftPopup pays it out. The player's spending decides the gift type and
 * so how long the wait is. The feedback prompt has its own stored flag, set once the player
 * answers.
 */
#include "progression/vip/VipRecognition.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "app/App.h"
#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "app/core/TextFormat.h"
#include "app/player/Player.h"
#include "appui/screens/LocalizedText.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "progression/bonuses/BonusNotifications.h"
#include "progression/bonuses/BonusServices.h"
#include "progression/bonuses/SpecialsManager.h"
#include "progression/vip/VipHandler.h"
#include "services/LocalNotificationsPlugin.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::DateTime;
using std::chrono::hours;

// Holds back the timed and resume checks just after start; the notification handlers do not wait
// for it.
constexpr double kStartDelaySeconds = 5;

engine::Prefs& Store() {
    return engine::Prefs::Current();
}

DateTime LocalNow() {
    return SpecialsManager::LocalNow();
}

// A UTC stamp of the player record in local time, so every comparison is in one zone.
DateTime Local(DateTime utc) {
    return utc + engine::Clock::Current().LocalOffset();
}

// Fractional and signed: 36 hours give 1.5, and a "later" stamp that is in fact earlier gives a
// negative number.
double DaysBetween(DateTime later, DateTime earlier) {
    return std::chrono::duration<double>(later - earlier).count() / 86400.0;
}

// Without an engine the time reads 0, which keeps Update and the resume check below the start
// delay.
double SecondsSinceStart() {
    const engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->Clock().time : 0;
}

std::string Whole(std::int64_t amount) {
    return engine::Decimal(amount).Format("##,##0");
}

// Compares against TypeName itself, so saving and reading use the same spelling. A new type must
// be added to this list too, or its saved gifts read as damaged.
std::optional<VipRecognitionFriday::TypeOfUser> TypeFromName(std::string_view name) {
    using Type = VipRecognitionFriday::TypeOfUser;
    for (const Type type : {Type::NonBuyer, Type::Buyer, Type::Whale}) {
        if (name == VipRecognitionFriday::TypeName(type)) return type;
    }
    return std::nullopt;
}

}  // namespace

// The bound is strict: a total of exactly 90 does not count.
bool VipRecognitionManager::PlayerIsWhale() {
    const Player* player = App::Player();
    return player != nullptr && player->TotalPurchase() > 90.0f;
}

const char* VipRecognitionFriday::TypeName(TypeOfUser type) {
    switch (type) {
        case TypeOfUser::Buyer:
            return "Buyer";
        case TypeOfUser::Whale:
            return "Whale";
        case TypeOfUser::NonBuyer:
            break;
    }
    return "NonBuyer";
}

VipRecognitionFriday::TypeOfUser VipRecognitionFriday::FindOutTypeOfUser() {
    const Player* player = App::Player();
    if (player == nullptr || player->TotalPurchase() <= 0) return TypeOfUser::NonBuyer;
    return VipRecognitionManager::PlayerIsWhale() ? TypeOfUser::Whale : TypeOfUser::Buyer;
}

// Counts to a Friday after today, never today itself: Friday maps to 7 and Saturday to 6. A
// minimum of 7 skips a week, so on a Wednesday the result is 7 + 2 = 9.
int VipRecognitionFriday::DaysUntilNextFriday(int minimumDays) {
    static constexpr int kToFriday[] = {5, 4, 3, 2, 1, 7, 6};  // Sunday to Saturday
    return minimumDays + kToFriday[LocalNow().DayOfWeek().c_encoding()];
}

DateTime VipRecognitionFriday::GetNextDateWhenGiftWillApply(TypeOfUser type) {
    const DateTime now = LocalNow();
    const Player* player = App::Player();
    switch (type) {
        case TypeOfUser::Whale:
            return now.AddDays(DaysUntilNextFriday(0));
        case TypeOfUser::Buyer: {
            int days = DaysUntilNextFriday(0);
            // Without a player, now stands in for the last purchase, which gives the longest wait.
            const DateTime lastPurchase = player != nullptr ? Local(player->last_purchase) : now;
            // The gift must fall at least 7 days after the last purchase. On a Tuesday, 3 days
            // before Friday, a purchase made yesterday gives 1 + 3 = 4, so the Friday 10 days away
            // is taken instead.
            if (DaysBetween(now, lastPurchase) + days < 7) days = DaysUntilNextFriday(7);
            return now.AddDays(days);
        }
        case TypeOfUser::NonBuyer:
            break;
    }
    // A non-buyer skips the coming Friday and needs 14 days since the last daily credits. On a
    // Tuesday the candidate is 10 days off: credits taken 5 days ago give 15 and keep it, credits
    // taken 2 days ago give 12 and push the gift to 17 days.
    const DateTime candidate = now.AddDays(DaysUntilNextFriday(7));
    const DateTime lastCollect = player != nullptr ? Local(player->last_daily_credits) : now;
    return DaysBetween(candidate, lastCollect) >= 14 ? candidate
                                                     : now.AddDays(DaysUntilNextFriday(14));
}

// Repeats the scheduling conditions against the saved date, since the player may have changed
// since then. A non-buyer who has bought no longer matches the type, and a buyer who bought 6 days
// before the target date fails the 7-day rule.
bool VipRecognitionFriday::GiftStillApplies(const ScheduledGift& gift) {
    if (gift.type != FindOutTypeOfUser()) return false;
    const Player* player = App::Player();
    switch (gift.type) {
        case TypeOfUser::Whale:
            return true;
        case TypeOfUser::Buyer:
            return player != nullptr &&
                   DaysBetween(gift.targetDate, Local(player->last_purchase)) >= 7;
        case TypeOfUser::NonBuyer:
            break;
    }
    return player != nullptr &&
           DaysBetween(gift.targetDate, Local(player->last_daily_credits)) >= 14;
}

// Returns nothing for a missing or unreadable schedule, and FridayGiftLogic then writes a new one
// in both cases. A bad date or type rejects the whole entry; a bad amount only reads as 0.
std::optional<VipRecognitionFriday::ScheduledGift> VipRecognitionFriday::ReadCurrentGift() {
    if (!Store().HasKey(futureGiftKey)) return std::nullopt;
    const std::string text = Store().GetString(futureGiftKey);
    const auto parsed = engine::Json::Parse(text);
    const engine::Json* target =
        parsed && parsed->IsObject() ? parsed->Find("target_date") : nullptr;
    const engine::Json* type = parsed && parsed->IsObject() ? parsed->Find("type") : nullptr;
    const auto date = target != nullptr && target->AsString() ? DateTime::Parse(*target->AsString())
                                                              : std::nullopt;
    const auto kind =
        type != nullptr && type->AsString() ? TypeFromName(*type->AsString()) : std::nullopt;
    if (!date || !kind) {
        engine::log::Warning(
            fmt::format("The scheduled Friday gift {} is damaged; a new one is scheduled", text));
        return std::nullopt;
    }
    // A valid date and type prove that the text parsed to an object, so this access needs no
    // further check.
    const engine::Json* amount = parsed->Find("amount");
    const auto value = amount != nullptr ? amount->AsInt64() : std::nullopt;
    return ScheduledGift{
        *date, static_cast<std::int32_t>(std::clamp<std::int64_t>(value.value_or(0), 0, INT32_MAX)),
        *kind};
}

// Removes the reminder and the stored schedule together, so neither is left without the other.
void VipRecognitionFriday::CleanupFutureGifts() {
    LocalNotificationsPlugin::KillNotification(NotificationType::HAPPY_HOUR, notificationTag);
    Store().DeleteKey(futureGiftKey);
    Store().Flush();
}

void VipRecognitionFriday::ScheduleFutureGiftAndNotification() {
    // Must come first: the new reminder uses the same tag and the new schedule the same key, so a
    // later cleanup would remove them.
    CleanupFutureGifts();
    const TypeOfUser type = FindOutTypeOfUser();
    const DateTime target = GetNextDateWhenGiftWillApply(type);
    const engine::Json gift = engine::JsonObject{{"target_date", target.ToString()},
                                                 {"amount", FiveDollarCredits()},
                                                 {"type", TypeName(type)}};
    // Nine in the morning local time on the target day, expressed in UTC: with an offset of +2
    // hours this is 07:00 UTC.
    const DateTime nineUtc = target.Date() + hours{9} - engine::Clock::Current().LocalOffset();
    LocalNotificationsPlugin::PostNotification(NotificationType::HAPPY_HOUR, nineUtc,
                                               "HAPPY FRIDAY!", "Thank You Gift Waiting for You!",
                                               notificationTag, NotificationInterval::WEEKLY);
    Store().SetString(futureGiftKey, gift.Write());
    Store().Flush();
}

// Returns true only when a new schedule was written. While a granted gift is uncollected, the
// schedule is not looked at.
bool VipRecognitionFriday::FridayGiftLogic() {
    // A gift granted but not collected (the game closed over its window) is offered again.
    if (Store().HasKey(grantedGiftKey)) {
        GrantFridayAward();
        return false;
    }
    if (const auto gift = ReadCurrentGift()) {
        const DateTime today = LocalNow();
        const bool sameDay = SpecialsManager::TimesMatch(today, gift->targetDate);
        // Judged even on the right day, because a gift that no longer fits the player is replaced,
        // not granted.
        const bool applies = GiftStillApplies(*gift);
        if (sameDay && applies) {
            // Stored before the popup is asked for, because GrantFridayAward reads this key and a
            // later check needs it if no popup is available. The amount is worked out at today's
            // level, not taken from the schedule.
            Store().SetInt(grantedGiftKey, FiveDollarCredits());
            GrantFridayAward();
        } else if (!sameDay && applies && gift->targetDate > today) {
            return false;  // its day is still to come
        }
        // A day that passed while the gift applied would otherwise keep it waiting for ever.
    }
    // Reached with no readable schedule, after a grant, or when the gift lapsed or its day passed.
    // After a grant the next date cannot be today, since DaysUntilNextFriday adds at least a day.
    ScheduleFutureGiftAndNotification();
    return true;
}

// Passing false leaves out the first-purchase share, so a player who has never bought gets the
// level's percentage. A package of 100000 at 10 % gives 110000.
std::int32_t VipRecognitionFriday::FiveDollarCredits() {
    const std::int64_t credits = BonusServices::Current().fiveDollarPackageCredits();
    const engine::Decimal package(credits);
    const engine::Decimal total =
        package + VipHandler::GetAdditionalAmountByAmountDecimal(package, false);
    // Capped before the conversion, since the amount is kept as an integer preference.
    const engine::Decimal most(std::numeric_limits<std::int32_t>::max());
    return (total > most ? most : total).Truncate().ToInt32().value_or(0);
}

void VipRecognitionFriday::GrantFridayAward() {
    VIPGiftPopup* popup = ConnectionlessPopupManager::GetWindow<VIPGiftPopup>();
    // The granted key stays in place, so the next check tries again.
    if (popup == nullptr) return;
    // The popup is filled before it is shown. A stored amount wins over today's, so a gift offered
    // again keeps the value it was granted with.
    popup->SetData(Store().GetInt(grantedGiftKey, FiveDollarCredits()));
    ConnectionlessPopupManager::EnableWindow<VIPGiftPopup>(kGiftPriority, true);
}

void VipRecognitionFriday::HandleCollected() {
    Store().SetString(lastRewardKey, DateTimeCheat::UtcNow().ToString());
}

void VipRecognitionFriday::Awake() {
    ObserveNotification(*this, notification::OnDataReady, &VipRecognitionFriday::OnDataReady);
    ObserveNotification(*this, notification::OnBonusCollected,
                        &VipRecognitionFriday::OnBonusCollected);
    ObserveNotification(*this, notification::OnPurchaseCompleted,
                        &VipRecognitionFriday::OnPurchaseCompleted);
}

void VipRecognitionFriday::OnDataReady() {
    // The first notice only marks the data as ready, which lets Update start its checks. Later
    // notices check at once.
    if (!isInitialized) {
        isInitialized = true;
        return;
    }
    Check();
}

// If the player's last daily credits have moved, a non-buyer's schedule may no longer hold, so it
// is judged again without waiting for the timer.
void VipRecognitionFriday::OnBonusCollected() {
    Check();
}

// A purchase can change the player's type or the last purchase date, and either can void the
// current schedule.
void VipRecognitionFriday::OnPurchaseCompleted() {
    Check();
}

void VipRecognitionFriday::Update() {
    const double now = SecondsSinceStart();
    if (!isInitialized || now < kStartDelaySeconds) return;
    // Only timed checks move LastCheckTime; those from notifications or a resume leave the timer
    // as it was.
    if (now - LastCheckTime > updateIntervalSeconds) {
        LastCheckTime = now;
        Check();
    }
}

void VipRecognitionFriday::OnApplicationPause(bool paused) {
    // Runs on return to the foreground only, where a day may have passed while the game was
    // paused.
    if (!paused && SecondsSinceStart() > kStartDelaySeconds && App::Player() != nullptr) Check();
}

void VipRecognitionFriday::Check() {
    FridayGiftLogic();
}

void VIPGiftPopup::SetData(std::int32_t giftCredit) {
    const std::int32_t vip = VipHandler::GetAdditionalAmountByAmount(giftCredit, false);
    // Added in 64 bits, because two int32 amounts can exceed the range before the cap applies. A
    // gift of 1000 at 10 % shows 1000, 100 and 1100.
    totalAmount = static_cast<std::int32_t>(std::min<std::int64_t>(
        std::int64_t{giftCredit} + vip, std::numeric_limits<std::int32_t>::max()));
    if (giftAmountLabel) giftAmountLabel->SetText(Whole(giftCredit));
    if (vipAmountLabel) vipAmountLabel->SetText(Whole(vip));
    if (totalAmountLabel) totalAmountLabel->SetText(Whole(totalAmount));
    if (vipDescLabel) {
        // A float share times 100 may land just beside the table's whole percentage; rounding
        // keeps the label from showing one less.
        const auto percent = static_cast<std::int64_t>(
            std::lround(VipHandler::GetPurchasePercentWithoutFirst(-1) * 100.0f));
        vipDescLabel->SetText(
            FormatIndexed(LocalizedText("vip_bonus_with_variable_upper", "(VIP {0} BONUS +{1}%)"),
                          {Whole(VipHandler::GetVIPLevel(-1)), Whole(percent)}));
    }
    // Makes the popup collectable again, since the same window may be filled for a later gift.
    collected_ = false;
}

void VIPGiftPopup::CollectReward() {
    // A second press before the window closes must not pay twice.
    if (!collected_) {
        collected_ = true;
        // Without this, the next check would find the key and offer the same gift again.
        Store().DeleteKey(VipRecognitionFriday::grantedGiftKey);
        VipRecognitionFriday::HandleCollected();
        if (Player* player = App::Player()) {
            // Pays the total worked out by SetData, so SetData must have run before the button is
            // pressed.
            player->AddCredits(engine::Decimal(totalAmount), "");
            player->SaveState();
        }
        PostBonusNotification(notification::UpdatePlayerStats);
    }
    // Closed whether or not a close effect plays.
    gameObject().SetActive(false);
}

bool VipRecognitionFeedback::HasPromptedFeedback() {
    return Store().GetInt(kFeedbackKey, 0) > 0;
}

void VipRecognitionFeedback::HasPromptedFeedback(bool prompted) {
    Store().SetInt(kFeedbackKey, prompted ? 1 : 0);
    // Flushed at once so that the answer is kept and the player is not asked again after a
    // restart.
    Store().Flush();
}

void VipRecognitionFeedback::Awake() {
    ObserveNotification(*this, notification::OnPurchaseCompleted,
                        &VipRecognitionFeedback::OnPurchaseCompleted);
}

void VipRecognitionFeedback::OnPurchaseCompleted() {
    DoCheckFeedback();
}

// The flag is set by the answers, not by showing the window, so a prompt left unanswered comes
// back at the next purchase.
void VipRecognitionFeedback::DoCheckFeedback() {
    if (VipRecognitionManager::PlayerIsWhale() && !HasPromptedFeedback()) {
        ConnectionlessPopupManager::EnableWindow<VipFeedbackPopup>(128, true);
    }
}

// Puts the question back in front, since an earlier "yes" leaves the thank-you part showing.
void VipFeedbackPopup::OnEnable() {
    if (feedbackPrompt) feedbackPrompt->SetActive(true);
    if (thankYouPrompt) thankYouPrompt->SetActive(false);
}

// Keeps the window open to show the thanks, while noFeedback closes it directly.
void VipFeedbackPopup::yesFeedback() {
    VipRecognitionFeedback::HasPromptedFeedback(true);
    if (thankYouPrompt) thankYouPrompt->SetActive(true);
    if (feedbackPrompt) feedbackPrompt->SetActive(false);
}

void VipFeedbackPopup::noFeedback() {
    // A refusal counts as an answer too, so the question is not repeated.
    VipRecognitionFeedback::HasPromptedFeedback(true);
    gameObject().SetActive(false);
}

namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec2;

constexpr Vec2 kSize{860, 620};
constexpr Color kFrameColour{0.14F, 0.1F, 0.28F, 1};
constexpr Color kTitleColour{1, 0.85F, 0.35F, 1};

void BuildGiftPopup(GameObject& root) {
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kSize, kFrameColour);
    auto& title = windows::AddLabel(root, "Title", {0, kSize.y / 2 - 60, 0}, 50, 760);
    title.SetColor(kTitleColour);
    title.SetText(LocalizedText("happy_friday", "Happy Friday!"));
    auto& popup = root.AddComponent<VIPGiftPopup>();
    popup.giftAmountLabel = windows::AddLabel(root, "Gift", {0, 120, 0}, 44, 600);
    popup.vipDescLabel = windows::AddLabel(root, "VipDesc", {0, 50, 0}, 30, 700);
    popup.vipAmountLabel = windows::AddLabel(root, "Vip", {0, -10, 0}, 40, 600);
    popup.totalAmountLabel = windows::AddLabel(root, "Total", {0, -100, 0}, 56, 600);
    popup.totalAmountLabel->SetColor(kTitleColour);
    // The button's callback outlives this function, so it holds a Ref and tests it before each
    // use.
    const engine::Ref<VIPGiftPopup> self(popup);
    windows::AddButton(root, "CollectButton", {0, -230, 0}, {380, 90},
                       LocalizedText("collect", "Collect"), [self] {
                           if (self) self->CollectReward();
                       });
}

// The question and the thanks are separate children of the root, so the popup can switch between
// them by activating one and hiding the other.
void BuildFeedbackPopup(GameObject& root) {
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kSize, kFrameColour);
    auto& popup = root.AddComponent<VipFeedbackPopup>();
    GameObject& prompt = windows::AddChild(root, "FeedbackPrompt");
    windows::AddLabel(prompt, "Question", {0, 80, 0}, 40, 700)
        .SetText(LocalizedText("vip_feedback_question", "Would you tell us how we are doing?"));
    const engine::Ref<VipFeedbackPopup> self(popup);
    windows::AddButton(prompt, "Yes", {-180, -120, 0}, {300, 90}, LocalizedText("yes", "Yes"),
                       [self] {
                           if (self) self->yesFeedback();
                       });
    windows::AddButton(prompt, "No", {180, -120, 0}, {300, 90}, LocalizedText("no", "No"), [self] {
        if (self) self->noFeedback();
    });
    popup.feedbackPrompt = prompt;
    GameObject& thanks = windows::AddChild(root, "ThankYouPrompt");
    windows::AddLabel(thanks, "Thanks", {0, 0, 0}, 44, 700)
        .SetText(LocalizedText("thank_you", "Thank you!"));
    // Until both parts are assigned, the popup's methods skip the missing one through their null
    // checks.
    popup.thankYouPrompt = thanks;
}

}  // namespace

// Pairs each popup class with its builder; run it before the first gift or feedback prompt asks
// for a window.
void RegisterVipRecognitionWindows() {
    RegisterWindowClass<VIPGiftPopup>(BuildGiftPopup);
    RegisterWindowClass<VipFeedbackPopup>(BuildFeedbackPopup);
}

}  // namespace zentorra
