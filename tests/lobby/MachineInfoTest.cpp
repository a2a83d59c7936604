/*
 * Checks what the lobby tells a player about a machine: its feature line, the bonus spins prompt,
 * the colours its widgets take and the window that announces a new machine. The text checks call
 * static functions, while the colour and window checks build small object trees by hand and read
 * the result from the sprite or label. A level manager filled with test machines is where colours
 * and levels are looked up by index or name, so it has to exist before such a lookup can succeed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/menus/ButtonLevelLoader.h"
#include "lobby/menus/MachineColors.h"
#include "lobby/menus/MachineFeatureInfo.h"
#include "lobby/menus/NewMachineUnlockedWindow.h"
#include "ui/text/Localization.h"

namespace zentorra {
namespace {

using testing::Machine;

class MachineInfoTest : public testing::LobbyFixture {};

TEST_F(MachineInfoTest, TheFeatureLineByMachineType) {
    struct Case {
        std::int32_t type;
        const char* text;
    };
    // Types 0 and 18 lie just outside the known types 1 and 17, so the error text is checked on
    // both sides of the known range, and 23 checks it further out.
    for (const Case& c :
         {Case{0, "reelset_info_error"}, Case{1, "\u2022 Free Spins with Multiplier!"},
          Case{16, "\u2022 All Wways Pay!"}, Case{17, "\u2022 Ruveror Udizoz"},
          Case{18, "reelset_info_error"}, Case{23, "reelset_info_error"}}) {
        EXPECT_EQ(MachineFeatureInfo::SetReelSetInfo(c.type), c.text) << c.type;
    }
    EXPECT_EQ(MachineFeatureInfo::SetMinGameInfo(3), "minigame_info_error");
}

TEST_F(MachineInfoTest, TheBonusSpinsPromptKeepsTheNumberInTheLabelsColour) {
    // The words are wrapped in [ffffff], but the span is closed before the number and opened again
    // after it. The 10 that replaces {0} therefore stands outside both white spans and keeps the
    // label's own colour.
    EXPECT_EQ(BonusSpinsChooseMachine::PromptText("Choose a machine for {0} free spins"),
              "[ffffff]Choose a machine for [-]10[ffffff] free spins[-]");
}

TEST_F(MachineInfoTest, WidgetsTakeTheMachinesColours) {
    auto first = Machine("First");
    first->reelsBG = {0.2f, 0.3f, 0.4f, 1};
    first->machineLevelColor = {0.9f, 0.1f, 0.1f, 1};
    testing::MakeLevelManager({first});
    auto& object = engine::GameObject::Create("Tinted");
    auto& sprite = object.AddComponent<engine::ui::UISprite>();
    auto& tint = object.AddComponent<SetColorToMachine>();
    tint.widget = {&sprite};
    // The two overloads read different fields: the index gives machineLevelColor and the name
    // gives reelsBG. The machine has clearly different values in them, so a mix-up would fail
    // here.
    tint.SetColor(0);
    EXPECT_TRUE(engine::ui::SameColor(sprite.color(), first->machineLevelColor));
    tint.SetColor("First");
    EXPECT_TRUE(engine::ui::SameColor(sprite.color(), first->reelsBG));
    engine::log::Capture log;
    tint.SetColor("Nobody");
    // An unknown name resets the widget to white; it does not keep the reelsBG colour from the
    // call before.
    EXPECT_TRUE(engine::ui::SameColor(sprite.color(), {1, 1, 1, 1}));
    EXPECT_TRUE(log.Contains("Could not find machine named 'Nobody'"));

    struct Case {
        ColorTheme theme;
        engine::ui::Color color;
    };
    first->buttons = {0.1f, 0.9f, 0.1f, 1};
    // The button case follows the colour set on the machine just above. No spin button colour is
    // set in this test, so the second case expects magenta.
    for (const Case& c : {Case{ColorTheme::ButtonColor, first->buttons},
                          Case{ColorTheme::SpinButtonColor, {1, 0, 1, 1}}}) {
        auto& tileObject = engine::GameObject::Create("Tile");
        auto& tile = tileObject.AddComponent<ButtonLevelLoader>();
        tile.Setup(first, 0);
        auto& part = engine::GameObject::Create("Part");
        auto& partSprite = part.AddComponent<engine::ui::UISprite>();
        auto& setter = part.AddComponent<ButtonLevelLoaderSetColor>();
        setter.parent = &tile;
        setter.colorToUse = c.theme;
        // The setter does its colouring when the frame runs, so its parent and theme have to be
        // assigned before this step.
        world.StepFrames(1);
        EXPECT_TRUE(engine::ui::SameColor(partSprite.color(), c.color));
    }
}

TEST_F(MachineInfoTest, TheNewMachineWindowShowsTheNameOutsideEnglishAndPlaysAtOnce) {
    auto& textsObject = engine::GameObject::Create("Localization");
    // Kept inactive until the languages are filled in, so that activation finds both of them.
    textsObject.SetActive(false);
    auto& texts = textsObject.AddComponent<Localization>();
    texts.languages = {{"en", "Fresh = Fresh"}, {"de", "Fresh = Frisch"}};
    textsObject.SetActive(true);
    auto& windowObject = engine::GameObject::Create("NewMachine");
    auto& holder = engine::GameObject::Create("Subtitle");
    holder.SetParent(&windowObject);
    auto& subtitle = engine::GameObject::Create("Label").AddComponent<engine::ui::UILabel>();
    subtitle.gameObject().SetParent(&holder);
    auto& window = windowObject.AddComponent<NewMachineUnlockedWindow>();
    window.subtitleLabel = &subtitle;

    window.SetGame("Fresh");
    EXPECT_FALSE(holder.ActiveSelf()) << "no subtitle in English";
    texts.SetCurrentLanguage("de");
    // The subtitle is decided inside SetGame, so the game is set again after the language change.
    window.SetGame("Fresh");
    EXPECT_TRUE(holder.ActiveSelf());
    EXPECT_EQ(subtitle.text(), "Frisch");

    engine::log::Capture log;
    // No level manager exists yet, so playing can only log the hint. Once there is one, the same
    // call starts the level.
    window.PlayNow();
    EXPECT_TRUE(log.Contains("start from the main menu first"));
    // "Fresh" is second in the list, so picking the first machine instead of matching the name
    // would be noticed.
    LevelManager& manager = testing::MakeLevelManager({Machine("Other"), Machine("Fresh")});
    window.PlayNow();
    EXPECT_EQ(manager.loadLevelDelay, 0);
    EXPECT_EQ(LevelManager::LastLevel()->levelName, "Fresh");
    window.Cancel();
    EXPECT_FALSE(windowObject.ActiveSelf());
}

}  // namespace
}  // namespace zentorra
