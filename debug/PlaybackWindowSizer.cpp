/*
 * Turns the resolution table into marks measured from the top left of the screen and draws them on
 * ImGui's foreground list each frame. The sizes are absolute, so a mark for a larger screen than
 * the current one falls outside it.
 */
#include "debug/PlaybackWindowSizer.h"

#include <fmt/format.h>
#include <imgui.h>

#include "debug/OverlayPanel.h"

namespace zentorra::debug {
namespace {
constexpr float kAreaWidth = 50;
constexpr float kAreaHeight = 15;
constexpr float kBox = 5;
constexpr ImU32 kInk = IM_COL32(255, 255, 255, 255);
}  // namespace

std::vector<PlaybackWindowSizer::Mark> PlaybackWindowSizer::Marks() {
    std::vector<Mark> marks;
    for (const Size& size : kResolutions) {
        const auto w = static_cast<float>(size.width);
        const auto h = static_cast<float>(size.height);
        // For 320x240 the text area starts at (265, 225) and the box at (313, 233).
        marks.push_back(
            {fmt::format("{}x{}", size.width, size.height), w - 55, h - 15, w - 7, h - 7});
    }
    return marks;
}

void PlaybackWindowSizer::AwakeOnRegisteredDevice() {
    AddOverlayPanel(*this);
}

void PlaybackWindowSizer::Draw(float screenWidth, float screenHeight) {
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    for (const Mark& mark : Marks()) {
        const ImVec2 textSize = ImGui::CalcTextSize(mark.text.c_str());
        // Subtracting the text's size from the area's far corner aligns it right and bottom: for
        // 320x240 it ends at (315, 240), whatever its length.
        draw->AddText(ImVec2(mark.x + kAreaWidth - textSize.x, mark.y + kAreaHeight - textSize.y),
                      kInk, mark.text.c_str());
        draw->AddRect(ImVec2(mark.boxX, mark.boxY), ImVec2(mark.boxX + kBox, mark.boxY + kBox),
                      kInk);
    }
    currentResolution =
        fmt::format("{}x{}", static_cast<int>(screenWidth), static_cast<int>(screenHeight));
    draw->AddText(ImVec2(0, 0), kInk, currentResolution.c_str());
}

}  // namespace zentorra::debug
