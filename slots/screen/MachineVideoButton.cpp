#include "slots/screen/MachineVideoButton.h"

#include "ads/RewardedVideoButton.h"
#include "slots/screen/TemplateParts.h"
#include "ui/layout/UISavedLayouts.h"

namespace zentorra {

namespace {
using namespace template_parts;

constexpr int kVideoDepth = 21;
}  // namespace

// Right of the reel frame in landscape, above the double-up button; in portrait between the
// reels and the spin controls. Its children hide and show with the videos' availability.
void BuildVideoButton(GameObject& screen) {
    GameObject& holder = AddChild(screen, "RewardedVideo", {546, 120, 0});
    holder.SetActive(false);
    auto& place = holder.AddComponent<UISavedLayoutTransform>();
    place.landscapeLayout = {{546, 120, 0}, {}, {1, 1, 1}};
    place.portraitLayout = {{230, -230, 0}, {}, {1, 1, 1}};
    auto& button = AddButton(
        holder, "Button", {}, {176, 90}, "FREE\nCREDITS", [] {}, kVideoDepth);
    if (auto* caption = holder.FindChild("Button/Caption")) {
        caption->GetComponent<engine::ui::UILabel>()->SetMaxFontSize(26);
    }
    GameObject& badge = Tile(holder, "VideoReady", {66, 32, 0}, {32, 32}, {0.9f, 0.15f, 0.15f, 1},
                             "!", 26, kVideoDepth + 2);
    auto& video = holder.AddComponent<RewardedVideoButton>();
    video.button = &button;
    video.notificationIcon = &badge;
    holder.SetActive(true);
}

}  // namespace zentorra
