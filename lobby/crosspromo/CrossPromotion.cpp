/*
 * Wires the cross-promotion windows, the install bonus and the high-roller switch into the engine
 * in one call. The installed-apps start and the high-roller test are handed over as functions, so
 * their owners choose when to call them.
 */
#include "lobby/crosspromo/CrossPromotion.h"

#include "lobby/crosspromo/GameOfTheWeek.h"
#include "lobby/crosspromo/InstalledAppsPlugin.h"
#include "lobby/crosspromo/MoreGamesBonusManager.h"
#include "lobby/crosspromo/MoreGamesPopup.h"
#include "lobby/crosspromo/MoreGamesWindow.h"
#include "lobby/menus/HighRollerManager.h"
#include "slots/screen/BetPopupList.h"
#include "social/SocialComponents.h"

namespace zentorra {

void InstallCrossPromotion() {
    RegisterMoreGamesPopup();
    RegisterGameOfTheWeekWindow();
    RegisterMoreGamesWindow();
    ViralComponent::SetInstalledAppsInit([] { plugins::InstalledAppsPlugin::Init(); });
    MoreGamesBonusManager::InstallBonusServices();
    GamePriceLabel::SetHighRollerSwitch([] { return HighRollerManager::isEnabled(); });
}

}  // namespace zentorra
