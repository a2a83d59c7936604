/*
 * Shows a newly unlocked machine and lets the player enter it. SetGame must come first: it stores
 * the name that PlayNow later passes to the level manager, and fills in the logo and the
 * translated subtitle. Cancel empties the logo and hides the window.
 */
#include "lobby/menus/NewMachineUnlockedWindow.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "lobby/LevelManager.h"
#include "ui/PlainName.h"
#include "ui/text/Localization.h"
#include "ui/theme/GameVisuals.h"

namespace zentorra {

void NewMachineUnlockedWindow::SetGame(const std::string& name) {
    unlockedGame = name;
    // The name becomes part of a path, so only a plain one is looked up. If no logo is found, the
    // texture already there stays.
    if (gameTexture && IsPlainName(name)) {
        if (auto logo = LoadPackedTexture("atlas/" + gameName + "/GameLogos/" + name)) {
            gameTexture->SetMainTexture(std::move(logo));
            gameTexture->MakePixelPerfect();
        }
    }
    if (!subtitleLabel) return;
    engine::GameObject* holder = subtitleLabel->gameObject().Parent();
    const Localization* texts = Localization::instance();
    // Missing localization counts as English. In English the subtitle's parent is hidden, so the
    // translated name shows only in other languages.
    const bool english = texts == nullptr || texts->currentLanguage() == "en";
    if (holder != nullptr) holder->SetActive(!english);
    if (!english) subtitleLabel->SetText(Localization::Localize(unlockedGame, ""));
}

void NewMachineUnlockedWindow::PlayNow() {
    auto* manager = engine::FindObjectOfType<LevelManager>();
    if (manager == nullptr) {
        engine::log::Error(
            "Cannot switch machines when starting the game scene in editor, start from the main "
            "menu first");
        return;
    }
    // Cleared before the level is set, so that the switch starts with no delay.
    manager->loadLevelDelay = 0;
    manager->SetCurrentLevel(unlockedGame, true);
}

void NewMachineUnlockedWindow::Cancel() {
    // Drops the logo, so the next showing cannot begin with the previous machine's picture.
    if (gameTexture) gameTexture->SetMainTexture(nullptr);
    gameObject().SetActive(false);
}

}  // namespace zentorra
