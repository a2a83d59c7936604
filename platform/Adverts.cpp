#include "platform/Adverts.h"

#include <utility>

#include "engine/log/Log.h"

namespace platform {
namespace {

std::unique_ptr<Adverts>& Installed() {
    static std::unique_ptr<Adverts> service;
    return service;
}

}  // namespace

Adverts& Adverts::Current() {
    auto& service = Installed();
    if (!service) service = std::make_unique<DesktopAdverts>();
    return *service;
}

std::unique_ptr<Adverts> Adverts::Install(std::unique_ptr<Adverts> service) {
    // Returns the former service to the caller, or null if there was none. Installing null makes
    // the next Current create a desktop service.
    return std::exchange(Installed(), std::move(service));
}

DesktopAdverts::Answer DesktopAdverts::Next() {
    if (script_.empty()) return Answer::NotShow;
    const Answer answer = script_.front();
    script_.pop_front();
    return answer;
}

bool DesktopAdverts::ShowInterstitial(const std::string& placement,
                                      std::function<void()> onClosed) {
    const Answer answer = Next();
    requests_.push_back({"interstitial", placement, answer});
    if (answer == Answer::Fail) engine::log::Warning("Adverts: the interstitial failed to show");
    // An answer is used up and recorded even when the request is refused here.
    if (answer != Answer::Show || Showing()) return false;
    onClosed_ = std::move(onClosed);
    return true;
}

bool DesktopAdverts::ShowRewardedVideo(const std::string& placement,
                                       std::function<void()> onWatched) {
    const Answer answer = Next();
    requests_.push_back({"rewarded", placement, answer});
    if (answer == Answer::Fail) engine::log::Warning("Adverts: the rewarded video failed to show");
    // Only Watched runs the callback; Show returns true without it.
    if (answer == Answer::Watched && onWatched) onWatched();
    return answer == Answer::Watched || answer == Answer::Show;
}

void DesktopAdverts::Dismiss() {
    // The member is emptied before the call, so a callback that opens another interstitial keeps
    // the new one.
    auto closed = std::exchange(onClosed_, nullptr);
    if (closed) closed();
}

}  // namespace platform
