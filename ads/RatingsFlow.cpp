/*
 * Decides, when its window is enabled, whether to ask for a rating or, failing that, for a
 * recommendation, and leads the player through the window's pages. Lasting state lives in
 * preferences: the rated and invited flags, two cancel counts, two prompt dates and one shared
 * level; the eligibility checks read them, the prompts and button handlers write them. A prompt
 * sets CurrentFlow, which cancel() later reads to pick the count to raise. Buttons either swap
 * pages directly or call a handler, and sent feedback leads to the receipt that pays the credits.
 */
#include "ads/RatingsFlow.h"

#include <fmt/format.h>

#include <chrono>

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "appui/screens/LocalizedText.h"
#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "platform/UrlOpener.h"
#include "progression/features/FeatureLocker.h"
#include "services/ContactsPlugin.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

engine::Prefs& Prefs() {
    return engine::Prefs::Current();
}

// UTC, so a change of time zone neither shortens nor stretches the gap between prompts.
engine::DateTime Now() {
    return engine::Clock::Current().UtcNow();
}

// Fractional days: 60 hours gives 2.5. The callers compare with a strict "greater than" 3, so
// exactly 72 hours is still too soon.
double DaysSince(const char* key) {
    return std::chrono::duration<double, std::ratio<86400>>(Now() - RatingsFlow::LastPrompted(key))
        .count();
}

// The request queue can reach the network and the device reports a connection.
bool Online() {
    return App::ApiRequester() != nullptr && engine::net::NetworkReachable();
}

std::int32_t PlayerLevel() {
    const Player* player = App::Player();
    return player != nullptr ? player->level : 0;
}

// Both flows write the same level key, so a rating prompt also holds back the inviter: shown at
// level 10 with a gap of 3, it bars the inviter prompt until level 13. The date text has to stay
// readable by LastPrompted.
void Stamp(const char* key) {
    Prefs().SetString(key, Now().ToString());
    Prefs().SetInt(RatingsFlow::kLastLevelKey, PlayerLevel());
    Prefs().Flush();
}

}  // namespace

RatingsFlow* RatingsFlow::Instance() {
    return ConnectionlessPopupManager::GetWindow<RatingsFlow>();
}

engine::DateTime RatingsFlow::LastPrompted(const char* key) {
    const std::string text = Prefs().GetString(key, "");
    if (text.empty()) return Now().AddSeconds(-15.0 * 86400);
    // The earliest date makes the gap huge, so a damaged entry lets the prompt through instead of
    // blocking it for good.
    return engine::DateTime::Parse(text).value_or(engine::DateTime::MinValue);
}

bool RatingsFlow::CanShowRatingPrompt() {
    // cancel() raises the count, so 0, 1 and 2 pass and the third cancellation makes it 3, which
    // ends the automatic prompt.
    return Online() && Prefs().GetInt(kHasRatedKey, 0) <= 0 &&
           Prefs().GetInt(kRatingCanceledKey, 0) <= 2 &&
           FeatureLocker::IsFeatureUnlocked("RATING PROMPT", 6) &&
           DaysSince(kRatingPromptedKey) > DaysBetweenPrompts;
}

bool RatingsFlow::CanShowInviterPrompt() {
    const RatingsFlow* shared = Instance();
    const std::int32_t gap = shared != nullptr ? shared->levelsBetweenRateAndRecommend : 3;
    // The level sum is done in 64 bits, so a large stored level plus the gap cannot overflow. With
    // no stored level the default of -1 and a gap of 3 ask for level 2, which a missing player,
    // counted as level 0, does not reach.
    return ContactsPlugin::ContactsExist() && Online() && Prefs().GetInt(kHasInvitedKey, 0) <= 0 &&
           Prefs().GetInt(kInviterCanceledKey, 0) <= 2 &&
           FeatureLocker::IsFeatureUnlocked("INVITER PROMPT", 9) &&
           static_cast<std::int64_t>(PlayerLevel()) >=
               static_cast<std::int64_t>(Prefs().GetInt(kLastLevelKey, -1)) + gap &&
           DaysSince(kInviterPromptedKey) > DaysBetweenPrompts;
}

// The rating has precedence, and at most one flow opens per enabling. The ForceOpen methods go
// straight to the prompts and skip these checks.
void RatingsFlow::OnEnable() {
    if (CanShowRatingPrompt()) {
        PromptRating();
    } else if (CanShowInviterPrompt()) {
        PromptInviter();
    }
}

void RatingsFlow::ShowOnly(engine::GameObject* page) {
    for (engine::GameObject* each :
         {WouldYouRecommendWindow.Get(), RecommendWindow.Get(), AreYouEnjoyingWindow.Get(),
          ImprovementWindow.Get(), ImprovementReceipt.Get(), RateUsPrompt.Get(),
          PlusOneBackstop.Get()}) {
        // Compares by identity, so one pass shows the wanted page and hides the others; a null
        // page hides them all.
        if (each != nullptr) each->SetActive(each == page);
    }
}

void RatingsFlow::PromptRating() {
    ShowOnly(AreYouEnjoyingWindow.Get());
    // Stamped when shown, not when answered: a player who quits without pressing anything still
    // gets the full wait before the next prompt.
    Stamp(kRatingPromptedKey);
    CurrentFlow = Flow::RATING;
}

void RatingsFlow::PromptInviter() {
    ShowOnly(WouldYouRecommendWindow.Get());
    Stamp(kInviterPromptedKey);
    // The "No" button of this flow ends in cancel(), which would raise the rating count if this
    // were left at RATING.
    CurrentFlow = Flow::INVITE;
}

void RatingsFlow::openStore() {
    // Written and flushed before the store opens, because the app may be suspended or ended once
    // another one comes to the front. The flag records the press, not an actual review, and stays
    // set when no address is configured.
    Prefs().SetInt(kHasRatedKey, 1);
    Prefs().Flush();
    engine::log::Warning("set HasRatedApp to True 1");
    const ApplicationConfig* config = App::Config();
    if (const auto url = config != nullptr ? config->Key("marketUrl") : std::nullopt) {
        platform::UrlOpener::Current().Open(*url);
    }
}

// "Later" on the improvement page lands here too and counts as a rating cancellation, since moving
// between pages leaves CurrentFlow alone.
void RatingsFlow::cancel() {
    const bool rating = CurrentFlow == Flow::RATING;
    const char* key = rating ? kRatingCanceledKey : kInviterCanceledKey;
    const std::int32_t count = Prefs().GetInt(key, 0) + 1;
    Prefs().SetInt(key, count);
    Prefs().Flush();
    engine::log::Warning(
        fmt::format("TIMES CANCELED {}: {}", rating ? "RATING" : "INVITER", count));
    Close();
}

void RatingsFlow::submittedFeedback() {
    for (engine::GameObject* page :
         {AreYouEnjoyingWindow.Get(), ImprovementWindow.Get(), RateUsPrompt.Get(),
          RecommendWindow.Get(), PlusOneBackstop.Get()}) {
        if (page != nullptr) page->SetActive(false);
    }
    if (ImprovementReceipt) ImprovementReceipt->SetActive(true);
    if (ReceiptThankYou) {
        std::string text = LocalizedText("feedback_thankyou", "Thank you! {0}");
        const std::size_t placeholder = text.find("{0}");
        // Replaces the first placeholder, so "Thank you! {0}" becomes "Thank you! 200"; a
        // translation without one is shown unchanged.
        if (placeholder != std::string::npos) {
            text.replace(placeholder, 3, std::to_string(ThankYouCreditsAmount));
        }
        ReceiptThankYou->SetText(text);
    }
    if (ReceiptAmount) ReceiptAmount->SetText(std::to_string(ThankYouCreditsAmount));
    // A flag and not a counter: sending feedback twice before collecting still owes a single
    // payment.
    thankYouOwed_ = true;
}

void RatingsFlow::collectedReceipt() {
    // Once per feedback: a second press of the collect button pays nothing.
    if (std::exchange(thankYouOwed_, false)) {
        if (Player* player = App::Player()) {
            // Credited and saved before the notification goes out, so listeners that redraw the
            // balance read the new one.
            player->AddCredits(ThankYouCreditsAmount, "");
            player->SaveState();
        }
        if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
            center->PostNotification(Self(), notification::UpdatePlayerStats);
        }
    }
    Close();
}

void RatingsFlow::clickedRecommend() {
    Prefs().SetInt(kHasInvitedKey, 1);
    Prefs().Flush();
    engine::log::Warning("set HasInvited to True 1");
    Close();
}

// Deactivates the window and does not destroy it, so the object and its fields remain for another
// opening.
void RatingsFlow::Close() {
    gameObject().SetActive(false);
}

namespace {

// Builds the pages and wires their buttons in code. The rating flow runs from enjoying to rateUs
// or improvement, and from improvement to the receipt; the inviter flow from wouldRecommend to
// recommend.
void BuildRatingsFlow(engine::GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& flow = root.AddComponent<RatingsFlow>();
    windows::AddSprite(root, "Frame", {}, {660, 440}, {0.14F, 0.12F, 0.26F, 1});
    // The button callbacks keep this reference and test it on each press, so a press after the
    // component is gone does nothing.
    const engine::Ref<RatingsFlow> self(flow);
    const auto act = [self](void (RatingsFlow::*method)()) {
        return [self, method] {
            if (self) (self.Get()->*method)();
        };
    };
    const auto page = [&root](const char* name, const char* title) -> engine::GameObject& {
        auto& object = windows::AddChild(root, name);
        windows::AddLabel(object, "Title", {0, 120, 0}, 38, 600).SetText(title);
        // Pages start hidden; a prompt, a page button or submittedFeedback() brings one up.
        object.SetActive(false);
        return object;
    };
    auto& enjoying = page("AreYouEnjoyingWindow", "Are you enjoying the game?");
    auto& rateUs = page("RateUsPrompt", "Would you rate us?");
    auto& improvement = page("ImprovementWindow", "How can we do better?");
    auto& receipt = page("ImprovementReceipt", "");
    auto& wouldRecommend = page("WouldYouRecommendWindow", "Would you recommend us to a friend?");
    auto& recommend = page("RecommendWindow", "Tell your friends!");
    auto& plusOne = page("PlusOneBackstop", "");
    // Swaps two pages without touching preferences or CurrentFlow, so nothing is recorded until a
    // handler runs.
    const auto go = [](engine::Ref<engine::GameObject> from, engine::Ref<engine::GameObject> to) {
        return [from, to] {
            if (from) from->SetActive(false);
            if (to) to->SetActive(true);
        };
    };
    windows::AddButton(enjoying, "Yes", {-150, -110, 0}, {240, 84}, "Yes", go(&enjoying, &rateUs));
    windows::AddButton(enjoying, "No", {150, -110, 0}, {240, 84}, "Not really",
                       go(&enjoying, &improvement));
    windows::AddButton(rateUs, "Rate", {-150, -110, 0}, {240, 84}, "Rate",
                       act(&RatingsFlow::openStore));
    windows::AddButton(rateUs, "Later", {150, -110, 0}, {240, 84}, "Later",
                       act(&RatingsFlow::cancel));
    windows::AddButton(improvement, "Send", {-150, -110, 0}, {240, 84}, "Send",
                       act(&RatingsFlow::submittedFeedback));
    windows::AddButton(improvement, "Later", {150, -110, 0}, {240, 84}, "Later",
                       act(&RatingsFlow::cancel));
    flow.ReceiptThankYou = windows::AddLabel(receipt, "ReceiptThankYou", {0, 40, 0}, 34, 600);
    flow.ReceiptAmount = windows::AddLabel(receipt, "ReceiptAmount", {0, -20, 0}, 56, 600);
    windows::AddButton(receipt, "Collect", {0, -120, 0}, {260, 84}, "Collect",
                       act(&RatingsFlow::collectedReceipt));
    windows::AddButton(wouldRecommend, "Yes", {-150, -110, 0}, {240, 84}, "Yes",
                       go(&wouldRecommend, &recommend));
    windows::AddButton(wouldRecommend, "No", {150, -110, 0}, {240, 84}, "No",
                       act(&RatingsFlow::cancel));
    windows::AddButton(recommend, "Recommend", {0, -110, 0}, {300, 84}, "Recommend",
                       act(&RatingsFlow::clickedRecommend));
    // ShowOnly and submittedFeedback reach the pages through these references. A page left
    // unassigned would be skipped by their null tests and keep whatever state it had.
    flow.AreYouEnjoyingWindow = &enjoying;
    flow.RateUsPrompt = &rateUs;
    flow.ImprovementWindow = &improvement;
    flow.ImprovementReceipt = &receipt;
    flow.WouldYouRecommendWindow = &wouldRecommend;
    flow.RecommendWindow = &recommend;
    flow.PlusOneBackstop = &plusOne;
}

}  // namespace

void RegisterRatingsFlowWindow() {
    RegisterWindowClass<RatingsFlow>(BuildRatingsFlow);
}

}  // namespace zentorra
