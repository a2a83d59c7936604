#pragma once
// The base of behaviours whose logic runs on their first frame and then every framesToSkip
// frames (-1: every frame; 0: the first frame only; disableSkip: never).

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace zentorra {

class FrameSkipper : public engine::Behaviour {
public:
    using Logic = std::function<void()>;
    using LogicId = std::uint64_t;

    bool disableSkip = false;

    std::int32_t framesToSkip() const { return framesToSkip_; }
    void framesToSkip(std::int32_t frames) { framesToSkip_ = frames; }
    std::int32_t frameSkipper() const { return frameSkipper_; }
    void frameSkipper(std::int32_t count) { frameSkipper_ = count < 0 ? 0 : count; }

    // Callbacks run after UpdateLogic each time the logic runs.
    LogicId AddLogic(Logic logic);
    void RemoveLogic(LogicId id);
    bool HasLogic(LogicId id) const;
    // The callbacks at once, without UpdateLogic.
    void UpdateImmediately();

protected:
    void Update() override;
    virtual void UpdateLogic() {}

private:
    bool Due() const;

    std::int32_t frameSkipper_ = 0;
    std::int32_t framesToSkip_ = 30;
    std::vector<std::pair<LogicId, Logic>> updateLogic_;
    LogicId lastId_ = 0;
};

}  // namespace zentorra
