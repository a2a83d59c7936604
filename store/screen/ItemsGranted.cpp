/*
 * Fills the receipt windows that list granted currencies, and registers the granted credits and
 * keys as deductions with PlayerStatsUIDeductibles while a receipt is pending. The static Show
 * functions look up the window, store and lay out the amounts, then start the hold and either
 * activate the window or queue it. Collecting or disabling the window ends the hold and posts a
 * stats update. HudHold remembers whether it is holding, so the two endings can both run without
 * removing a deduction twice.
 */
#include "store/screen/ItemsGranted.h"

#include <fmt/format.h>

#include "app/core/NotificationCenter.h"
#include "app/player/PlayerStatsUIDeductibles.h"
#include "appui/screens/LocalizedText.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UILabel.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

// The update is dropped quietly when there is no default notification center.
void PostUpdatePlayerStats(engine::Behaviour& sender) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(sender.Self(), notification::UpdatePlayerStats);
    }
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void HudHold::Hold(std::int32_t credits, std::int32_t keys) {
    // Ends an earlier hold first, so showing the window again does not stack deductions. Holding
    // 500 credits and then 300 removes the 500 and leaves 300.
    Release();
    // The amounts are kept so that Release takes back exactly what was added, even if the window's
    // own fields change meanwhile.
    credits_ = credits;
    keys_ = keys;
    holding_ = true;
    PlayerStatsUIDeductibles::AddCreditsDeduction(credits_);
    PlayerStatsUIDeductibles::AddKeysDeduction(keys_);
}

// Returns true just for the call that really ended a hold, which lets OnDisable tell whether an
// update is still owed.
bool HudHold::Release() {
    if (!holding_) return false;
    holding_ = false;
    PlayerStatsUIDeductibles::RemoveCreditsDeduction(credits_);
    PlayerStatsUIDeductibles::RemoveKeysDeduction(keys_);
    return true;
}

// Labels and amounts are matched by index, and the shorter list sets the end. Groups with a
// positive amount fill the positions in order: amounts 500, 0 and 3 use positions 0 and 1, and the
// middle group is hidden. Here a group is the label's direct parent.
void PlaceCurrencyGroups(const std::vector<engine::Ref<engine::ui::UILabel>>& labels,
                         const std::vector<std::int32_t>& amounts,
                         const std::vector<engine::ui::Vec3>& positions) {
    std::size_t shown = 0;
    for (std::size_t i = 0; i < labels.size() && i < amounts.size(); ++i) {
        engine::ui::UILabel* label = labels[i].Get();
        engine::GameObject* group = label != nullptr ? label->gameObject().Parent() : nullptr;
        // A missing label or parent is passed over without using up a position.
        if (group == nullptr) continue;
        if (amounts[i] <= 0) {
            group->SetActive(false);
            continue;
        }
        group->SetActive(true);
        label->SetText(fmt::format("+{}", amounts[i]));
        // With fewer positions than visible groups, the extra groups keep the place they had.
        if (shown < positions.size()) {
            engine::ui::Transform::Of(*group).SetLocalPosition(positions[shown]);
        }
        ++shown;
    }
}

ItemsGrantedWindow* ItemsGrantedWindow::Get() {
    return ConnectionlessPopupManager::GetWindow<ItemsGrantedWindow>();
}

void ItemsGrantedWindow::Show(std::int32_t creditsAmt) {
    Show(creditsAmt, 0, 0, 0);
}

void ItemsGrantedWindow::Show(const std::string& message, std::int32_t creditsAmt,
                              const std::string& localizedText) {
    ItemsGrantedWindow* window = Get();
    if (window == nullptr) return;
    // The last argument is a localization key for the button, while the message is shown as given.
    if (window->ButtonLabel) window->ButtonLabel->SetText(LocalizedText(localizedText));
    window->Fill(message, creditsAmt, 0, 0, 0, false, false);
    window->Present();
}

void ItemsGrantedWindow::Show(std::int32_t creditsAmt, std::int32_t keysAmt, std::int32_t eggsAmt,
                              std::int32_t powerupsAmt) {
    ItemsGrantedWindow* window = Get();
    if (window == nullptr) return;
    // The window is fetched here for its default message key; the overload called then fetches it
    // again to fill it.
    Show(LocalizedText(window->defaultMessageLocKey), creditsAmt, keysAmt, eggsAmt, powerupsAmt);
}

void ItemsGrantedWindow::Show(const std::string& message, std::int32_t creditsAmt,
                              std::int32_t keysAmt, std::int32_t eggsAmt,
                              std::int32_t powerupsAmt) {
    ItemsGrantedWindow* window = Get();
    if (window == nullptr) return;
    window->Fill(message, creditsAmt, keysAmt, eggsAmt, powerupsAmt, false, false);
    window->Present();
}

void ItemsGrantedWindow::Show(std::int32_t creditsAmt, std::int32_t keysAmt, std::int32_t eggsAmt,
                              std::int32_t powerupsAmt, bool vipApplied, bool freeEgg) {
    ItemsGrantedWindow* window = Get();
    if (window == nullptr) return;
    Show(LocalizedText(window->defaultMessageLocKey), creditsAmt, keysAmt, eggsAmt, powerupsAmt,
         vipApplied, freeEgg);
}

// The VIP notice needs the window's own VIP flag, which these entries never set.
void ItemsGrantedWindow::Show(const std::string& message, std::int32_t creditsAmt,
                              std::int32_t keysAmt, std::int32_t eggsAmt, std::int32_t powerupsAmt,
                              bool /*vipApplied*/, bool freeEgg) {
    ItemsGrantedWindow* window = Get();
    if (window == nullptr) return;
    // The free egg notice needs at least one granted egg, whatever the caller's flag says.
    window->Fill(message, creditsAmt, keysAmt, eggsAmt, powerupsAmt, false, freeEgg && eggsAmt > 0);
    window->Present();
}

// Must run before Present, which takes the amounts to hold from the fields stored here.
void ItemsGrantedWindow::Fill(const std::string& message, std::int32_t credits, std::int32_t keys,
                              std::int32_t eggs, std::int32_t powerups, bool vipShown,
                              bool freeEggShown) {
    if (MessageLabel) MessageLabel->SetText(message);
    creditsAmount = credits;
    keysAmount = keys;
    eggsAmount = eggs;
    powerupsAmount = powerups;
    PlaceCurrencyGroups({CreditsLabel, KeysLabel, EggsLabel, PowerupsLabel},
                        {credits, keys, eggs, powerups}, GroupPositions);
    SetShown(VipNotification, vipShown && credits > 0);
    SetShown(FreeEggNotification, freeEggShown);
}

void ItemsGrantedWindow::Present() {
    // The hold starts before the window is activated, so the deductions are in place by the time
    // it appears.
    hold_.Hold(creditsAmount, keysAmount);
    if (Window) Window->SetActive(true);
}

void ItemsGrantedWindow::CollectButtonPressed() {
    // Released before the update is posted, so listeners that read the deductions no longer find
    // this one. A later OnDisable then finds no hold and posts nothing.
    hold_.Release();
    PostUpdatePlayerStats(*this);
}

void ItemsGrantedWindow::OnDisable() {
    // Covers a window closed without a press on collect; the update is posted only if a hold was
    // still in force.
    if (hold_.Release()) PostUpdatePlayerStats(*this);
}

// Unlike ItemsGrantedWindow, this receipt passes the caller's VIP flag through, adds a clubs group
// and leaves its display to the windows queue.
void ItemsGrantedWithDescription::Show(const std::string& title, std::int32_t creditsAmt,
                                       std::int32_t keysAmt, std::int32_t eggsAmt,
                                       std::int32_t powerupsAmt, std::int32_t clubsAmt,
                                       bool vipApplied, bool freeEgg, const std::string& details) {
    auto* window = ConnectionlessPopupManager::GetWindow<ItemsGrantedWithDescription>();
    if (window == nullptr) return;
    if (window->TitleLabel) window->TitleLabel->SetText(title);
    if (window->DetailsLabel) window->DetailsLabel->SetText(details);
    window->creditsAmount = creditsAmt;
    window->keysAmount = keysAmt;
    window->eggsAmount = eggsAmt;
    window->powerupsAmount = powerupsAmt;
    window->clubsAmount = clubsAmt;
    PlaceCurrencyGroups({window->CreditsLabel, window->KeysLabel, window->EggsLabel,
                         window->PowerupsLabel, window->ClubsLabel},
                        {creditsAmt, keysAmt, eggsAmt, powerupsAmt, clubsAmt},
                        window->GroupPositions);
    // Each notice needs its currency as well as its flag: with the VIP flag set but 0 credits, the
    // VIP notice stays hidden.
    SetShown(window->VipNotification, vipApplied && creditsAmt > 0);
    SetShown(window->FreeEggNotification, freeEgg && eggsAmt > 0);
    // The hold begins now, not when the queue gets to the window, so the deductions also cover the
    // wait.
    window->hold_.Hold(creditsAmt, keysAmt);
    if (AbstractWindowsManager* queue = AbstractWindowsManager::Instance()) {
        queue->AddToQueue(window->gameObject(), kPriority);
    }
}

void ItemsGrantedWithDescription::CollectButtonPressed() {
    // Same order as in the other window: release first, then post, which leaves OnDisable nothing
    // to do.
    hold_.Release();
    PostUpdatePlayerStats(*this);
}

void ItemsGrantedWithDescription::OnDisable() {
    if (hold_.Release()) PostUpdatePlayerStats(*this);
}

}  // namespace zentorra
