#pragma once
// The device plugins as this desktop's plugin registry has them: the Java classes of the device
// id, advertising id, device properties and push registration, answering from
// NativeDevice::Answers() at each call. A method whose answer the device lacks throws, as the
// Java call would.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/NativeBridge.h"

namespace platform {

inline constexpr const char* kDeviceIdPluginClass = "com.zentorra.plugins.DeviceIdPlugin";
inline constexpr const char* kAdIdPluginClass = "com.zentorra.plugins.AdIdPlugin";
inline constexpr const char* kDevicePropertiesClass = "com.zentorra.plugins.DeviceProperties";
inline constexpr const char* kRemoteNotificationPluginClass =
    "com.zentorra.plugins.gcm.RemoteNotificationPlugin";

// Each class's plugin, for a new registry.
std::vector<std::pair<std::string, std::shared_ptr<NativePlugin>>> DesktopDevicePlugins();

}  // namespace platform
