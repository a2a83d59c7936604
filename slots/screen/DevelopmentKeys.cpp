/*
 * Polls the keyboard once a frame for a screenshot key and for two held key pairs that change the
 * game's time scale. The screenshot is taken at once within the same update, while the speed is
 * remembered in timeSpeed and passed on only when it changes.
 */
#include "slots/screen/DevelopmentKeys.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIInput.h"

namespace zentorra {

using engine::render::Key;
using engine::ui::UIInput;

std::string DevelopmentKeys::ScreenshotName() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The hour is on the 12-hour clock, so the AM or PM mark is needed to tell morning from
    // afternoon.
    return fmt::format("screenshot-text-{:%Y-%m-%d_%I-%M-%S-%p}.png", local);
}

void DevelopmentKeys::Update() {
    if (UIInput::GetKeyDown(Key::F12)) SaveScreenshot();
    ReadTimeSpeed();
}

void DevelopmentKeys::SaveScreenshot() {
    const std::string name = ScreenshotName();
    auto renderer = engine::render::SdlRenderer::Offscreen();
    // The interface is drawn a second time into an offscreen renderer, and the picture is read
    // from there, not from the window.
    engine::render::DrawList frame;
    engine::ui::FillDrawList(frame);
    renderer->Render(frame);
    const auto picture = renderer->Capture();
    if (!picture || !picture->SavePng(name)) {
        engine::log::Error("The screenshot " + name + " could not be written");
        return;
    }
    engine::log::Error("Captured screenshot " + name);
}

void DevelopmentKeys::ReadTimeSpeed() {
    TimeSpeed wanted = TimeSpeed::normal;
    if (UIInput::GetKey(Key::LeftShift) && UIInput::GetKey(Key::LeftControl)) {
        wanted = TimeSpeed::fast;
    } else if (UIInput::GetKey(Key::LeftShift) && UIInput::GetKey(Key::LeftAlt)) {
        wanted = TimeSpeed::slow;
    }
    // Without this test the scale would be set again on every frame, overriding one set elsewhere.
    if (wanted == timeSpeed) return;
    timeSpeed = wanted;
    // Indexed by the value of TimeSpeed, so the order must stay normal, fast, slow.
    const double scales[] = {1, kFastScale, kSlowScale};
    engine::Time::SetTimeScale(scales[static_cast<int>(wanted)]);
}

}  // namespace zentorra
