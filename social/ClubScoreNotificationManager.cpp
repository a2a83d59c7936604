/*
 * Brings an award of club points to the screen. ClubContribution is the way in: it looks up the
 * banner, writes its labels, and then stops for a newcomer, passes the points to the slide-in, or
 * hands the window to the queue. The text functions are static and need no banner. The banner is
 * only looked up here, never created, so it has to be placed before an award can show it.
 */
#include "social/ClubScoreNotificationManager.h"

#include <fmt/format.h>

#include "app/core/TextFormat.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/ui/UILabel.h"
#include "social/ClubManager.h"
#include "social/ClubsLevelUpFrictionless.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/text/Localization.h"

namespace zentorra {

ClubScoreNotificationManager* ClubScoreNotificationManager::Instance() {
    return engine::FindObjectOfType<ClubScoreNotificationManager>(true);
}

std::string ClubScoreNotificationManager::ReasonText(ContributionCondition condition) {
    switch (condition) {
        case ContributionCondition::LEVEL_UP:
            return Localization::Localize("LEVEL_UP", "LEVEL_UP");
        case ContributionCondition::PURCHASE_PACKAGE:
            return Localization::Localize("made_purchase", "made_purchase");
        case ContributionCondition::BONUS_COLLECT:
            return Localization::Localize("bonus_collected", "bonus_collected");
        case ContributionCondition::FLUSH_OR_BETTER:
            return Localization::Localize("wonsidebet", "wonsidebet");
        case ContributionCondition::BIG_WIN:
            // The localised text may hold line breaks; they become spaces so that the reason stays
            // on one line.
            return ReplaceAll(Localization::Localize("big_win!", "big_win!"), "\n", " ");
    }
    // Only values outside the enum reach this point. Their name is null, so the number is shown
    // instead: 9 ends the text with "failed on 9".
    const char* name = ContributionConditionName(condition);
    return fmt::format("ClubScoreNotificationManager.GetLocalizedStringFromContext failed on {}",
                       name != nullptr ? name : std::to_string(static_cast<int>(condition)));
}

std::string ClubScoreNotificationManager::AmountText(std::int32_t clubPoints) {
    // With the fallback pattern "+{0}", 25 points read "+25".
    return FormatIndexed(Localization::Localize("add_club_points", "+{0}"),
                         {std::to_string(clubPoints)});
}

void ClubScoreNotificationManager::ClubContribution(std::int32_t clubPoints,
                                                    ContributionCondition clubContext,
                                                    bool showBanner) {
    ClubScoreNotificationManager* banner = Instance();
    // Comes before the early returns, so the labels hold the latest award even if the banner is
    // not shown for it.
    if (banner != nullptr) banner->SetLabels(clubPoints, clubContext);
    if (ClubManager::IsClubsNewcomer()) return;
    if (!showBanner) {
        if (ClubsLevelUpFrictionless* slide = ClubsLevelUpFrictionless::Instance()) {
            slide->SetUp(clubPoints);
        } else {
            engine::log::Error("Club frictionless is missing");
        }
        return;
    }
    // Tested only after the slide-in branch, which works without a banner.
    if (banner == nullptr) {
        engine::log::Warning("ClubScoreNotificationManager: no club-points banner in the scene");
        return;
    }
    banner->SetLabels(clubPoints, clubContext);
    banner->Show();
}

void ClubScoreNotificationManager::SetLabels(std::int32_t clubPoints,
                                             ContributionCondition clubContext) {
    // Each label is tested separately, so a window with only one of them still gets that text.
    if (clubGainContext) clubGainContext->SetText(ReasonText(clubContext));
    if (clubPointsAmount) clubPointsAmount->SetText(AmountText(clubPoints));
}

void ClubScoreNotificationManager::Show() {
    engine::GameObject& window = clubPointsPopup ? *clubPointsPopup : gameObject();
    if (AbstractWindowsManager* queue = AbstractWindowsManager::Instance()) {
        // The queue decides when the window appears; without a queue it is switched on at once.
        queue->AddToQueue(window, kBannerPriority);
    } else {
        window.SetActive(true);
    }
}

}  // namespace zentorra
