/*
 * Prepares the store's offers whenever they come on show. ScaledUpsell builds its buttons once, on
 * first enable, and loads them with freshly chosen packages on each enable. Upsell gathers its
 * purchase and video groups on waking, then shows them and counts the showing in the saved
 * preferences.
 */
#include "store/screen/Upsells.h"

#include "app/player/AdsWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "store/screen/StoreTabs.h"

namespace zentorra {

void ScaledUpsell::OnEnable() {
    if (!buttonsCreated) CreateButtons();
    const std::vector<PurchaseModel> packages = ScaledUpsellPackages(
        consumableType, numberOfButtonsToDisplay, OrderButtonsBy, upsellTargetPreference);
    // With fewer packages than buttons, the extra buttons keep what they showed before.
    for (std::size_t i = 0; i < packages.size() && i < actualButtons.size(); ++i) {
        if (actualButtons[i]) actualButtons[i]->Setup(packages[i]);
    }
}

void ScaledUpsell::CreateButtons() {
    // Set before the node check, so creation is attempted just once, even without a displayNode.
    buttonsCreated = true;
    if (!displayNode) return;
    const engine::Ref<ScaledUpsell> self(*this);
    for (std::size_t i = 0; i < numberOfButtonsToDisplay; ++i) {
        engine::GameObject* copy = engine::Instantiate(buttonTemplate, &displayNode->gameObject());
        if (copy == nullptr) continue;
        // The entry is empty if the copy has no StoreItemButton, hence the check in OnEnable.
        actualButtons.emplace_back(copy->GetComponent<StoreItemButton>());
        for (engine::ui::UIButton* button :
             copy->GetComponentsInChildren<engine::ui::UIButton>(true)) {
            button->onClick.Add([self] {
                // The handler can outlive the upsell, so it checks the reference first.
                if (self) self->Clicked();
            });
        }
    }
    // Laid out once, after the copies are in place.
    displayNode->Reposition();
}

void ScaledUpsell::Clicked() {
    PurchaseClicked(*this);
    if (isIndependentWindow) gameObject().SetActive(false);
}

void Upsell::Awake() {
    hasInitialized = true;
    for (ScalePurchaseOnShow* marker :
         gameObject().GetComponentsInChildren<ScalePurchaseOnShow>(true)) {
        // The first marker found decides the group; later ones are ignored.
        OmniPurchaseGroup = marker->gameObject();
        break;
    }
    if (videosGroupTemplate.empty()) return;
    // The copy keeps the template's local position and scale under the upsell.
    if (engine::GameObject* videos = engine::Instantiate(videosGroupTemplate, &gameObject())) {
        EarnMoreVideosGroup = *videos;
    }
}

void Upsell::OnEnable() {
    // Skips an enable that arrives before Awake has set up the groups.
    if (hasInitialized) ShowStep();
}

void Upsell::HandleSocialReceiptInviteSucceeded() {
    ShowStep();
}

void Upsell::ShowStep() {
    engine::Prefs& prefs = engine::Prefs::Current();
    timesOpened = prefs.GetInt(kTimesLookedKey, 0);
    if (OmniPurchaseGroup) OmniPurchaseGroup->SetActive(true);
    // Asked again at each showing, so the video group follows the current availability.
    if (EarnMoreVideosGroup) EarnMoreVideosGroup->SetActive(AdsWrapper::VideoRewardsAvailable());
    // timesOpened keeps the count before this showing: the first time it is 0 and 1 is stored. A
    // successful invite counts as a showing too.
    prefs.SetInt(kTimesLookedKey, timesOpened + 1);
}

}  // namespace zentorra
