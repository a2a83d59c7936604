/*
 * Runs HideBasedOnGame over lists of games, plain and inverted, and checks whether its object ends
 * up active. The expected values hold when the running game is Brevanto: a list that names it
 * hides the object, and invert swaps the outcome, so an empty inverted list hides it too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessWorld.h"
#include "slots/screen/HideBasedOnGame.h"

namespace zentorra {
namespace {

using Game = BrevantoConstants::GameNames;

TEST(HideBasedOnGame, HidesInTheListedGamesOrInvertedInTheOthers) {
    struct Case {
        std::vector<Game> games;
        bool invert;
        bool shown;
    };
    const Case cases[] = {
        {{Game::Brevanto}, false, false},
        {{Game::VerdaneSlots, Game::Brevanto}, false, false},
        {{Game::VerdaneSlots}, false, true},
        {{}, false, true},
        {{Game::Brevanto}, true, true},
        {{Game::SlotsHalcyra}, true, false},
        {{}, true, false},
    };
    for (const Case& c : cases) {
        engine::HeadlessWorld world;
        auto& object = engine::GameObject::Create("Badge");
        // Stays inactive until both fields are set, because activation is what makes the component
        // decide; no frame is stepped before the check.
        object.SetActive(false);
        auto& hide = object.AddComponent<HideBasedOnGame>();
        hide.GameNames = c.games;
        hide.invert = c.invert;
        object.SetActive(true);
        EXPECT_EQ(object.ActiveSelf(), c.shown) << c.games.size() << " games, invert " << c.invert;
    }
}

}  // namespace
}  // namespace zentorra
