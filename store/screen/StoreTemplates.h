#pragma once
// The store's templates, built in code: the store root "prefabs/StoreRoot" (camera, main window
// with its tabs and spend card, every popup with its close or collect control, the store window
// queue and its background, the parent of copied external windows), the tab, row and package
// button templates it makes its tabs from, and the windows of the app's queue that stand for the
// store or show granted goods ("prefabs/MonolithWindows/<class>"). Registered once per engine.

namespace zentorra {

inline constexpr const char* kTabButtonTemplate = "prefabs/Store/TabButton";
inline constexpr const char* kTabButtonHorizontalTemplate = "prefabs/Store/TabButtonHorizontal";
inline constexpr const char* kTabContentsRadioTemplate = "prefabs/Store/TabContentsRadio";
inline constexpr const char* kTabContentsGridTemplate = "prefabs/Store/TabContentsGrid";
inline constexpr const char* kRadioRowTemplate = "prefabs/Store/RadioRow";
inline constexpr const char* kItemButtonTemplate = "prefabs/Store/ItemButton";
inline constexpr const char* kKeyRingTemplate = "prefabs/Store/KeyRing";
inline constexpr const char* kPowerUpIconTemplate = "prefabs/Store/PowerUpIcon";
inline constexpr const char* kEggTemplate = "prefabs/Store/Egg";

void RegisterStoreTemplates();

}  // namespace zentorra
