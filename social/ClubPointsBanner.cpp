/*
 * Builds the club-points window in code and registers that builder under the
 * ClubScoreNotificationManager class. The builder stores its two labels in the component, which
 * later writes the reason and the amount into them. Registration has to come before placing, since
 * placing asks the popup manager for the window by that same class.
 */
#include "social/ClubPointsBanner.h"

#include "appui/screens/LocalizedText.h"
#include "social/ClubScoreNotificationManager.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec2;

constexpr Vec2 kSize{640, 400};
constexpr Color kFrameColour{0.14F, 0.12F, 0.34F, 1};
constexpr Color kGold{1, 0.85F, 0.35F, 1};

void BuildBanner(GameObject& root) {
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kSize, kFrameColour);
    auto& title = windows::AddLabel(root, "Title", {0, kSize.y / 2 - 55, 0}, 44, 560);
    title.SetColor(kGold);
    title.SetText(LocalizedText("club_points", "Club Points"));
    auto& banner = root.AddComponent<ClubScoreNotificationManager>();
    banner.clubGainContext = windows::AddLabel(root, "Reason", {0, 50, 0}, 36, 560);
    banner.clubPointsAmount = windows::AddLabel(root, "Points", {0, -30, 0}, 60, 560);
    banner.clubPointsAmount->SetColor(kGold);
    // The button's callback runs long after this function returns, so it keeps a Ref and tests it
    // before hiding the window.
    const engine::Ref<GameObject> self(root);
    windows::AddButton(root, "OkButton", {0, -130, 0}, {260, 84}, LocalizedText("ok", "OK"),
                       [self] {
                           if (self) self->SetActive(false);
                       });
}

}  // namespace

void RegisterClubPointsBanner() {
    RegisterWindowClass<ClubScoreNotificationManager>(BuildBanner);
}

void PlaceClubPointsBanner() {
    ConnectionlessPopupManager::GetWindow<ClubScoreNotificationManager>();
}

}  // namespace zentorra
