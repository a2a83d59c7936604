/*
 * Shows the secret gift and credits it to the player, with the payment tied to the gift window's
 * life cycle: enabling it reads the amount from the economy, and disabling it pays that amount.
 * While the gift is on show the bonus services' gift indicator is toggled off, and it is toggled
 * on again after the payment. The indicator, teaser and information window only display the next
 * gift level. The builders at the end lay out each window, attach its component and connect its
 * labels, and they are registered by component type.
 */
#include "progression/bonuses/SecretGift.h"

#include "app/App.h"
#include "app/core/TextFormat.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "appui/screens/LocalizedText.h"
#include "progression/bonuses/BonusNotifications.h"
#include "progression/bonuses/BonusServices.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

// Asks the economy at each call and keeps nothing, so a label refilled on enable shows the level
// that holds at that moment.
std::string NextGiftLevel() {
    return std::to_string(Economy::nextSecretCreditBonusLevel());
}

}  // namespace

void SecretGiftAnimation::OnEnable() {
    // The amount is fixed here, so OnDisable pays exactly what the label shows even if the
    // economy's figure changes while the window is open.
    armed_ = Economy::secretCreditBonus();
    if (giftLabel) giftLabel->SetText(offset + armed_->Format("#,##0"));
    BonusServices::Current().toggleGiftIndicator(false);
}

void SecretGiftAnimation::OnDisable() {
    // Only a showing pays, and each once.
    if (!armed_) return;
    const engine::Decimal amount = *armed_;
    // Cleared before the payment calls, so if one of them led to another disable, that one would
    // find nothing armed and return.
    armed_.reset();
    if (Player* player = App::Player()) {
        player->AddCredits(amount, "secret_gift");
        player->SaveState();
    }
    // Comes after the credit, so an observer that reads the balance finds the gift in it. Without
    // a player this and the indicator steps still run.
    PostBonusNotification(notification::UpdatePlayerStats);
    BonusServices::Current().toggleGiftIndicator(true);
    if (SecretGiftIndicator* indicator = SecretGiftIndicator::Instance())
        indicator->ToggleLevelLabel(true);
}

void SecretGiftIndicator::OnEnable() {
    UpdateLevelCounter();
}

void SecretGiftIndicator::UpdateLevelCounter() {
    if (levelCounterLabel) levelCounterLabel->SetText(NextGiftLevel());
}

void SecretGiftIndicator::ToggleLevelLabel(bool shown) {
    if (levelCounterLabel) levelCounterLabel->gameObject().SetActive(shown);
}

void SecretGiftTeaser::OnEnable() {
    if (textLabel)
        textLabel->SetText(
            FormatIndexed(LocalizedText("earn_gift_color", "Reach level {0} for a secret gift!"),
                          {NextGiftLevel()}));
    if (lvlLabel) lvlLabel->SetText(NextGiftLevel());
}

void SecretGiftTeaser::OnFinished() {
    gameObject().SetActive(false);
}

void SecretGiftWindow::OnEnable() {
    if (levelCounterLabel) levelCounterLabel->SetText(NextGiftLevel());
    if (levelDetailsLabel) {
        levelDetailsLabel->SetText(FormatIndexed(
            LocalizedText("secret_gift_details", "A secret gift waits for you at level {0}."),
            {NextGiftLevel()}));
    }
}

namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec2;

constexpr Vec2 kSize{760, 520};
constexpr Color kFrameColour{0.1F, 0.22F, 0.2F, 1};
constexpr Color kGold{1, 0.85F, 0.35F, 1};

// The title's height follows from the frame's: 520 / 2 - 55 gives y = 205.
GameObject& Frame(GameObject& root, const std::string& title) {
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kSize, kFrameColour);
    auto& label = windows::AddLabel(root, "Title", {0, kSize.y / 2 - 55, 0}, 48, 700);
    label.SetColor(kGold);
    label.SetText(title);
    return root;
}

// The button only deactivates the window's object. For the gift window that is what triggers
// OnDisable and so the payment, which is why no builder passes a collect action. The handler holds
// a Ref and tests it, because the component may be gone by the time of the click.
template <class T>
void CloseButton(GameObject& root, T& window, float y) {
    const engine::Ref<T> self(window);
    windows::AddButton(root, "CloseButton", {0, y, 0}, {320, 90}, LocalizedText("collect", "OK"),
                       [self] {
                           if (self) self->gameObject().SetActive(false);
                       });
}

void BuildAnimation(GameObject& root) {
    Frame(root, LocalizedText("secret_gift", "Secret Gift!"));
    auto& gift = root.AddComponent<SecretGiftAnimation>();
    gift.giftLabel = windows::AddLabel(root, "Gift", {0, 20, 0}, 64, 600);
    gift.giftLabel->SetColor(kGold);
    CloseButton(root, gift, -170);
}

void BuildTeaser(GameObject& root) {
    Frame(root, LocalizedText("secret_gift", "Secret Gift!"));
    auto& teaser = root.AddComponent<SecretGiftTeaser>();
    teaser.textLabel = windows::AddLabel(root, "Text", {0, 40, 0}, 34, 640);
    teaser.lvlLabel = windows::AddLabel(root, "Level", {0, -50, 0}, 60, 300);
    CloseButton(root, teaser, -170);
}

void BuildWindow(GameObject& root) {
    Frame(root, LocalizedText("secret_gift", "Secret Gift!"));
    auto& window = root.AddComponent<SecretGiftWindow>();
    window.levelCounterLabel = windows::AddLabel(root, "Level", {0, 50, 0}, 60, 300);
    window.levelDetailsLabel = windows::AddLabel(root, "Details", {0, -40, 0}, 32, 640);
    CloseButton(root, window, -170);
}

}  // namespace

void RegisterSecretGiftWindows() {
    RegisterWindowClass<SecretGiftAnimation>(BuildAnimation);
    RegisterWindowClass<SecretGiftTeaser>(BuildTeaser);
    RegisterWindowClass<SecretGiftWindow>(BuildWindow);
}

}  // namespace zentorra
