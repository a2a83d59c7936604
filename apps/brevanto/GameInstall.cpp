/*
 * Assembles the game by running each layer's installer once, in a fixed sequence that ends with
 * the product's scenes and the social layer. Nothing is returned or checked here, so a step that
 * needs another's hooks has to stand after it.
 */
#include "apps/brevanto/GameInstall.h"

#include "ads/AdsInstall.h"
#if defined(BREVANTO_DEBUG_TOOLS)
#include "debug/DebugTools.h"
#endif
#include "lobby/LevelManager.h"
#include "lobby/crosspromo/CrossPromotion.h"
#include "platform/DesktopBillingPlugin.h"
#include "platform/DesktopDeeplinkPlugin.h"
#include "platform/LocalNotifications.h"
#include "progression/ProgressionInstall.h"
#include "social/SocialInstall.h"
#include "store/ProgressionPurchaseSteps.h"
#include "store/StoreInstall.h"
#include "ui/GamePictures.h"

namespace zentorra {

void InstallGame(Product product, const std::string& deeplinkAction) {
#if defined(BREVANTO_DEBUG_TOOLS)
    debug::InstallDebugTools();
#endif
    InstallGamePictures();
    InstallProgressionHooks();
    platform::DesktopBillingPlugin::Install();
    InstallStore();
    InstallAds();
    // Install() hands back the plugin, so the start-up action is set before any later step runs;
    // the text is passed on undecoded.
    platform::DesktopDeeplinkPlugin::Install().SetAction(deeplinkAction);
    platform::LocalNotifications::Install();
    InstallProgressionPurchaseSteps();
    LevelManager::Install();
    InstallCrossPromotion();
    RegisterProductScenes(product);
    // After the product's scenes, so the first scene of the build stays the product's.
    InstallSocial();
}

}  // namespace zentorra
