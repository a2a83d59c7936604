/*
 * Gives advert tests a fixture with a configured app, and two views of the UI: its texts as
 * strings and its picture as a file. Both views fill a draw list from the UI as it stands, so a
 * test must step frames before looking. The constructor only prepares the app; Start builds the
 * advert objects.
 */
#pragma once
// A scene with the player, the window system and the advert objects over the mediation
// stand-in, whose loads are ready one frame after they are asked for.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ads/AdsInstall.h"
#include "ads/AdsManager.h"
#include "ads/ApplovinMaxPlugin.h"
#include "ads/RewardedVideoController.h"
#include "app/config/ApplicationConfig.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UIDraw.h"
#include "platform/MediationSdk.h"
#include "ui/WindowTestSupport.h"

namespace zentorra::testing {

// The texts the UI draws now, one per label.
inline std::vector<std::string> DrawnTexts() {
    engine::render::DrawList list;
    engine::ui::FillDrawList(list);
    std::vector<std::string> texts;
    for (const auto& command : list.commands) {
        // Commands that aren't text are passed over.
        if (const auto* text = std::get_if<engine::render::Text>(&command)) {
            std::string line;
            // The lines of a wrapped label are joined with nothing between them, so a text
            // searched for should lie within one line.
            for (const auto& textLine : text->lines) {
                for (const auto& run : textLine.runs) line += run.text;
            }
            texts.push_back(line);
        }
    }
    return texts;
}

// A picture of the UI, drawn off-screen as the game draws it, into the build's test folder.
inline bool Screenshot(engine::HeadlessWorld& world, const std::string& name) {
    const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
        engine::ui::FillDrawList(frame);
    };
    // The folder is a macro that the build has to define.
    const std::string file = fmt::format("{}/{}", BREVANTO_TEST_OUTPUT_DIR, name);
    return engine::render::TakeScreenshot(world.GetEngine(), screens, {file, 10, 1280, 720});
}

// The reward is a text because a plain number is refused as an error.
inline constexpr const char* kVideoKnob =
    R"({"video_ads":{"enabled":true,"level":1},"video_ad_reward":"25","rv_dl":{"c":3}})";

class AdsFixture : public WindowFixture {
protected:
    using Sdk = platform::MediationSdk;
    using Cb = Sdk::Callback;

    // Each format has its own unit id, so a fired callback can name exactly one of them.
    AdsFixture() : app_(BuildScoredApp()) {
        auto config = std::make_shared<ApplicationConfig>();
        config->APPLOVIN_SDK_KEY = "sdk-secret";
        config->Free_Android = std::make_shared<AndroidConfig>();
        config->Free_Android->bannerAdUnitId = "banner-unit";
        config->Free_Android->interstitialAdUnitId = "inter-unit";
        config->Free_Android->rewardedVideAdUnitId = "video-unit";
        app_.appConfig = config;
        player().level = 10;
    }

    // The knob is stored and the objects exist before OnDataReady is posted, because the manager
    // reads the knob on that notification. The four frames then leave room for the first loads,
    // which need one frame each.
    void Start(const char* knob = kVideoKnob) {
        InstallAds();
        prefs().SetString(AdsManager::kKnobKey, knob);
        BuildAdsObjects();
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnDataReady);
        world.StepFrames(4);
    }

    static Player& player() { return *App::Player(); }
    static Sdk& sdk() { return Sdk::Current(); }
    static RewardedVideoController& videos() { return *RewardedVideoController::Instance(); }
    static ApplovinMaxPlugin& bridge() { return *ApplovinMaxPlugin::Instance(); }
    // Raises an SDK callback by hand, for the unit the caller names.
    void Fire(Sdk::Format format, Cb callback, const std::string& unit) {
        sdk().Fire({format, callback, unit});
    }

private:
    Sdk::Scoped sdk_{Sdk::MakeDefault()};
    App& app_;
};

}  // namespace zentorra::testing
