#include "blackjack/TableServicesInstall.h"

#include <string>

#include "ads/RatingsFlow.h"
#include "app/server/ServerHandler.h"
#include "blackjack/table/TableServices.h"
#include "engine/log/Log.h"
#include "progression/bonuses/SpecialsManager.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra::blackjack {

void InstallTableServices() {
    TableServices& services = Services();
    services.isSpecialActive = [](std::string_view special) {
        return SpecialsManager::IsActive(special);
    };
    services.ratingsCanShow = [] {
        return RatingsFlow::CanShowInviterPrompt() || RatingsFlow::CanShowRatingPrompt() ||
               RatingsFlow::CanShowPlusOnePrompt();
    };
    services.openWindow = [](std::string_view type, std::int32_t priority) {
        if (ConnectionlessPopupManager::EnableWindowByName(type, priority) != nullptr) return true;
        engine::log::Warning("The table could not open the window " + std::string(type));
        return false;
    };
    services.requestDataFlush = [] {
        if (ServerHandler* server = ServerHandler::Instance()) server->RequestDataFlush();
    };
}

}  // namespace zentorra::blackjack
