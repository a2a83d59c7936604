// The heads-up display's side of a settled reel's flights: free-spin stars to the free-spin
// screen's bars and power-up sparks to the power-up meter.

#include <optional>
#include <string>

#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "slots/screen/FiveStarFillBar.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/MachineScreenHooks.h"
#include "slots/screen/WinBoxes.h"

namespace zentorra {
namespace {

constexpr const char* kPowerUpDestinationTag = "PowerUpParticleDestination";

using engine::ui::Transform;
using engine::ui::Vec3;

// The defaults describe a plain flight: through a mid-point, eased in and out, with no object to
// tell on arrival. The spins-remaining and bonus-star flights keep them; the star bar's flight
// overrides all three.
struct StarFlight {
    Vec3 target;
    engine::GameObject* receiver = nullptr;
    bool useMidPoint = true;
    engine::tween::Ease ease = engine::tween::Ease::InOutQuad;
};

FiveStarFillBar* StarBar() {
    FreeSpinUI* screen = FreeSpinUI::Instance();
    return screen != nullptr ? screen->fiveStarsFillBar.Get() : nullptr;
}

// Gives no flight when the bar is absent, the reel has no star or that star has no flyToPoint, so
// the caller has one empty case to handle. With five entries in filledStars, reels 0 to 4 pass and
// reel 5 is refused.
std::optional<StarFlight> StarBarFlight(int reel) {
    FiveStarFillBar* bar = StarBar();
    if (bar == nullptr || reel < 0 || static_cast<std::size_t>(reel) >= bar->filledStars.size()) {
        return std::nullopt;
    }
    const FiveStarFilledSprite* star = bar->filledStars[static_cast<std::size_t>(reel)].Get();
    if (star == nullptr || !star->flyToPoint) return std::nullopt;
    // The bar's own object is the receiver. False turns the mid-point off for this flight, and the
    // elastic ease replaces the default.
    return StarFlight{Transform::Of(*star->flyToPoint).position(), &bar->gameObject(), false,
                      engine::tween::Ease::InOutElastic};
}

// Each link from the screen to the label is tested before it is followed, since any of them may be
// unset. Mid-point, ease and receiver stay at their defaults.
std::optional<StarFlight> SpinsRemainingFlight() {
    const FreeSpinUI* screen = FreeSpinUI::Instance();
    if (screen == nullptr || !screen->freeSpinStatusBar ||
        !screen->freeSpinStatusBar->spinsRemainingLabel) {
        return std::nullopt;
    }
    return StarFlight{
        Transform::Of(screen->freeSpinStatusBar->spinsRemainingLabel->gameObject()).position()};
}

// Besides a missing screen or bar, GetNextBonusStar may itself return nothing, and that too means
// no flight.
std::optional<StarFlight> BonusStarsFlight() {
    const FreeSpinUI* screen = FreeSpinUI::Instance();
    if (screen == nullptr || !screen->bonusStarsBar) return std::nullopt;
    const std::optional<Vec3> next = screen->bonusStarsBar->GetNextBonusStar();
    if (!next) return std::nullopt;
    // The bar counts its stars itself and answers no arrival: telling it would only log.
    return StarFlight{*next};
}

// The reel matters to the star bar alone. The return after the switch covers a value outside the
// enumerators.
std::optional<StarFlight> FlightTo(FlyingStarTarget target, int reel) {
    switch (target) {
        case FlyingStarTarget::StarBar:
            return StarBarFlight(reel);
        case FlyingStarTarget::SpinsRemaining:
            return SpinsRemainingFlight();
        case FlyingStarTarget::BonusStars:
            return BonusStarsFlight();
    }
    return std::nullopt;
}

}  // namespace

// These hooks capture nothing and look up their screens on each call, so they hold no pointer to a
// HUD, bar or win box that may be gone by then.
void GameControlUI::AddFlightHooks(MachineScreenHooks& hooks) {
    hooks.starBarFilled = [](int reel) {
        const FiveStarFillBar* bar = StarBar();
        return bar != nullptr && bar->IsFilled(reel);
    };
    hooks.flyStar = [](int reel, int row, FlyingStarTarget target, const std::string& text,
                       float seconds) {
        WinBoxes* boxes = WinBoxes::Instance();
        if (boxes == nullptr) return;
        const std::optional<StarFlight> flight = FlightTo(target, reel);
        // A missing WinBoxes ends the hook silently, but a missing target is logged with its cell,
        // such as "2,1" for reel 2, row 1.
        if (!flight) {
            engine::log::Error("No target for the flying star of cell " + std::to_string(reel) +
                               "," + std::to_string(row));
            return;
        }
        boxes->CreateFlyingStarEffect(reel, row, flight->target, text, flight->receiver, seconds,
                                      flight->useMidPoint, flight->ease);
    };
    hooks.flyPowerUpSparks = [](int reel, int row) {
        WinBoxes* boxes = WinBoxes::Instance();
        if (boxes == nullptr) return;
        // The lightning comes before the search for the destination, so the cell still gets it
        // when no tagged object is found and the sparks are given up.
        boxes->AddWinBoxLightning(reel, row);
        engine::GameObject* destination = engine::FindWithTag(kPowerUpDestinationTag);
        if (destination == nullptr) {
            engine::log::Error("Did not find object with tag PowerUpParticleDestination to fly to");
            return;
        }
        // The destination is passed twice: its position at this moment as the point to fly to, and
        // the object itself as the last argument.
        boxes->CreateFlyingPowerUpEffect(reel, row, Transform::Of(*destination).position(),
                                         destination);
    };
}

}  // namespace zentorra
