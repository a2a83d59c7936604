/*
 * Fills the table's service hooks with functions that reach the specials, the ratings prompts, the
 * popup manager and the game server. The table calls these through Services() and so needs no
 * direct knowledge of those subsystems. The profile prompt's window is registered first, under its
 * class, so that it can be opened by name like the others.
 */
#include "blackjack/TableServicesInstall.h"

#include <string>

#include "ads/RatingsFlow.h"
#include "app/server/ServerHandler.h"
#include "appui/screens/LocalizedText.h"
#include "blackjack/table/TableServices.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "progression/bonuses/SpecialsManager.h"
#include "social/SocialScreens.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra::blackjack {
namespace {

// The prompt a level-up at the table offers a player who kept the default name.
void BuildProfilePrompt(engine::GameObject& root) {
    constexpr engine::ui::Vec2 kSize{760, 440};
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kSize, {0.1F, 0.22F, 0.2F, 1});
    // Positions derive from the frame: with a height of 440 the title sits at y = 440 / 2 - 55 =
    // 165.
    auto& title = windows::AddLabel(root, "Title", {0, kSize.y / 2 - 55, 0}, 44, 700);
    title.SetColor({1, 0.85F, 0.35F, 1});
    title.SetText(LocalizedText("update_profile", "Make it yours!"));
    windows::AddLabel(root, "Text", {0, 20, 0}, 32, 640)
        .SetText(LocalizedText("update_profile_text",
                               "Choose your name and picture in your club profile."));
    auto& prompt = root.AddComponent<UpdateProfilePopup>();
    // The button's handler holds a reference it can test, not a bare pointer, so a press after the
    // prompt is gone does nothing.
    const engine::Ref<UpdateProfilePopup> self(prompt);
    windows::AddButton(root, "CloseButton", {0, -140, 0}, {320, 90}, LocalizedText("ok", "OK"),
                       [self] {
                           if (self) self->gameObject().SetActive(false);
                       });
}

}  // namespace

void InstallTableServices() {
    // Another owner of the prompt may have registered its window already.
    const std::string profilePrompt =
        std::string(ConnectionlessPopupManager::kFolder) + "UpdateProfilePopup";
    if (!engine::HasTemplate(profilePrompt))
        RegisterWindowClass<UpdateProfilePopup>(BuildProfilePrompt);
    TableServices& services = Services();
    services.isSpecialActive = [](std::string_view special) {
        return SpecialsManager::IsActive(special);
    };
    services.ratingsCanShow = [] {
        // One available prompt of the three is enough for a yes.
        return RatingsFlow::CanShowInviterPrompt() || RatingsFlow::CanShowRatingPrompt() ||
               RatingsFlow::CanShowPlusOnePrompt();
    };
    services.openWindow = [](std::string_view type, std::int32_t priority) {
        // A window that did not open is reported as false and logged, so the caller can carry on
        // without it.
        if (ConnectionlessPopupManager::EnableWindowByName(type, priority) != nullptr) return true;
        engine::log::Warning("The table could not open the window " + std::string(type));
        return false;
    };
    services.requestDataFlush = [] {
        // With no server handler the request is dropped, not queued.
        if (ServerHandler* server = ServerHandler::Instance()) server->RequestDataFlush();
    };
}

}  // namespace zentorra::blackjack
