#pragma once
// The persistent UI root in a headless world, a counter standing in for the slot engine's
// overlays, and helpers to make windows under the window queue.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweens.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"
#include "ui/OtherWindowsManager.h"
#include "ui/SpinOverlay.h"
#include "ui/WindowBuilder.h"

namespace zentorra::testing {

class WindowFixture : public AppFixture {
protected:
    WindowFixture() {
        engine::log::SetEcho(false);
        SetSpinOverlayHook({[this] { ++overlaysAdded; }, [this] { ++overlaysRemoved; }, {}});
        RegisterMonolithTemplates();
        monolith = Monolith::Instance();
        queue = OtherWindowsManager::Instance();
    }
    ~WindowFixture() override {
        // The world outlives this fixture's counters: the queue's last release must not reach them.
        SetSpinOverlayHook({});
        engine::log::SetEcho(true);
    }

    // An inactive window under the queue, with or without the queue's settings.
    engine::GameObject& Window(const std::string& name,
                               std::optional<WindowDarkenType> darken = WindowDarkenType::Full,
                               bool clickThrough = false) {
        engine::GameObject& window = windows::AddChild(queue->gameObject(), name);
        window.SetActive(false);
        if (darken) {
            auto& settings = window.AddComponent<QueuedWindow>();
            settings.DarkenBackgroundType = *darken;
            settings.AllowClickThrough = clickThrough;
        }
        return window;
    }

    engine::GameObject& Full() const { return *queue->backgroundFull; }
    engine::GameObject& Banner() const { return *queue->backgroundBanner; }
    engine::GameObject& ClickStop() const { return *queue->backgroundClickStop; }
    static float AlphaOf(const engine::GameObject& background) {
        return background.GetComponent<engine::ui::UISprite>()->alpha();
    }
    int OverlaysHeld() const { return overlaysAdded - overlaysRemoved; }

    engine::log::Capture log;
    int overlaysAdded = 0;
    int overlaysRemoved = 0;
    Monolith* monolith = nullptr;
    OtherWindowsManager* queue = nullptr;
};

}  // namespace zentorra::testing
