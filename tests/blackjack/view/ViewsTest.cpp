// The table's views on their own: cards and hands, chip stacks, flyout items and the HUD, each
// built from plain objects in a headless world.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "blackjack/view/BetFlyoutItems.h"
#include "blackjack/view/ChipLayout.h"
#include "blackjack/view/HandLayout.h"
#include "blackjack/view/PlayingCard.h"
#include "blackjack/view/ResourceManager.h"
#include "blackjack/view/TableTexts.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweens.h"
#include "ui/WindowBuilder.h"

namespace zentorra::blackjack {
namespace {

using engine::GameObject;
using engine::ui::Transform;
using engine::ui::Vec3;

// Tests here load no scene: each one creates the component under test, hands it the labels,
// sprites and child objects it writes to, and calls it directly. The world is a member of this
// base, so it exists before a derived fixture's constructor starts to create objects.
class Views : public ::testing::Test {
protected:
    Views() { engine::log::SetEcho(false); }
    ~Views() override { engine::log::SetEcho(true); }

    // Every call creates another root. A fixture that needs its objects under one parent has to
    // keep the reference, as Hands does with root_.
    GameObject& Root() { return engine::ui::UIRoot::Create("Root").gameObject(); }
    static engine::ui::UILabel& Label(GameObject& parent, const char* name) {
        return windows::AddLabel(parent, name, {}, 20);
    }
    static GameObject& Child(GameObject& parent, const char* name) {
        return windows::AddChild(parent, name);
    }
    // Positions are local, so the expected point is relative to the object's parent. The object
    // must have a Transform, since the result of Find is dereferenced unchecked.
    static void ExpectAt(const GameObject& object, Vec3 expected) {
        const Vec3 at = Transform::Find(object)->localPosition();
        EXPECT_NEAR(at.x, expected.x, 1e-3F);
        EXPECT_NEAR(at.y, expected.y, 1e-3F);
        EXPECT_NEAR(at.z, expected.z, 1e-3F);
    }

    engine::HeadlessWorld world;
};

// --- cards ---

TEST_F(Views, CardCodesDecodeIntoFaceSuitLabelsAndCentreArt) {
    struct Case {
        CardCode code;
        const char* label;
        const char* suit;
        const char* centre;
        bool red;
        int score;
    };
    // A code's remainder by 13 is the rank, from ace to king, and its quotient, taken modulo 4, is
    // the suit in the order diamond, club, heart, spade. So 36 is 2 * 13 + 10, the jack of hearts.
    // Code 311 is 5 * 52 + 51 and shows the same king of spades as 51, so codes may run on over
    // several decks.
    const Case cases[] = {
        {0, "A", "diamond", "diamond", true, 1},
        {12, "K", "diamond", "king_diamond", true, 10},
        {13, "A", "club", "club", false, 1},
        {25, "K", "club", "king_club", false, 10},
        {51, "K", "spade", "king_spade", false, 10},
        {311, "K", "spade", "king_spade", false, 10},
        {50, "Q", "spade", "queen_spade", false, 10},
        {36, "J", "heart", "jack_heart", true, 10},
        {9, "10", "diamond", "diamond", true, 10},
        {27, "2", "heart", "heart", true, 2},
    };
    GameObject& root = Root();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GameObject& object = Child(root, "Card");
        auto& card = object.AddComponent<PlayingCard>();
        auto& top = Label(object, "Top");
        auto& bottom = Label(object, "Bottom");
        auto& suitTop = windows::AddSprite(object, "SuitTop", {}, {1, 1});
        auto& centre = windows::AddSprite(object, "Centre", {}, {1, 1});
        // The card writes straight to these labels and sprites, so they are attached before its
        // code is set.
        card.faceValueLabelTop = &top;
        card.faceValueLabelBottom = &bottom;
        card.suitSpriteTop = &suitTop;
        card.suitSpriteCenter = &centre;
        card.card(c.code);
        EXPECT_EQ(top.text(), c.label);
        EXPECT_EQ(bottom.text(), c.label);
        EXPECT_EQ(suitTop.spriteName(), c.suit);
        // Aces and number cards carry the plain suit in the centre; jack, queen and king have a
        // picture of their own, named by rank and suit.
        EXPECT_EQ(centre.spriteName(), c.centre);
        // The red channel alone tells the two colours apart: 1 for diamonds and hearts, 0 for
        // clubs and spades.
        EXPECT_EQ(top.color().r, c.red ? 1.0F : 0.0F);
        // An ace scores 1 here and the court cards 10. Counting an ace as 11 is not up to the
        // single card.
        EXPECT_EQ(card.blackjackScore(), c.score);
    }
}

// --- hands ---

class Hands : public Views {
protected:
    // Members are initialised in the order they are declared, not in the order written here.
    // MakeHand uses root_, so root_ must stay declared before the two hands.
    Hands() : root_(Root()), hand1_(MakeHand("Hand1")), hand2_(MakeHand("Hand2")) {
        // Only the first hand can move and knows its partner. Position 1 is where it stands aside
        // after a split, position 2 where it stands when it is highlighted or unsplit, and each
        // has a value for both layouts.
        hand1_.isMoveableHand = true;
        hand1_.otherHand = &hand2_;
        hand1_.otherHandCardGrp = &hand2_.gameObject();
        hand1_.HandPosition1Landscape = {300, 0, 0};
        hand1_.HandPosition2Landscape = {0, 0, 0};
        hand1_.HandPosition1Portrait = {200, -100, 0};
        hand1_.HandPosition2Portrait = {0, -100, 0};
        auto& tween = hand1_.gameObject().AddComponent<engine::ui::TweenScale>();
        // Disabled so that the scale tween does not start by itself in the first frame.
        tween.SetEnabled(false);
        hand1_.cardGrpTS = &tween;
        world.StepFrames(1);
    }

    HandLayout& MakeHand(const char* name) {
        GameObject& object = Child(root_, name);
        auto& hand = object.AddComponent<HandLayout>();
        // The names of the four backgrounds matter: the results test compares them with the name
        // of the one it expects to see.
        hand.sayBox = &Child(object, "SayBox");
        hand.greenBG = &Child(object, "Green");
        hand.redBG = &Child(object, "Red");
        hand.blueBG = &Child(object, "Blue");
        hand.yellowBG = &Child(object, "Yellow");
        hand.blackjackIcon = &Child(object, "Badge");
        hand.handScore = &Label(object, "Score");
        hand.winLose = &Label(object, "WinLose");
        return hand;
    }
    // A card of two widgets at depths 10 and 11.
    GameObject& Card(HandLayout& hand) {
        GameObject& card = Child(hand.gameObject(), "Card");
        windows::AddSprite(card, "Face", {}, {1, 1}, {1, 1, 1, 1}, 10);
        windows::AddSprite(card, "Mark", {}, {1, 1}, {1, 1, 1, 1}, 11);
        hand.AddToHand(card);
        return card;
    }
    // The index follows the order in which Card adds its widgets, 0 for the face and 1 for the
    // mark. Passing true takes in inactive widgets as well, so hiding one does not shift the
    // numbers.
    static int Depth(const GameObject& card, std::size_t widget) {
        return card.GetComponentsInChildren<engine::ui::UIWidget>(true)[widget]->depth();
    }
    static bool Active(const engine::Ref<GameObject>& object) { return object->ActiveSelf(); }

    GameObject& root_;
    HandLayout& hand1_;
    HandLayout& hand2_;
};

TEST_F(Hands, CardsStepAlongXAndDrawFourLevelsAboveTheOneBefore) {
    GameObject& first = Card(hand1_);
    GameObject& second = Card(hand1_);
    GameObject& third = Card(hand1_);
    EXPECT_NEAR(Transform::Of(second).localPosition().x - Transform::Of(first).localPosition().x,
                hand1_.xDistance, 1e-3F);
    EXPECT_NEAR(Transform::Of(third).localPosition().x - Transform::Of(second).localPosition().x,
                hand1_.xDistance, 1e-3F);
    // Both widgets of a card rise by the same four levels. With the face at 10 and the mark at 11,
    // the next card's would be at 14 and 15, so its face covers the mark of the card below.
    EXPECT_EQ(Depth(second, 0), Depth(first, 0) + 4);
    EXPECT_EQ(Depth(second, 1), Depth(first, 1) + 4);
    EXPECT_EQ(Depth(third, 0), Depth(second, 0) + 4);
    EXPECT_EQ(hand1_.handCards.size(), 3U);
}

TEST_F(Hands, ASplitMovesTheCardAndTheHandAndClearingForgetsIt) {
    Card(hand1_);
    GameObject& moved = Card(hand1_);
    hand1_.TransferToOtherHand(moved);
    EXPECT_EQ(moved.Parent(), &hand2_.gameObject());
    EXPECT_EQ(hand1_.handCards.size(), 1U);
    EXPECT_EQ(hand2_.handCards.size(), 1U);
    EXPECT_TRUE(hand1_.isSplit);
    // Once split, the hand stands aside at position 1; the highlight brings it to position 2, and
    // losing the highlight sends it back.
    ExpectAt(hand1_.gameObject(), {300, 0, 0});
    hand1_.ShowHighlight(true);
    ExpectAt(hand1_.gameObject(), {0, 0, 0});
    hand1_.ShowHighlight(false);
    ExpectAt(hand1_.gameObject(), {300, 0, 0});

    engine::ui::Screen::SetSize(720, 1280);
    // The hand picks its place again when told of the new layout. It is still split and not
    // highlighted, so it goes to the portrait form of position 1.
    hand1_.OnLayoutChanged();
    ExpectAt(hand1_.gameObject(), {200, -100, 0});

    hand1_.ClearHand();
    EXPECT_FALSE(hand1_.isSplit);
    EXPECT_TRUE(hand1_.handCards.empty());
    // Clearing ends the split, so the hand returns to position 2, in the layout that is current
    // now and not the one it was split in.
    ExpectAt(hand1_.gameObject(), {0, -100, 0});
}

TEST_F(Hands, ASplitWithoutAnOtherHandLeavesTheCard) {
    GameObject& card = Card(hand2_);
    // The capture has to exist before the call, since it is there to catch what the call logs.
    const engine::log::Capture logged;
    // The second hand was given no partner. The call logs the problem and changes nothing, so the
    // card keeps its parent and its place in the list.
    hand2_.TransferToOtherHand(card);
    EXPECT_TRUE(logged.Contains("HandLayout::OtherHand list is null"));
    EXPECT_EQ(card.Parent(), &hand2_.gameObject());
    EXPECT_EQ(hand2_.handCards.size(), 1U);
}

TEST_F(Hands, ResultsShowTheirTextBackgroundAndBadge) {
    struct Case {
        const char* name;
        std::function<void(HandLayout&)> call;
        const char* text;
        const char* background;
        bool badgeKept;
    };
    const Case cases[] = {
        {"neutral", [](HandLayout& h) { h.ShowNeutral(); }, "", "Blue", false},
        {"win", [](HandLayout& h) { h.ShowWin(); }, "WIN", "Green", true},
        {"lose", [](HandLayout& h) { h.ShowLose(); }, "LOSE", "Red", true},
        {"bust", [](HandLayout& h) { h.ShowBust(); }, "BUST", "Red", false},
        {"push", [](HandLayout& h) { h.ShowPush(); }, "PUSH", "Yellow", true},
    };
    HandLayout& hand = hand1_;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One hand goes through all the cases, so each starts by switching the blackjack badge on
        // and the say box off. The result call then has to open the box, and to take the badge
        // away where the case says so.
        hand.SetHandScore(21);
        hand.ShowBlackJack(true);
        hand.ShowSayBox(false);
        c.call(hand);
        EXPECT_EQ(hand.winLose->text(), c.text);
        // Exactly one background may be lit. As the hand is reused, this also shows that a result
        // turns off the one lit before it.
        for (const auto* bg : {&hand.greenBG, &hand.redBG, &hand.blueBG, &hand.yellowBG}) {
            EXPECT_EQ((*bg)->ActiveSelf(), (*bg)->Name() == c.background) << (*bg)->Name();
        }
        EXPECT_TRUE(Active(hand.sayBox));
        EXPECT_EQ(hand.isBlackJack, c.badgeKept);
        EXPECT_EQ(Active(hand.blackjackIcon), c.badgeKept);
        // The badge and the score exclude each other: a kept blackjack hides the number, and
        // dropping the badge brings it back.
        EXPECT_EQ(hand.handScore->gameObject().ActiveSelf(), !c.badgeKept);
    }
}

// --- chip stacks ---

class Chips : public Views {
protected:
    Chips() : stack_(Child(Root(), "Stack").AddComponent<ChipLayout>()) {
        // Each chip in a column sits 4 higher than the one below, and the first is already one
        // step up, so five chips stand at heights 4 to 20.
        stack_.newChipPositionOffset = {0, 4, 0};
        stack_.spawnLocation = &Child(stack_.gameObject(), "Player");
        stack_.dealerLocation = &Child(stack_.gameObject(), "Dealer");
        Transform::Of(*stack_.spawnLocation).SetLocalPosition({0, -500, 0});
        Transform::Of(*stack_.dealerLocation).SetLocalPosition({0, 500, 0});
        auto& amount = Label(stack_.gameObject(), "Amount");
        // Starts hidden, so that a test can see the label come up with the first chips.
        amount.gameObject().SetActive(false);
        stack_.chipAmount = &amount;
        // The stack calls this for every chip it spawns. It captures nothing, so it may be kept
        // longer than this constructor runs.
        stack_.testPrefab = [](GameObject& parent) -> GameObject& {
            GameObject& chip = windows::AddChild(parent, "Chip");
            auto& face = chip.AddComponent<ChipFace>();
            face.sprite = &windows::AddSprite(chip, "Face", {}, {1, 1});
            face.label2x = &windows::AddChild(chip, "2x");
            face.label2x->SetActive(false);
            return chip;
        };
    }
    // The pointers are plain and do not follow a chip's life. A test that looks at a chip after it
    // may have been destroyed needs a Ref, as the sweep test takes.
    std::vector<GameObject*> Place(int count, E_CHIP_COLOR color = E_CHIP_COLOR::RED) {
        std::vector<GameObject*> chips;
        for (int i = 0; i < count; ++i) {
            stack_.Spawn(color);
            chips.push_back(stack_.currentChip.Get());
        }
        return chips;
    }

    ChipLayout& stack_;
};

TEST_F(Chips, ChipsStackFivePerColumnAndNewColumnsStepLeft) {
    const auto chips = Place(11);
    // The fifth chip, index 4, ends its column at height 20. Index 5 opens the next column 75 to
    // the left at height 4 again, and index 10 the third at -150.
    ExpectAt(*chips[0], {0, 4, 0});
    ExpectAt(*chips[4], {0, 20, 0});
    ExpectAt(*chips[5], {-75, 4, 0});
    ExpectAt(*chips[10], {-150, 4, 0});
    EXPECT_EQ(chips[0]->FindChild("Face")->GetComponent<engine::ui::UISprite>()->spriteName(),
              "chipRed");
    EXPECT_TRUE(stack_.chipAmount->gameObject().ActiveSelf());
}

TEST_F(Chips, SpriteNamesOfTheColoursAndOfValuesOutsideThem) {
    // Seven colours have names of their own; 7 and -1 lie just outside the range on either side
    // and fall back to green.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "chipRed"},   {1, "chipGreen"}, {2, "chipBlue"},  {3, "chipYellow"}, {4, "chipPurple"},
        {5, "chipBlack"}, {6, "chipWhite"}, {7, "chipGreen"}, {-1, "chipGreen"}};
    for (const auto& [color, name] : cases) {
        EXPECT_EQ(ChipLayout::getChipSpriteName(color), name) << color;
    }
}

TEST_F(Chips, ASweptStackIsDestroyedLaterAndNewChipsCountAfresh) {
    const auto swept = Place(6);
    // A Ref turns false once its object is destroyed, which lets the end of the test ask about the
    // swept chip without touching freed memory.
    const engine::Ref<GameObject> sweptChip(swept[0]);
    stack_.ReturnToPlayer();
    ExpectAt(*swept[0], {0, -500, 0});
    // Swept chips leave the count at once although they are destroyed later, so the next chip
    // starts a first column again instead of joining the six that are on their way out.
    EXPECT_EQ(stack_.ChipsTableCount(), 0);
    EXPECT_FALSE(stack_.chipAmount->gameObject().ActiveSelf());
    const auto fresh = Place(5);
    ExpectAt(*fresh[0], {0, 4, 0});
    world.RunFor(2.3);
    EXPECT_TRUE(stack_.chipsToClear.empty());
    // The late clean-up removes only the swept chips: the five placed in the meantime are still
    // counted and alive.
    EXPECT_EQ(stack_.ChipsTableCount(), 5);
    EXPECT_FALSE(fresh[0]->IsDestroying());
    EXPECT_FALSE(sweptChip) << "the swept chips are gone";
    EXPECT_FALSE(stack_.previousChip);
    // With its references cleared the stack takes its next chip for a fresh stack's.
    Place(1);
    // With its references intact, a sixth chip would open a column at -75, as in the stacking
    // test.
    ExpectAt(*stack_.currentChip, {20, 4, 0});
}

TEST_F(Chips, ClearingAtOnceAndTheValueLabel) {
    Place(3);
    stack_.ClearExistingChips(0);
    world.StepFrames(1);
    EXPECT_EQ(stack_.ChipsTableCount(), 0);
    EXPECT_TRUE(stack_.chipsToClear.empty());
    EXPECT_FALSE(stack_.chipAmount->gameObject().ActiveSelf());
    // Setting the value writes the text but does not show the label; it stays hidden while there
    // are no chips on the table.
    stack_.SetChipValue(1250);
    EXPECT_EQ(stack_.chipAmount->text(), "1,250");
    EXPECT_FALSE(stack_.chipAmount->gameObject().ActiveSelf());
    const auto chips = Place(2);
    stack_.ToggleChipBonusLabel();
    // Only the chip placed last is marked, so the one under it stays as it was.
    EXPECT_FALSE(chips[0]->FindChild("2x")->ActiveSelf());
    EXPECT_TRUE(chips[1]->FindChild("2x")->ActiveSelf());
}

// --- flyout items ---

class Items : public Views {
protected:
    Items() : info_(Child(Root(), "Item").AddComponent<BetInfo>()) {
        GameObject& object = info_.gameObject();
        info_.betLabel = &Label(object, "Amount");
        info_.levelLock = &Child(object, "Lock");
        info_.lockBg = &Child(object, "LockBg");
        info_.experienceGroup = &Child(object, "Bonus");
        info_.experienceLabel = &Label(object, "BonusText");
    }
    BetInfo& info_;
};

TEST_F(Items, RungsShowLocksGreyingAndBonusExperience) {
    struct Case {
        const char* name;
        bool locked;
        float bonus;
        bool lockShown;
        float alpha;
        bool badge;
        const char* badgeText;
    };
    // The order of the cases counts: the last one has no bonus, so its badge is hidden while the
    // text keeps the +100% written by the case before it. A bonus is a fraction, so 0.5 reads
    // +50%.
    const Case cases[] = {
        {"locked with a bonus", true, 0.5F, true, 0.3F, true, "+50%"},
        {"open with double experience", false, 1.0F, false, 1.0F, true, "+100%"},
        {"open without bonus keeps the old badge text", false, 0, false, 1.0F, false, "+100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info_.betAmount = 12500;
        info_.isLocked = c.locked;
        info_.bonusExpPercent = c.bonus;
        info_.Refresh();
        EXPECT_EQ(info_.betLabel->text(), "12,500");
        EXPECT_EQ(info_.levelLock->ActiveSelf(), c.lockShown);
        EXPECT_EQ(info_.lockBg->ActiveSelf(), c.lockShown);
        EXPECT_FLOAT_EQ(info_.betLabel->alpha(), c.alpha);
        EXPECT_FLOAT_EQ(info_.experienceLabel->alpha(), c.alpha);
        EXPECT_EQ(info_.experienceGroup->ActiveSelf(), c.badge);
        EXPECT_EQ(info_.experienceLabel->text(), c.badgeText);
    }
    // Locked first, so that GreyOut(false) has a lock to take away. It does so although isLocked
    // is still true.
    info_.isLocked = true;
    info_.Refresh();
    info_.GreyOut(false);
    EXPECT_FALSE(info_.levelLock->ActiveSelf());
    EXPECT_FALSE(info_.lockBg->ActiveSelf());
    EXPECT_FLOAT_EQ(info_.betLabel->alpha(), 1.0F);
    info_.GreyOut(true);
    EXPECT_TRUE(info_.lockBg->ActiveSelf());
    // Greying out dims to 0.5, while Refresh dims a locked rung to 0.3, so the two states can be
    // told apart.
    EXPECT_FLOAT_EQ(info_.betLabel->alpha(), 0.5F);
}

TEST_F(Items, BetAllWritesItsLevelLockedOrNot) {
    auto& item = Child(Root(), "BetAll").AddComponent<BetAllInfo>();
    item.buttonLabel = &Label(item.gameObject(), "Caption");
    item.levelLabel = &Label(item.gameObject(), "Level");
    item.levelLock = &Child(item.gameObject(), "Lock");
    for (const bool locked : {true, false}) {
        item.isLocked = locked;
        item.Refresh();
        // The number is written in both states; only the lock and the caption's brightness depend
        // on isLocked.
        EXPECT_EQ(item.levelLabel->text(), "5");
        EXPECT_EQ(item.levelLock->ActiveSelf(), locked);
        EXPECT_FLOAT_EQ(item.buttonLabel->alpha(), locked ? 0.3F : 1.0F);
    }
}

TEST_F(Items, TheShineRunsWhileTheSideBetLabelReadsNone) {
    GameObject& button = Child(Root(), "SideBet");
    auto& label = Label(button, "Amount");
    auto& shineSprite = windows::AddSprite(button, "Shine", {}, {1, 1});
    auto& tween = shineSprite.gameObject().AddComponent<engine::ui::TweenAlpha>();
    // A looping tween never ends by itself, so the shine stops only when the component stops it.
    tween.style = engine::ui::UITweener::Style::Loop;
    tween.SetEnabled(false);
    label.SetText("NONE");
    auto& shine = button.AddComponent<SideBetShine>();
    shine.buttonShine = &tween;
    shine.sideBetAmount = &label;
    // The label is looked at on every 30th frame only. A change of text therefore has no effect
    // for 29 frames and acts on the next one, both when the shine starts and when it stops.
    shine.frame = 30;
    world.StepFrames(29);
    EXPECT_FALSE(shine.IsShining());
    world.StepFrames(1);
    EXPECT_TRUE(shine.IsShining());
    label.SetText("1,000");
    world.StepFrames(29);
    EXPECT_TRUE(shine.IsShining());
    world.StepFrames(1);
    EXPECT_FALSE(shine.IsShining());
    // Stopping also rewinds the tween, so the sprite is not left halfway through its fade.
    EXPECT_FLOAT_EQ(tween.tweenFactor(), 0);
}

// --- the HUD ---

class Hud : public Views {
protected:
    Hud() : hud_(Child(Root(), "HUD").AddComponent<ResourceManager>()) {
        GameObject& object = hud_.gameObject();
        hud_.expProgress = &Label(object, "Progress");
        hud_.sideBetLabel = &Label(object, "SideBet");
        hud_.sideBetEffectPanel = &Child(object, "SideBetEffect");
        hud_.sideBetEffectLabel = &Label(object, "SideBetEffectAmount");
        hud_.insuranceWinEffectPanel = &Child(object, "InsuranceEffect");
        hud_.insuranceWinEffectLabel = &Label(object, "InsuranceEffectAmount");
        hud_.topUpChipsSlideDown = &Child(object, "TopUp");
        hud_.sideBetPanel = &Child(object, "SideBetPanel");
        hud_.levelUpEffect = &Child(object, "LevelUp");
        // All panels start hidden, so a panel found active later was opened by the call under
        // test.
        for (auto* each : {&hud_.sideBetEffectPanel, &hud_.insuranceWinEffectPanel,
                           &hud_.topUpChipsSlideDown, &hud_.sideBetPanel, &hud_.levelUpEffect}) {
            (*each)->SetActive(false);
        }
    }
    std::string Progress() const { return hud_.expProgress->text(); }

    ResourceManager& hud_;
};

TEST_F(Hud, TheSideBetLabelAndTheWinEffects) {
    // Zero and negative amounts both read as no side bet.
    for (const auto& [amount, text] :
         std::vector<std::pair<int, std::string>>{{0, "NONE"}, {-5, "NONE"}, {1500, "1,500"}}) {
        hud_.SetSideBetMainLabel(amount);
        EXPECT_EQ(hud_.sideBetLabel->text(), text) << amount;
    }
    // The two effects treat zero differently: a side bet win of 0 opens nothing, while the
    // insurance effect opens and shows 0.
    hud_.showSideBetEffect(0);
    EXPECT_FALSE(hud_.sideBetEffectPanel->ActiveSelf());
    hud_.showSideBetEffect(7500);
    EXPECT_TRUE(hud_.sideBetEffectPanel->ActiveSelf());
    EXPECT_EQ(hud_.sideBetEffectLabel->text(), "7,500");
    hud_.closeSideBetEffect();
    EXPECT_FALSE(hud_.sideBetEffectPanel->ActiveSelf());
    hud_.showInsuranceWinEffect(0);
    EXPECT_TRUE(hud_.insuranceWinEffectPanel->ActiveSelf());
    EXPECT_EQ(hud_.insuranceWinEffectLabel->text(), "0");
}

TEST_F(Hud, ALevelUpFillsTheBarTwiceAndPlaysTheBannerOnce) {
    hud_.progressMaxDelta = 1;
    // The bar first fills from 900 of 1000 to the end, then from empty to 50 of 1200, each in one
    // second. After 0.5 seconds the first fill is running and hasLeveled is set; after 1.1 it is
    // done, the banner is up and the flag is cleared.
    hud_.SetExpBar(900, 1000, 50, 1200, true);
    world.RunFor(0.5);
    EXPECT_TRUE(hud_.hasLeveled);
    world.RunFor(0.6);
    EXPECT_TRUE(hud_.levelUpEffect->ActiveSelf());
    EXPECT_FALSE(hud_.hasLeveled);
    // Hidden by hand, so that a second showing during the second fill would be noticed.
    hud_.levelUpEffect->SetActive(false);
    world.RunFor(1.2);
    // 50 / 1200 is 4.1666 percent; the text cuts off after two decimals, where rounding would give
    // 4.17.
    EXPECT_EQ(Progress(), "4.16%");
    EXPECT_FALSE(hud_.levelUpEffect->ActiveSelf()) << "the banner plays once";

    hud_.SetExpBar(0, 1000, 900, 1000, false);
    world.RunFor(1.1);
    EXPECT_EQ(Progress(), "90.00%");
}

TEST_F(Hud, AnExperienceTargetOfZeroReadsNoProgress) {
    // A target of zero must not be divided by; the bar reads empty even with 10 points gained.
    hud_.SetExpBar(0, 0, 10, 0, false);
    world.RunFor(1.1);
    EXPECT_EQ(Progress(), "0.00%");
}

TEST_F(Hud, TheTopUpPromptClosesAfterItsDelayAndASecondAskRestartsTheWait) {
    // With true the prompt opens; with false it is asked to close after the delay. On a prompt
    // that is not open, the second form schedules nothing.
    hud_.ShowTopUpChipsPrompt(false, 2);
    EXPECT_FALSE(hud_.IsInvoking("CloseTopUpChipsPrompt"));
    hud_.ShowTopUpChipsPrompt(true, 2);
    EXPECT_TRUE(hud_.topUpChipsSlideDown->ActiveSelf());
    hud_.ShowTopUpChipsPrompt(false, 2);
    world.RunFor(1.5);
    // The first wait would end at 2 seconds. Asked again at 1.5, the prompt is still open at 3.0
    // and closes by 3.6, because the 2 seconds now run from the second ask.
    hud_.ShowTopUpChipsPrompt(false, 2);
    world.RunFor(1.5);
    EXPECT_TRUE(hud_.topUpChipsSlideDown->ActiveSelf());
    world.RunFor(0.6);
    EXPECT_FALSE(hud_.topUpChipsSlideDown->ActiveSelf());
}

TEST_F(Hud, TheSideBetPanelShowsTheNextFrameAndHidesAfterPlayingBack) {
    auto& first = hud_.sideBetPanel->AddComponent<engine::ui::TweenScale>();
    auto& second = hud_.sideBetPanel->AddComponent<engine::ui::TweenScale>();
    hud_.ShowSideBetPanel(true);
    // Opening sets the durations at once but activates the panel only in a later frame, so both
    // states are checked. Closing swaps the two durations and plays the tweens in reverse.
    EXPECT_FALSE(hud_.sideBetPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(first.duration, 0.5F);
    EXPECT_FLOAT_EQ(second.duration, 0.3F);
    world.StepFrames(2);
    EXPECT_TRUE(hud_.sideBetPanel->ActiveSelf());
    hud_.ShowSideBetPanel(false);
    EXPECT_FLOAT_EQ(first.duration, 0.3F);
    EXPECT_FLOAT_EQ(second.duration, 0.5F);
    EXPECT_EQ(first.direction(), engine::ui::UITweener::Direction::Reverse);
    EXPECT_FALSE(hud_.sideBetPanel->ActiveSelf());
}

TEST_F(Hud, ChipScoreColoursComeFromTheFirstRowThatReachesTheCappedAmount) {
    // Rows are tried from the top and the first whose limit is at least the amount wins, so they
    // must rise. A limit includes its own value: 1,000 is still red and 1,001 is blue.
    hud_.chipColorThreshold = {{1'000, E_CHIP_COLOR::RED},
                               {100'000, E_CHIP_COLOR::BLUE},
                               {99'999'999, E_CHIP_COLOR::PURPLE},
                               {500'000'000, E_CHIP_COLOR::BLACK}};
    const std::vector<std::pair<std::int64_t, E_CHIP_COLOR>> cases = {
        {1, E_CHIP_COLOR::RED},
        {1'000, E_CHIP_COLOR::RED},
        {1'001, E_CHIP_COLOR::BLUE},
        {99'999'999, E_CHIP_COLOR::PURPLE},
        {400'000'000, E_CHIP_COLOR::PURPLE}};
    // Amounts are capped at 99,999,999 before the search, so 400,000,000 stops at the purple row
    // and never gets to the black one at 500,000,000.
    for (const auto& [total, color] : cases) {
        EXPECT_EQ(hud_.ChipScoreColor(total), color) << total;
    }
}

}  // namespace
}  // namespace zentorra::blackjack
