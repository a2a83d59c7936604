#pragma once
// The granted-items windows outside the store, for gifts and invite rewards: a message with the
// currency groups granted and a collect button. While one is up, the credits and keys it grants
// are held back from the HUD counters, so the counters rise only when the player collects.
// What a window held back is released exactly once: at collect, or when the window is closed or
// cleared any other way; a second showing releases the first showing's hold before holding its
// own.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {
class UILabel;
}

namespace zentorra {

// The credits and keys a window holds back from the HUD counters.
class HudHold {
public:
    void Hold(std::int32_t credits, std::int32_t keys);
    // True when something was held.
    bool Release();

private:
    std::int32_t credits_ = 0;
    std::int32_t keys_ = 0;
    bool holding_ = false;
};

// Shows the groups with an amount above 0, packed from the first position in the order given.
void PlaceCurrencyGroups(const std::vector<engine::Ref<engine::ui::UILabel>>& labels,
                         const std::vector<std::int32_t>& amounts,
                         const std::vector<engine::ui::Vec3>& positions);

class ItemsGrantedWindow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Window;
    std::vector<engine::ui::Vec3> GroupPositions;
    engine::Ref<engine::ui::UILabel> MessageLabel;
    engine::Ref<engine::ui::UILabel> CreditsLabel;
    engine::Ref<engine::ui::UILabel> KeysLabel;
    engine::Ref<engine::ui::UILabel> EggsLabel;
    engine::Ref<engine::ui::UILabel> PowerupsLabel;
    engine::Ref<engine::GameObject> VipNotification;
    engine::Ref<engine::GameObject> FreeEggNotification;
    engine::Ref<engine::ui::UILabel> ButtonLabel;
    std::string defaultMessageLocKey = "YOU_HAVE_EARNED";
    std::int32_t creditsAmount = 0;
    std::int32_t keysAmount = 0;
    std::int32_t eggsAmount = 0;
    std::int32_t powerupsAmount = 0;
    std::array<bool, 4> occupiedPositions{};

    static void Show(std::int32_t creditsAmt);
    static void Show(const std::string& message, std::int32_t creditsAmt,
                     const std::string& localizedText);
    static void Show(std::int32_t creditsAmt, std::int32_t keysAmt, std::int32_t eggsAmt,
                     std::int32_t powerupsAmt);
    static void Show(const std::string& message, std::int32_t creditsAmt, std::int32_t keysAmt,
                     std::int32_t eggsAmt, std::int32_t powerupsAmt);
    static void Show(std::int32_t creditsAmt, std::int32_t keysAmt, std::int32_t eggsAmt,
                     std::int32_t powerupsAmt, bool vipApplied, bool freeEgg);
    static void Show(const std::string& message, std::int32_t creditsAmt, std::int32_t keysAmt,
                     std::int32_t eggsAmt, std::int32_t powerupsAmt, bool vipApplied, bool freeEgg);

    // Releases the hold and refreshes the player's displays.
    void CollectButtonPressed();

protected:
    void OnDisable() override;

private:
    static ItemsGrantedWindow* Get();
    void Fill(const std::string& message, std::int32_t credits, std::int32_t keys,
              std::int32_t eggs, std::int32_t powerups, bool vipShown, bool freeEggShown);
    void Present();

    HudHold hold_;
};

class ItemsGrantedWithDescription : public engine::Behaviour {
public:
    static constexpr int kPriority = 127;

    std::vector<engine::ui::Vec3> GroupPositions;
    engine::Ref<engine::ui::UILabel> TitleLabel;
    engine::Ref<engine::ui::UILabel> DetailsLabel;
    engine::Ref<engine::ui::UILabel> CreditsLabel;
    engine::Ref<engine::ui::UILabel> KeysLabel;
    engine::Ref<engine::ui::UILabel> EggsLabel;
    engine::Ref<engine::ui::UILabel> PowerupsLabel;
    engine::Ref<engine::ui::UILabel> ClubsLabel;
    engine::Ref<engine::GameObject> VipNotification;
    engine::Ref<engine::GameObject> FreeEggNotification;
    std::int32_t creditsAmount = 0;
    std::int32_t keysAmount = 0;
    std::int32_t eggsAmount = 0;
    std::int32_t powerupsAmount = 0;
    std::int32_t clubsAmount = 0;

    // Queued in the app's window queue.
    static void Show(const std::string& title, std::int32_t creditsAmt, std::int32_t keysAmt,
                     std::int32_t eggsAmt, std::int32_t powerupsAmt, std::int32_t clubsAmt,
                     bool vipApplied, bool freeEgg, const std::string& details);
    void CollectButtonPressed();

protected:
    void OnDisable() override;

private:
    HudHold hold_;
};

}  // namespace zentorra
