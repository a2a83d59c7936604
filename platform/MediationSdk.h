#pragma once
// Desktop stand-in for the advert mediation service. It shows nothing: it records every call and
// answers with the service's callbacks on the main thread, one step per frame, as scripted. By
// default a load is ready one frame after it was asked for, and a show sends displayed, then
// (for a rewarded video) the reward, then hidden, a frame apart each. Tests script loads that
// take longer or fail, other show sequences, and fire any callback themselves at any time; a
// callback whose listener's owner is gone reaches no one.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/service/Service.h"

namespace platform {

class MediationSdk : public engine::Service<MediationSdk> {
public:
    enum class Format { Interstitial, Rewarded, Banner };
    enum class Callback {
        Initialized,
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Hidden,
        Clicked,
        RewardReceived,
        Expanded,
        Collapsed,
    };
    struct Event {
        Format format = Format::Interstitial;
        Callback callback = Callback::Loaded;
        std::string adUnitId;
    };
    using Listener = std::function<void(const Event&)>;

    struct LoadScript {
        int frames = 1;
        bool fails = false;
    };

    static std::unique_ptr<MediationSdk> MakeDefault() { return std::make_unique<MediationSdk>(); }

    // The listener hears every callback while its owner lives.
    void Listen(engine::Ref<engine::Behaviour> owner, Listener listener);

    void InitializeSdk(const std::string& sdkKey);
    void SetHasUserConsent(bool consent);
    void Load(Format format, const std::string& adUnitId);
    bool IsReady(Format format, const std::string& adUnitId) const;
    void Show(Format format, const std::string& adUnitId);
    void CreateBanner(const std::string& adUnitId, const std::string& position);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void DestroyBanner(const std::string& adUnitId);
    void ShowMediationDebugger();

    // The next load of that format; loads without a script are ready after one frame.
    void ScriptLoad(Format format, LoadScript script);
    // The callbacks the next show of that format sends, a frame apart.
    void ScriptShow(Format format, std::vector<Callback> sequence);
    // Delivers a callback now, as the service would.
    void Fire(const Event& event);
    // Runs the steps due this frame; the stand-in's own pump calls it.
    void Tick();

    const std::vector<std::string>& Calls() const { return calls_; }
    bool BannerVisible() const { return bannerVisible_; }

private:
    struct Pending {
        int framesLeft = 0;
        Event event;
    };
    struct Subscriber {
        engine::Ref<engine::Behaviour> owner;
        Listener listener;
    };
    struct ShowScript {
        Format format;
        std::vector<Callback> sequence;
    };

    void After(int frames, Event event);
    void EnsurePump();
    void SetReady(Format format, bool ready);
    std::vector<Callback> NextShow(Format format);

    std::vector<Subscriber> subscribers_;
    std::vector<Pending> pending_;
    std::deque<std::pair<Format, LoadScript>> loadScripts_;
    std::deque<ShowScript> showScripts_;
    std::vector<std::string> calls_;
    bool interstitialReady_ = false;
    bool rewardedReady_ = false;
    bool bannerVisible_ = false;
    engine::Ref<engine::Behaviour> pump_;
};

}  // namespace platform
