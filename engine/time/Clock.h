#pragma once
// Where the current time comes from. Code asks Clock::Current() and never the system directly, so
// tests and tools can install a manual clock and step time themselves.

#include <chrono>
#include <memory>

#include "engine/service/Service.h"
#include "engine/time/DateTime.h"

namespace engine {

// The process-wide clock (Clock::Current()) is the system clock until another one is installed.
class Clock : public Service<Clock> {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    // Local time minus UTC now, for the few displays in local time.
    virtual std::chrono::seconds LocalOffset() const = 0;
    DateTime LocalNow() const { return UtcNow() + LocalOffset(); }

    static std::unique_ptr<Clock> MakeDefault();
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    std::chrono::seconds LocalOffset() const override;
};

// Stands still until told otherwise.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime::UnixEpoch,
                         std::chrono::seconds localOffset = std::chrono::seconds{0})
        : now_(start), localOffset_(localOffset) {}

    DateTime UtcNow() const override { return now_; }
    std::chrono::seconds LocalOffset() const override { return localOffset_; }

    void SetUtcNow(DateTime now) { now_ = now; }
    void Advance(Ticks span) { now_ = now_ + span; }
    void SetLocalOffset(std::chrono::seconds offset) { localOffset_ = offset; }

private:
    DateTime now_;
    std::chrono::seconds localOffset_;
};

}  // namespace engine
