#include "ui/FrameSkipper.h"

#include <algorithm>
#include <limits>

namespace zentorra {

FrameSkipper::LogicId FrameSkipper::AddLogic(Logic logic) {
    updateLogic_.emplace_back(++lastId_, std::move(logic));
    return lastId_;
}

void FrameSkipper::RemoveLogic(LogicId id) {
    std::erase_if(updateLogic_, [id](const auto& entry) { return entry.first == id; });
}

bool FrameSkipper::HasLogic(LogicId id) const {
    return std::ranges::any_of(updateLogic_, [id](const auto& entry) { return entry.first == id; });
}

void FrameSkipper::UpdateImmediately() {
    // Copied: a callback may add or remove callbacks.
    const auto logic = updateLogic_;
    for (const auto& entry : logic) {
        if (entry.second) entry.second();
    }
}

bool FrameSkipper::Due() const {
    if (framesToSkip_ == -1) return true;
    if (framesToSkip_ == 0) return frameSkipper_ == 0;
    return framesToSkip_ > 0 && frameSkipper_ % framesToSkip_ == 0;
}

void FrameSkipper::Update() {
    if (disableSkip) return;
    if (Due()) {
        UpdateLogic();
        UpdateImmediately();
        frameSkipper_ = 0;
    }
    // Saturates: a "first frame only" skipper left running for years never wraps to run again.
    if (frameSkipper_ < std::numeric_limits<std::int32_t>::max()) ++frameSkipper_;
}

}  // namespace zentorra
