#pragma once
// Desktop stand-in for the platform's system information: processor, memory and graphics device.

#include <memory>
#include <string>
#include <utility>

#include "engine/service/Service.h"

namespace platform {

struct SystemInfoAnswers {
    std::string processorType;
    int processorCount = 0;
    int systemMemorySize = 0;    // megabytes
    int graphicsMemorySize = 0;  // megabytes
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
};

// Tests and tools install other answers: SystemInfo::Scoped(std::make_unique<SystemInfo>(a)).
class SystemInfo : public engine::Service<SystemInfo> {
public:
    explicit SystemInfo(SystemInfoAnswers answers) : answers_(std::move(answers)) {}

    static const SystemInfoAnswers& Answers() { return Current().answers_; }

    // The processor model and count and the memory of this machine. The game draws through its
    // own renderer, not a graphics device it could ask, so the graphics answers are empty.
    static std::unique_ptr<SystemInfo> MakeDefault();

private:
    SystemInfoAnswers answers_;
};

}  // namespace platform
