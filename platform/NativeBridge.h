#pragma once
// The phone's bridge to the native plugin classes, as the desktop has it: a plugin object per
// Java class (by the class's full name, as its static "instance" would give it), methods called
// by name with simple arguments and a text result, and callbacks that name a scene object and
// one of its methods and pass one string. Callbacks are queued and delivered on the main thread
// at the start of the next frame's per-frame hooks, by message to the first active object of
// that name; one whose object is missing is lost, as on the phone.

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// One argument of a native call.
using NativeArg = std::variant<std::string, bool, int, std::vector<std::string>>;

class NativePlugin {
public:
    virtual ~NativePlugin() = default;
    // The method's text result ("" for a method without one). Throws, as a Java exception
    // surfaces in the caller, for a method the plugin does not have.
    virtual std::string Call(std::string_view method, const std::vector<NativeArg>& args) = 0;
};

class NativeBridge {
public:
    // The plugin of that Java class in the running engine; null when it has none (the phone's
    // "instance" giving nothing).
    static NativePlugin* Instance(std::string_view className);
    static void Register(std::string className, std::shared_ptr<NativePlugin> plugin);
    static void Unregister(std::string_view className);

    // Queues the call of `method` on the scene object named `objectName` with `payload`.
    static void SendCallback(std::string objectName, std::string method, std::string payload);
    // Delivers the callbacks queued before this frame; the bridge's own pump calls it.
    static void DeliverCallbacks();
    static std::size_t PendingCallbacks();
};

}  // namespace platform
