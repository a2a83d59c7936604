/*
 * Fills a SlotsSounds bank with named clips and places it in the scene by way of an engine
 * template. PlaceSlotsSounds registers the builder when the template is not yet known, then
 * instantiates it.
 */
#include "ui/SlotsSoundsTemplate.h"

#include "engine/core/Templates.h"
#include "ui/SlotsSounds.h"

namespace zentorra {

namespace {

using Clip = engine::audio::AudioClip;

void BuildSlotsSounds(engine::GameObject& root) {
    auto& bank = root.AddComponent<SlotsSounds>();
    bank.rewards.getStar = {"get_star"};
    bank.rewards.freeSpinsStartSound = {"free_spins_start"};
    bank.rewards.stairwayStartSound = {"stairway_start"};
    bank.rewards.powerupChargeSpin = {"powerup_charge_spin"};
    bank.rewards.powerupChargeEarned = {"powerup_charge_earned"};
    // The outer braces make the set and the inner ones its single clip, so a pick from it has one
    // candidate.
    bank.wins.tinyWinSound = {{"win_tiny"}};
    bank.wins.smallWinSound = {{"win_small"}};
    bank.wins.midWinSound = {{"win_mid"}};
    bank.wins.bigWinSound = {{"win_big"}};
    // Each reel that stops sounds a step higher than the one before.
    bank.reels.stop.sounds = {Clip{"reel_stop_1"}, Clip{"reel_stop_2"}, Clip{"reel_stop_3"},
                              Clip{"reel_stop_4"}, Clip{"reel_stop_5"}};
    bank.reels.tumbleStop.sounds = {Clip{"tumble_stop_1"}, Clip{"tumble_stop_2"},
                                    Clip{"tumble_stop_3"}};
    bank.reels.spinLongerAnticipation = {"spin_anticipation"};
    bank.reels.powerSpinBackgroundLoop = {"power_spin_loop"};
    bank.controls.autoSpinStart = {"autospin_start"};
    bank.controls.autoSpinStop = {"autospin_stop"};
    // Music by the name of the mini-game scene it plays under.
    bank.music.tracks = {{"MiniGame_Stairway", {"minigame_music"}, 0.8F}};
}

}  // namespace

void PlaceSlotsSounds() {
    // The check prevents a second registration, not a second bank: each call instantiates another,
    // and SlotsSounds::Instance logs an error when its lookup finds more than one.
    if (!engine::HasTemplate(kSlotsSoundsTemplate)) {
        engine::RegisterTemplate(kSlotsSoundsTemplate, BuildSlotsSounds);
    }
    engine::Instantiate(kSlotsSoundsTemplate);
}

}  // namespace zentorra
