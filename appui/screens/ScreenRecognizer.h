#pragma once
// The player's orientation preference (portrait, landscape or following the device), applied
// to the screen when a scene starts, and the settings control that changes it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

// The directions auto-rotation may take, and whether the screen follows the device at all.
struct AutoRotation {
    bool autoRotate = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    bool portrait = true;
    bool portraitUpsideDown = true;
    friend bool operator==(const AutoRotation&, const AutoRotation&) = default;
};

class ScreenRecognizer : public engine::Behaviour {
public:
    enum class Orientation : std::int32_t { PORTRAIT = 0, LANDSCAPE = 1, BOTH = 2, KINDLE = 3 };

    static constexpr const char* kPreference = "PreferredScreenOrientation";
    static constexpr double kLockDelay = 0.5;

    bool useLockScreen = false;
    Orientation tabletOrientation = Orientation::BOTH;

    // From the preference: 2 landscape, 1 portrait, anything else (or none) both.
    static Orientation PreferredOrientation();
    static void SetPreferredOrientation(Orientation orientation);
    static void YieldForceOrientation(Orientation orientation);
    static void ControlAutoRotation(Orientation orientation);
    static void RestorePreferredOrientation();
    static const AutoRotation& CurrentAutoRotation();
    // For screens that lock the orientation for a while (the store).
    static void SetAutoRotation(const AutoRotation& rotation);

    // How the device is held; on the desktop, the window's orientation unless told otherwise.
    static engine::ui::ScreenOrientation DeviceOrientation();
    static void SetDeviceOrientation(std::optional<engine::ui::ScreenOrientation> held);

    static std::string Name(Orientation orientation);

protected:
    void Start() override;
    void OnSceneLoaded(const std::string& sceneName) override;

private:
    void LoadOrientation();
    engine::Routine Lock(Orientation orientation);
    bool gameOriantationLoaded_ = false;
};

class ScreenOrientationOption : public engine::Behaviour {
public:
    enum class ScreenOption : std::int32_t { NONE = 0, PORTRAIT = 1, LANDSCAPE = 2 };

    std::map<ScreenOption, std::string> ScreenOptionPrettyNames;
    engine::Ref<engine::ui::UILabel> selectedLabel;
    ScreenOption currentOption = ScreenOption::NONE;

    // The selector's change: applies the choice, then shows it.
    void onSelectedScreenOption(std::int32_t selection);
    void UpdateSelection(ScreenOption selection);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace zentorra
