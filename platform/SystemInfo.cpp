/*
 * Reads this machine's processor and memory figures once and stores them in the service; a figure
 * that cannot be read becomes an empty string or 0.
 */
#include "platform/SystemInfo.h"

#include <unistd.h>

#include <fstream>
#include <thread>

namespace platform {
namespace {

std::string ProcessorModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        // Takes the first such line, so the other cores' entries are not read; "model name : X
        // 100" gives "X 100".
        if (line.rfind("model name", 0) != 0) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) break;
        const auto start = line.find_first_not_of(' ', colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

int MemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying so that the product fits where long has 32 bits: 2097152 pages of
    // 4096 bytes give 8192 megabytes.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace

std::unique_ptr<SystemInfo> SystemInfo::MakeDefault() {
    SystemInfoAnswers answers;
    answers.processorType = ProcessorModel();
    // The standard library may answer 0 when the count is unknown.
    answers.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    answers.systemMemorySize = MemoryMegabytes();
    return std::make_unique<SystemInfo>(std::move(answers));
}

}  // namespace platform
