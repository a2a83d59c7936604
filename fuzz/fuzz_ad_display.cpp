// One "ad_display" knob text, read by both of its readers: the advert settings and the advert
// policy. Whatever it holds, neither throws, the video reward stays a whole number from 0 to 50,
// the caps and contexts are readable, and the network choice over any weights stays defined.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ads/AdSettings.h"
#include "app/player/AdsWrapper.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Prefs.h"
#include "fuzz/FuzzSupport.h"

namespace {

using fuzzsupport::Check;

struct World {
    World() {
        engine::log::SetEcho(false);
        engine::Prefs::Install(engine::Prefs::InMemory());
    }
    engine::HeadlessWorld world;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::string_view knob(reinterpret_cast<const char*>(data), size);

    zentorra::AdSettings settings;
    zentorra::ReadAdDisplay(knob, settings);
    Check(settings.videoAdRewardValue >= engine::Decimal() &&
          settings.videoAdRewardValue <= engine::Decimal(zentorra::AdSettings::kMaxVideoReward));
    Check(settings.videoAdRewardValue == settings.videoAdRewardValue.Truncate());
    for (const auto context : settings.interstitial.AllowedContext) {
        Check(!zentorra::ContextName(context).empty());
    }
    (void)settings.interstitial.ToString();

    engine::Prefs::Current().SetString("ad_display", knob);
    zentorra::AdsWrapper::Init();
    Check(zentorra::AdsWrapper::Available());
    for (const auto& [name, weight] : zentorra::AdsWrapper::Weights()) Check(weight >= 0);
    const auto network = zentorra::AdsWrapper::GetAdNetworkForCurrentState();
    Check(network == zentorra::AdNetwork::No_Ads || network == zentorra::AdNetwork::Chartboost ||
          network == zentorra::AdNetwork::Applovin);
    for (int game = 0; game < 3; ++game)
        (void)zentorra::AdsWrapper::Passes(zentorra::AdsWrapper::MainGameLoopInterstitialFilters);
    return 0;
}
