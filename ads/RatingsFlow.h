#pragma once
// The in-game prompt that asks the player to rate the app and, in a second flow, to recommend
// it. Rare by design: a feature-locker level, more than three days between prompts of a flow, at
// most three cancellations, never again once rated or recommended, only while online. The
// feedback receipt pays its thank-you once per feedback given.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class RatingsFlow : public engine::Behaviour {
public:
    enum class Flow { RATING = 0, INVITE = 1 };

    static constexpr int DaysBetweenPrompts = 3;
    static constexpr int ThankYouCreditsAmount = 200;
    static constexpr const char* kHasRatedKey = "ratings_has_rated";
    static constexpr const char* kRatingCanceledKey = "ratings_times_canceled";
    static constexpr const char* kRatingPromptedKey = "ratings_last_prompted";
    static constexpr const char* kHasInvitedKey = "inviter_has_rated";
    static constexpr const char* kInviterCanceledKey = "inviter_times_canceled";
    static constexpr const char* kInviterPromptedKey = "inviter_last_prompted";
    static constexpr const char* kLastLevelKey = "last_lvl_shown";

    // The popup manager's window of this type (its template loaded once); null without one.
    static RatingsFlow* Instance();
    static bool CanShowRatingPrompt();
    static bool CanShowInviterPrompt();
    static bool CanShowPlusOnePrompt() { return false; }

    void ForceOpenPromptRating() { PromptRating(); }
    void ForceOpenPromptInviter() { PromptInviter(); }

    void openStore();
    void cancel();
    void submittedFeedback();
    void collectedReceipt();
    void clickedRecommend();

    Flow CurrentFlow = Flow::RATING;
    std::int32_t levelsBetweenRateAndRecommend = 3;

    engine::Ref<engine::GameObject> WouldYouRecommendWindow;
    engine::Ref<engine::GameObject> RecommendWindow;
    engine::Ref<engine::GameObject> AreYouEnjoyingWindow;
    engine::Ref<engine::GameObject> ImprovementWindow;
    engine::Ref<engine::GameObject> ImprovementReceipt;
    engine::Ref<engine::GameObject> RateUsPrompt;
    engine::Ref<engine::GameObject> PlusOneBackstop;
    engine::Ref<engine::ui::UILabel> ReceiptThankYou;
    engine::Ref<engine::ui::UILabel> ReceiptAmount;

    // The stored date in the one invariant form; empty is 15 days ago, unreadable never.
    static engine::DateTime LastPrompted(const char* key);

protected:
    void OnEnable() override;

private:
    void PromptRating();
    void PromptInviter();
    void ShowOnly(engine::GameObject* page);
    void Close();

    // A feedback was given and its thank-you not yet collected.
    bool thankYouOwed_ = false;
};

// The window's template, registered with the other window classes.
void RegisterRatingsFlowWindow();

}  // namespace zentorra
