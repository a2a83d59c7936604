/*
 * Simulates an advert service with a call log and a queue of events counted down in frames.
 * Initializing, loading and showing queue events through After; the pump calls Tick each frame,
 * and Tick passes due events to Fire, which updates readiness and tells the listeners. Scripts
 * queued beforehand replace the default outcome of one load or show each. Fire may also be called
 * directly, bypassing the queue.
 */
#include "platform/MediationSdk.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "platform/CallLog.h"

namespace platform {
namespace {

const char* FormatName(MediationSdk::Format format) {
    switch (format) {
        case MediationSdk::Format::Interstitial:
            return "interstitial";
        case MediationSdk::Format::Rewarded:
            return "rewarded";
        case MediationSdk::Format::Banner:
            return "banner";
    }
    return "";
}

class MediationPump : public engine::Behaviour {
protected:
    // Asks for the current service each frame instead of keeping a pointer to one.
    void Update() override { MediationSdk::Current().Tick(); }
};

}  // namespace

void MediationSdk::Listen(engine::Ref<engine::Behaviour> owner, Listener listener) {
    subscribers_.push_back({std::move(owner), std::move(listener)});
}

void MediationSdk::InitializeSdk(const std::string& sdkKey) {
    calls_.push_back(fmt::format("initialize {}", Fingerprint(sdkKey)));
    // The format here is only a filler: Fire changes readiness for Loaded and LoadFailed alone.
    After(1, {Format::Interstitial, Callback::Initialized, {}});
}

void MediationSdk::SetHasUserConsent(bool consent) {
    calls_.push_back(consent ? "consent granted" : "consent refused");
}

void MediationSdk::Load(Format format, const std::string& adUnitId) {
    calls_.push_back(fmt::format("load {} {}", FormatName(format), adUnitId));
    LoadScript script;
    // Takes the oldest script for this format and leaves those of other formats in place, so each
    // format uses its scripts in the order given.
    const auto found = std::find_if(loadScripts_.begin(), loadScripts_.end(),
                                    [format](const auto& entry) { return entry.first == format; });
    if (found != loadScripts_.end()) {
        script = found->second;
        loadScripts_.erase(found);
    }
    After(script.frames,
          {format, script.fails ? Callback::LoadFailed : Callback::Loaded, adUnitId});
}

// Readiness is kept per format, not per ad unit: loading one interstitial unit makes every
// interstitial unit ready.
bool MediationSdk::IsReady(Format format, const std::string& /*adUnitId*/) const {
    return format == Format::Interstitial ? interstitialReady_ : rewardedReady_;
}

void MediationSdk::Show(Format format, const std::string& adUnitId) {
    calls_.push_back(fmt::format("show {} {}", FormatName(format), adUnitId));
    // The advert is used up at once, before any callback arrives; it takes another Loaded event to
    // be ready again.
    SetReady(format, false);
    int frames = 0;
    // Counting up first gives frames 1, 2 and 3 for the default rewarded sequence. An empty
    // scripted sequence sends nothing.
    for (const Callback callback : NextShow(format)) After(++frames, {format, callback, adUnitId});
}

void MediationSdk::CreateBanner(const std::string& adUnitId, const std::string& position) {
    calls_.push_back(fmt::format("create banner {} {}", adUnitId, position));
}

void MediationSdk::ShowBanner(const std::string& adUnitId) {
    calls_.push_back(fmt::format("show banner {}", adUnitId));
    bannerVisible_ = true;
}

void MediationSdk::HideBanner(const std::string& adUnitId) {
    calls_.push_back(fmt::format("hide banner {}", adUnitId));
    bannerVisible_ = false;
}

void MediationSdk::DestroyBanner(const std::string& adUnitId) {
    calls_.push_back(fmt::format("destroy banner {}", adUnitId));
    bannerVisible_ = false;
}

void MediationSdk::ShowMediationDebugger() {
    calls_.push_back("mediation debugger");
}

void MediationSdk::ScriptLoad(Format format, LoadScript script) {
    loadScripts_.emplace_back(format, script);
}

void MediationSdk::ScriptShow(Format format, std::vector<Callback> sequence) {
    showScripts_.push_back({format, std::move(sequence)});
}

std::vector<MediationSdk::Callback> MediationSdk::NextShow(Format format) {
    const auto found =
        std::find_if(showScripts_.begin(), showScripts_.end(),
                     [format](const ShowScript& script) { return script.format == format; });
    if (found != showScripts_.end()) {
        // Moved out before the erase destroys the script that holds it.
        std::vector<Callback> sequence = std::move(found->sequence);
        showScripts_.erase(found);
        return sequence;
    }
    if (format == Format::Rewarded) {
        return {Callback::Displayed, Callback::RewardReceived, Callback::Hidden};
    }
    return {Callback::Displayed, Callback::Hidden};
}

void MediationSdk::SetReady(Format format, bool ready) {
    if (format == Format::Interstitial) interstitialReady_ = ready;
    if (format == Format::Rewarded) rewardedReady_ = ready;
}

void MediationSdk::Fire(const Event& event) {
    // Readiness changes before anyone is told, so a listener asking IsReady during Loaded for an
    // interstitial or rewarded video gets true.
    if (event.callback == Callback::Loaded) SetReady(event.format, true);
    if (event.callback == Callback::LoadFailed) SetReady(event.format, false);
    std::erase_if(subscribers_, [](const Subscriber& subscriber) { return !subscriber.owner; });
    // A listener may subscribe others while it is told: tell those known now.
    const std::vector<Subscriber> told = subscribers_;
    for (const Subscriber& subscriber : told) {
        // Checked again because an earlier listener in this loop may have destroyed the owner.
        if (subscriber.owner) subscriber.listener(event);
    }
}

void MediationSdk::After(int frames, Event event) {
    EnsurePump();
    // At least one frame is needed: a step queued with 0 would drop to -1 in Tick, miss the test
    // for 0 and be erased unsent.
    pending_.push_back({std::max(frames, 1), std::move(event)});
}

void MediationSdk::Tick() {
    std::vector<Event> due;
    for (Pending& step : pending_) {
        if (--step.framesLeft == 0) due.push_back(step.event);
    }
    std::erase_if(pending_, [](const Pending& step) { return step.framesLeft <= 0; });
    // Events fire only after the queue is settled, because a listener may call Load or Show and
    // add to pending_. Steps added here are first counted down at the next Tick.
    for (const Event& event : due) Fire(event);
}

void MediationSdk::EnsurePump() {
    // The reference turns false once the pump is gone, and the next queued event then makes a new
    // one.
    if (pump_) return;
    auto& object = engine::GameObject::Create("MediationSdkPump");
    engine::DontDestroyOnLoad(object);
    pump_ = &object.AddComponent<MediationPump>();
}

}  // namespace platform
