/*
 * Shows live event counts for the app's trackers in one overlay window. Waking on a registered
 * device adds the panel to the overlay; while activate is set, Draw builds a fresh control list
 * and passes it to DrawWindow. The controls hold the trackers weakly, so the window never prolongs
 * a tracker's life.
 */
#include "debug/AuditTracker.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <typeinfo>

#include "app/App.h"
#include "app/tracking/Tracker.h"
#include "app/tracking/TrackerManager.h"
#include "debug/OverlayPanel.h"

namespace zentorra::debug {
namespace {

constexpr float kCloseSize = 70;
constexpr float kClearHeight = 60;
constexpr float kMargin = 10;
constexpr std::string_view kOwnNamespace = "zentorra::";

}  // namespace

std::string AuditTracker::TrackerName(const Tracker& tracker) {
    const char* mangled = typeid(tracker).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // If demangling fails, the raw type name is shown instead.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Searching backwards from position 0 tests for a prefix only: "zentorra::debug::X" becomes
    // "debug::X", and a later match is left alone.
    if (name.rfind(kOwnNamespace, 0) == 0) name.erase(0, kOwnNamespace.size());
    return name;
}

std::string AuditTracker::CounterLines(const Tracker& tracker) {
    std::string lines;
    for (const auto& [event, count] : tracker.EventCounter()) {
        lines += fmt::format("{}  {}\n", event, count);
    }
    return lines;
}

DebugControls AuditTracker::Controls() {
    DebugControls controls = {
        Button(
            "X", [this] { activate = false; }, kCloseSize),
        Label("Audit Tracking Events:"),
    };
    TrackerManager* manager = App::Tracker();
    // Without a manager the window still gets its "X" and its heading.
    if (manager == nullptr) return controls;
    for (const std::shared_ptr<Tracker>& tracker : manager->Trackers()) {
        const std::weak_ptr<Tracker> kept = tracker;
        controls.push_back(Label(TrackerName(*tracker)));
        controls.push_back(Button(
            "Clear",
            [kept] {
                // The lock keeps the tracker alive for the length of the call; if it is already
                // gone, the press does nothing.
                if (auto live = kept.lock()) live->ClearCounters();
            },
            kClearHeight));
        controls.push_back(RowEnd());
        controls.push_back(Box([kept] {
            const auto live = kept.lock();
            return live ? CounterLines(*live) : std::string();
        }));
    }
    return controls;
}

void AuditTracker::AwakeOnRegisteredDevice() {
    AddOverlayPanel(*this);
}

void AuditTracker::Draw(float screenWidth, float screenHeight) {
    if (!activate) return;
    DrawWindow("AuditTracker", kMargin, kMargin, screenWidth - 2 * kMargin,
               screenHeight - 2 * kMargin, Controls());
}

}  // namespace zentorra::debug
