#include "social/SocialInstall.h"

#include "app/App.h"
#include "social/ClubManager.h"
#include "social/ClubsBonusHandler.h"
#include "social/ClubsScene.h"
#include "social/SocialComponents.h"

namespace zentorra {

void InstallSocial() {
    App::InstallComponent(MakeAppComponent<FacebookComponent>());
    App::InstallComponent(MakeAppComponent<ViralComponent>());
    ClubManager::Install();
    ClubsBonusHandler::Install();
    RegisterClubsScene();
}

}  // namespace zentorra
