/*
 * Connects the social features to the rest of the app by installing the club handlers and
 * supplying callbacks, so that receipts can open the granted-items window and bonuses can add club
 * points without calling those classes directly.
 */
#include "social/SocialInstall.h"

#include "progression/bonuses/BonusServices.h"
#include "social/ClubManager.h"
#include "social/ClubsBonusHandler.h"
#include "social/ClubsScene.h"
#include "social/SocialReceipt.h"
#include "store/screen/ItemsGranted.h"

namespace zentorra {

void InstallSocial() {
    ClubManager::Install();
    ClubsBonusHandler::Install();
    // The timed bonus's collect earns its club points (the popup checks the "CLUBS" gate).
    SocialReceipt::SetGrantedWindow(
        [](const std::string& message, std::int64_t amount, const std::string& buttonText) {
            // The receipt caps the amount at a 32-bit limit, so narrowing cannot overflow upwards.
            ItemsGrantedWindow::Show(message, static_cast<std::int32_t>(amount), buttonText);
        });
    BonusServices::Current().contributeClubPoints = [](std::int32_t points) {
        ClubManager::contribute(points, ContributionCondition::BONUS_COLLECT, true);
    };
    RegisterClubsScene();
}

}  // namespace zentorra
