#pragma once
// Desktop stand-in for the platform's system information: processor, memory and graphics device.

#include <optional>
#include <string>

namespace platform {

struct SystemInfoAnswers {
    std::string processorType;
    int processorCount = 0;
    int systemMemorySize = 0;    // megabytes
    int graphicsMemorySize = 0;  // megabytes
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
};

class SystemInfo {
public:
    // The processor model and count and the memory of this machine. The game draws through its
    // own renderer, not a graphics device it could ask, so the graphics answers are empty.
    static const SystemInfoAnswers& Answers();
    // Replaces the answers (tests and tools); Restore goes back to the machine's own.
    static void Override(SystemInfoAnswers answers);
    static void Restore();

private:
    static SystemInfoAnswers Desktop();
    static std::optional<SystemInfoAnswers>& current();
};

}  // namespace platform
