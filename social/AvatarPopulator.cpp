/*
 * Builds the avatar selection grid and passes a slot's click on to the avatar manager. The
 * populator polls in Update until a manager is ready, then makes one slot per listed avatar from
 * the registered template and lays out the grid. RegisterAvatarSlotTemplate has to run before
 * that, since the slots are instantiated by the template's name. A click stores the choice through
 * the manager, hides the selection and brings the profile editing panel back.
 */
#include "social/AvatarPopulator.h"

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "social/AvatarManager.h"
#include "social/UIClubsProfile.h"
#include "ui/WindowBuilder.h"

namespace zentorra {

void AvatarSlot::OnClick() {
    AvatarManager* manager = AvatarManager::Instance();
    if (manager == nullptr) return;
    // An ordinary slot identifies its avatar by the sprite its icon is showing, so the icon must
    // have been set before a click can pick the right one.
    manager->PlayerAvatar(isFacebook ? std::string(AvatarManager::kFacebookSprite)
                                     : (icon ? icon->spriteName() : std::string()));
    manager->SelectionWindowSetActive(false);
    if (editProfilePanel) editProfilePanel->SetActive(true);
}

void AvatarSlot::SetAvatarSprite(const std::string& mName, bool makePixelPerfect) {
    if (icon) UIClubsProfile::SetAvatarSprite(*icon, mName, makePixelPerfect);
}

void AvatarPopulator::Awake() {
    Answers("Reposition", &AvatarPopulator::Reposition);
}

void AvatarPopulator::Update() {
    if (isInit_) return;
    AvatarManager* manager = AvatarManager::Instance();
    if (manager == nullptr || !manager->IsReady()) return;
    // Set before the slots are made, so the build runs a single time even if it stops early on a
    // missing template.
    isInit_ = true;
    // The list's size replaces the preset amount: nine avatars make nine slots, whatever
    // displayAmount held before.
    displayAmount = static_cast<int>(manager->AvatarList().size());
    engine::log::Info("LOADING AVATARS");
    engine::GameObject* parent = grid ? &grid->gameObject() : &gameObject();
    for (int i = 0; i < displayAmount; ++i) {
        engine::GameObject* object = engine::Instantiate(kSlotTemplate, parent);
        if (object == nullptr) break;
        // The template root is created inactive, so the copy has to be switched on here.
        object->SetActive(true);
        auto* slot = object->GetComponent<AvatarSlot>();
        if (slot == nullptr) continue;
        if (slot->icon && manager->avatarAtlas) slot->icon->SetAtlas(manager->avatarAtlas);
        slot->SetAvatarSprite(manager->GetSpriteFromIndex(i), false);
        slot->editProfilePanel = editProfile;
        avatarSlots_.emplace_back(slot);
    }
    Reposition();
    // The grid is laid out at once and again 0.2 s later, under the name that Awake registered.
    Invoke("Reposition", &AvatarPopulator::Reposition, 0.2);
}

void AvatarPopulator::Reposition() {
    if (grid) grid->Reposition();
}

void RegisterAvatarSlotTemplate() {
    engine::RegisterTemplate(AvatarPopulator::kSlotTemplate, [](engine::GameObject& root) {
        root.SetActive(false);
        auto& slot = root.AddComponent<AvatarSlot>();
        auto& icon = windows::AddSprite(root, "Icon", {}, {120, 120}, {1, 1, 1, 1}, 3);
        icon.SetAtlas(AvatarManager::PlaceholderAtlas());
        slot.icon = icon;
        // The click handler holds a Ref and resolves it on each click, so a slot that is gone by
        // then is skipped instead of being reached through a dangling reference.
        const engine::Ref<AvatarSlot> self(slot);
        engine::ui::AddWidgetCollider(icon.gameObject());
        icon.gameObject().AddComponent<engine::ui::UIButton>().onClick.Add([self] {
            if (AvatarSlot* s = self.Get()) s->OnClick();
        });
    });
}

}  // namespace zentorra
