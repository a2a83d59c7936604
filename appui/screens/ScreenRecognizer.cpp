/*
 * Keeps the stored orientation preference, the directions auto-rotation may take and the screen
 * itself in step. ScreenRecognizer loads the orientation once, from Start or OnSceneLoaded,
 * whichever runs first, and a coroutine then locks the screen and sets the directions again after
 * a delay. The static methods share one OrientationState, so a choice made in
 * ScreenOrientationOption is seen by later callers. ControlAutoRotation is the common step that
 * turns a mode into allowed directions.
 */
#include "appui/screens/ScreenRecognizer.h"

#include "appui/screens/LocalizedText.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"

namespace zentorra {

namespace {
using engine::ui::ScreenOrientation;

// The rotation settings in force, and how the device is held when a caller has said so; an empty
// `held` means the screen's own orientation is used.
struct OrientationState {
    AutoRotation rotation;
    std::optional<ScreenOrientation> held;
};

// Falls back to a local static when the engine has no state to give, so callers can use the
// reference without a null test.
OrientationState& State() {
    static OrientationState none;
    auto* state = engine::StaticState<OrientationState>();
    return state != nullptr ? *state : none;
}

std::string ScreenName(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
    }
    return "Unknown";
}
}  // namespace

std::string ScreenRecognizer::Name(Orientation orientation) {
    switch (orientation) {
        case Orientation::PORTRAIT:
            return "PORTRAIT";
        case Orientation::LANDSCAPE:
            return "LANDSCAPE";
        case Orientation::BOTH:
            return "BOTH";
        case Orientation::KINDLE:
            return "KINDLE";
    }
    return "BOTH";
}

ScreenRecognizer::Orientation ScreenRecognizer::PreferredOrientation() {
    switch (engine::Prefs::Current().GetInt(kPreference, 0)) {
        case 2:
            return Orientation::LANDSCAPE;
        case 1:
            return Orientation::PORTRAIT;
        default:
            return Orientation::BOTH;
    }
}

void ScreenRecognizer::SetPreferredOrientation(Orientation orientation) {
    // The stored numbers are not the enum's values: PORTRAIT is 0 in the enum but stored as 1.
    // KINDLE has no number of its own; it is stored as 0 and reads back as BOTH.
    const int stored = orientation == Orientation::PORTRAIT    ? 1
                       : orientation == Orientation::LANDSCAPE ? 2
                                                               : 0;
    engine::Prefs::Current().SetInt(kPreference, stored);
}

void ScreenRecognizer::YieldForceOrientation(Orientation orientation) {
    SetPreferredOrientation(orientation);
    engine::log::Warning(Name(orientation));
    // Must come before ControlAutoRotation, which returns before turning the screen while
    // autoRotate is false, as an earlier lock may have left it.
    State().rotation.autoRotate = true;
    ControlAutoRotation(orientation);
}

void ScreenRecognizer::ControlAutoRotation(Orientation orientation) {
    engine::log::Warning("CONTROL AUTO ROTATION FROM " +
                         ScreenName(engine::ui::Screen::orientation()) + " TO " +
                         Name(orientation));
    AutoRotation& rotation = State().rotation;
    // Each test excludes the opposite mode, so BOTH and KINDLE pass both. KINDLE then loses
    // LandscapeRight and PortraitUpsideDown, leaving one direction of each kind.
    const bool landscape = orientation != Orientation::PORTRAIT;
    const bool portrait = orientation != Orientation::LANDSCAPE;
    const bool kindle = orientation == Orientation::KINDLE;
    rotation.landscapeLeft = landscape;
    rotation.landscapeRight = landscape && !kindle;
    rotation.portrait = portrait;
    rotation.portraitUpsideDown = portrait && !kindle;
    // The device turns a screen that auto-rotates out of a direction it may no longer take.
    if (!rotation.autoRotate) return;
    const ScreenOrientation current = engine::ui::Screen::orientation();
    const bool allowed =
        (current == ScreenOrientation::LandscapeLeft && rotation.landscapeLeft) ||
        (current == ScreenOrientation::LandscapeRight && rotation.landscapeRight) ||
        (current == ScreenOrientation::Portrait && rotation.portrait) ||
        (current == ScreenOrientation::PortraitUpsideDown && rotation.portraitUpsideDown);
    if (!allowed) {
        // The fallback is itself an allowed direction in every mode: LandscapeLeft is open in all
        // but PORTRAIT, which allows Portrait. For example, LANDSCAPE chosen on a Portrait screen
        // turns it to LandscapeLeft.
        engine::ui::Screen::SetOrientation(rotation.landscapeLeft ? ScreenOrientation::LandscapeLeft
                                                                  : ScreenOrientation::Portrait);
    }
}

// Applies the stored preference without writing it again, undoing a temporary lock set through
// SetAutoRotation.
void ScreenRecognizer::RestorePreferredOrientation() {
    State().rotation.autoRotate = true;
    ControlAutoRotation(PreferredOrientation());
}

const AutoRotation& ScreenRecognizer::CurrentAutoRotation() {
    return State().rotation;
}

// Replaces the settings without turning the screen or touching the stored preference.
void ScreenRecognizer::SetAutoRotation(const AutoRotation& rotation) {
    State().rotation = rotation;
}

ScreenOrientation ScreenRecognizer::DeviceOrientation() {
    const auto& held = State().held;
    return held ? *held : engine::ui::Screen::orientation();
}

void ScreenRecognizer::SetDeviceOrientation(std::optional<ScreenOrientation> held) {
    State().held = held;
}

void ScreenRecognizer::Start() {
    LoadOrientation();
}

void ScreenRecognizer::OnSceneLoaded(const std::string& /*sceneName*/) {
    LoadOrientation();
}

void ScreenRecognizer::LoadOrientation() {
    // Start and OnSceneLoaded both lead here; the flag keeps the second from starting another Lock
    // coroutine.
    if (gameOriantationLoaded_) return;
    Orientation lock = tabletOrientation;
    if (!useLockScreen) {
        // Without a lock screen the player's preference replaces tabletOrientation.
        // YieldForceOrientation also writes it back, so an unknown stored value such as 7 becomes
        // 0.
        lock = PreferredOrientation();
        YieldForceOrientation(lock);
    }
    StartCoroutine(Lock(lock));
    gameOriantationLoaded_ = true;
}

engine::Routine ScreenRecognizer::Lock(Orientation orientation) {
    const ScreenOrientation held = DeviceOrientation();
    switch (orientation) {
        case Orientation::PORTRAIT:
            // Locks portrait just when the device is already held that way, keeping the
            // upside-down variant. Otherwise auto-rotation is left as it was.
            if (held == ScreenOrientation::Portrait ||
                held == ScreenOrientation::PortraitUpsideDown) {
                engine::ui::Screen::SetOrientation(held);
                State().rotation.autoRotate = false;
            }
            break;
        case Orientation::LANDSCAPE:
            // Unlike portrait, this locks however the device is held: LandscapeRight stays, and
            // anything else becomes LandscapeLeft.
            engine::ui::Screen::SetOrientation(held == ScreenOrientation::LandscapeRight
                                                   ? ScreenOrientation::LandscapeRight
                                                   : ScreenOrientation::LandscapeLeft);
            State().rotation.autoRotate = false;
            break;
        case Orientation::BOTH:
            State().rotation.autoRotate = true;
            break;
        case Orientation::KINDLE:
            break;
    }
    co_await engine::WaitForSeconds{kLockDelay};
    // After a lock above, autoRotate is false and this updates the allowed directions without
    // turning the screen. With autoRotate still true it can also turn it.
    ControlAutoRotation(orientation);
}

// Names are looked up once here, so they have to be in place before UpdateSelection shows one.
void ScreenOrientationOption::Awake() {
    ScreenOptionPrettyNames[ScreenOption::NONE] = LocalizedText("orientation_none");
    ScreenOptionPrettyNames[ScreenOption::PORTRAIT] = LocalizedText("orientation_portrait");
    ScreenOptionPrettyNames[ScreenOption::LANDSCAPE] = LocalizedText("orientation_landscape");
}

// Reads the preference again at each opening, so the label shows a choice made elsewhere in the
// meantime.
void ScreenOrientationOption::OnEnable() {
    switch (ScreenRecognizer::PreferredOrientation()) {
        case ScreenRecognizer::Orientation::PORTRAIT:
            UpdateSelection(ScreenOption::PORTRAIT);
            break;
        case ScreenRecognizer::Orientation::LANDSCAPE:
            UpdateSelection(ScreenOption::LANDSCAPE);
            break;
        default:
            UpdateSelection(ScreenOption::NONE);
            break;
    }
}

// The selector's numbers match the stored ones: 2 is landscape, 1 portrait, anything else both.
// Choosing 2 stores 2, turns a portrait screen and then shows the landscape name.
void ScreenOrientationOption::onSelectedScreenOption(std::int32_t selection) {
    ScreenOption option = ScreenOption::NONE;
    if (selection == 2) {
        ScreenRecognizer::YieldForceOrientation(ScreenRecognizer::Orientation::LANDSCAPE);
        option = ScreenOption::LANDSCAPE;
    } else if (selection == 1) {
        ScreenRecognizer::YieldForceOrientation(ScreenRecognizer::Orientation::PORTRAIT);
        option = ScreenOption::PORTRAIT;
    } else {
        ScreenRecognizer::YieldForceOrientation(ScreenRecognizer::Orientation::BOTH);
    }
    UpdateSelection(option);
}

void ScreenOrientationOption::UpdateSelection(ScreenOption selection) {
    currentOption = selection;
    // The option is recorded even with no label attached. A name missing from the map would show
    // as empty text, since indexing inserts an empty string.
    if (selectedLabel) selectedLabel->SetText(ScreenOptionPrettyNames[selection]);
}

}  // namespace zentorra
