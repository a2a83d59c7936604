/*
 * Keeps one replaceable game-services object per process, made on first use.
 */
#include "platform/GameServices.h"

#include <utility>

namespace platform {
namespace {

std::unique_ptr<GameServices>& Installed() {
    static std::unique_ptr<GameServices> service;
    return service;
}

}  // namespace

GameServices& GameServices::Current() {
    auto& service = Installed();
    if (!service) service = std::make_unique<DesktopGameServices>();
    return *service;
}

// The caller receives the old service and its ownership; references from Current last only while
// it lives.
std::unique_ptr<GameServices> GameServices::Install(std::unique_ptr<GameServices> service) {
    return std::exchange(Installed(), std::move(service));
}

}  // namespace platform
