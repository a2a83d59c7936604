/*
 * Builds the blackjack table scene in code and keeps it in step with the game. BuildTableScene
 * creates the table, HUD, screen and view, then the build helpers add widgets and store references
 * to them in those objects. At run time data takes two paths: SceneTableView turns single calls
 * into work on a hand, a chip stack or the HUD, while TableScreen reads the table's state on each
 * Update and copies it to the controls, bets and experience bar. Button callbacks carry input back
 * to the table. Positions for both screen orientations are collected during the build and applied
 * on the first Update.
 */
#include "blackjack/view/TableScene.h"

#include <string>

#include "app/App.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "app/player/PlayerStatsUIDeductibles.h"
#include "blackjack/BlackjackScenes.h"
#include "blackjack/tournaments/TournamentScreens.h"
#include "blackjack/view/PlayingCard.h"
#include "blackjack/view/TableTexts.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweens.h"
#include "progression/bonuses/LevelUpRewards.h"
#include "social/ClubsLevelUpFrictionless.h"
#include "ui/WindowBuilder.h"

namespace zentorra::blackjack {

namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Transform;
using engine::ui::Vec3;
using windows::AddButton;
using windows::AddChild;
using windows::AddLabel;
using windows::AddSprite;

// Chip stacks share their index range with the hands. No stack is built for the dealer's hand, so
// its index holds the side bet.
constexpr int kSideBetStack = DEALER_HAND;
constexpr float kCardWidth = 120;
constexpr float kCardHeight = 170;
constexpr int kCardDepth = 20;
// The base layer for things drawn over the table: flyouts and effects count up from it, while the
// control buttons sit 100 below it.
constexpr int kOverlayDepth = 200;

const Color kFelt{0.05F, 0.36F, 0.2F, 1};
const Color kBar{0.04F, 0.16F, 0.1F, 1};
const Color kGold{1, 0.85F, 0.35F, 1};
const Color kWhite{1, 1, 1, 1};
const Color kPanel{0.1F, 0.12F, 0.2F, 0.95F};

// The card template.
GameObject& MakeCard(GameObject& parent) {
    // Front and back are sibling groups of the same size, overlapping in depth, so one of them has
    // to be hidden for the card to read properly; ShowCard does that after the card joins its
    // hand. The card is built without a value, which PlayingCard::card supplies.
    GameObject& card = AddChild(parent, "Card");
    auto& playing = card.AddComponent<PlayingCard>();
    GameObject& front = AddChild(card, "Front");
    AddSprite(front, "Face", {}, {kCardWidth, kCardHeight}, kWhite, kCardDepth);
    auto& top = AddLabel(front, "FaceTop", {-36, 58, 0}, 34, 0, kCardDepth + 1);
    auto& bottom = AddLabel(front, "FaceBottom", {36, -58, 0}, 34, 0, kCardDepth + 1);
    auto& suitTop = AddSprite(front, "SuitTop", {-36, 26, 0}, {18, 18}, kWhite, kCardDepth + 1);
    auto& suitBottom =
        AddSprite(front, "SuitBottom", {36, -26, 0}, {18, 18}, kWhite, kCardDepth + 1);
    auto& centre = AddSprite(front, "SuitCenter", {8, 0, 0}, {88, 96}, kWhite, kCardDepth + 1);
    GameObject& back = AddChild(card, "Back");
    AddSprite(back, "BackFace", {}, {kCardWidth, kCardHeight}, {0.75F, 0.1F, 0.15F, 1}, kCardDepth);
    AddSprite(back, "BackInner", {}, {kCardWidth - 20, kCardHeight - 20}, {0.55F, 0.05F, 0.1F, 1},
              kCardDepth + 1);
    playing.faceValueLabelTop = &top;
    playing.faceValueLabelBottom = &bottom;
    playing.suitSpriteTop = &suitTop;
    playing.suitSpriteBottom = &suitBottom;
    playing.suitSpriteCenter = &centre;
    playing.cardFrontprite = &front;
    playing.cardBackSprite = &back;
    return card;
}

// The chip template.
GameObject& MakeChip(GameObject& parent) {
    GameObject& chip = AddChild(parent, "Chip");
    // The template starts hidden, so whoever uses a chip has to activate it, as BuildPanels does
    // for the chip beside the score.
    chip.SetActive(false);
    auto& face = chip.AddComponent<ChipFace>();
    AddSprite(chip, "Edge", {0, -3, 0}, {66, 26}, {0, 0, 0, 0.6F}, 40);
    face.sprite = &AddSprite(chip, "Face", {}, {62, 22}, kWhite, 41);
    auto& label = AddLabel(chip, "2x", {0, 0, 0}, 20, 0, 42);
    label.SetText("2x");
    label.SetColor({0, 0, 0, 1});
    // The double label is kept as a game object because it is switched on and off as a whole; it
    // starts hidden.
    face.label2x = &label.gameObject();
    label.gameObject().SetActive(false);
    return chip;
}

// The chip factory is passed as a function, so the stack makes its own chips. The two side markers
// are children of the stack, which makes their positions relative to it: 500 below for the
// player's side and 700 above for the dealer's, wherever the stack stands.
ChipLayout& MakeStack(GameObject& parent, std::string name, Vec3 at) {
    GameObject& object = AddChild(parent, std::move(name), at);
    auto& stack = object.AddComponent<ChipLayout>();
    stack.testPrefab = MakeChip;
    stack.newChipPositionOffset = {0, 8, 0};
    stack.spawnLocation = &AddChild(object, "PlayerSide", {0, -500, 0});
    stack.dealerLocation = &AddChild(object, "DealerSide", {0, 700, 0});
    auto& amount = AddLabel(object, "Amount", {0, -30, 0}, 26, 0, 45);
    amount.SetColor(kGold);
    // Hidden at first, since a new stack has no amount to show.
    amount.gameObject().SetActive(false);
    stack.chipAmount = &amount;
    return stack;
}

// Builds one hand with its score, badge and result banner, all as children, so moving the hand
// moves them too. The caller still has to set the hand's position or, for a moveable one, its two
// positions per layout.
HandLayout& MakeHand(GameObject& parent, std::string name, bool moveable) {
    GameObject& object = AddChild(parent, std::move(name));
    auto& hand = object.AddComponent<HandLayout>();
    hand.xDistance = 56;
    hand.zDistance = 0;
    hand.isMoveableHand = moveable;
    hand.spawnLocation = &AddChild(object, "Shoe", {700, 500, 0});
    auto& score = AddLabel(object, "Score", {20, 115, 0}, 34, 0, 60);
    score.SetColor(kGold);
    hand.handScore = &score;
    // Takes the same place and depth as the score, so the two are meant to replace each other
    // rather than show together.
    auto& badge = AddLabel(object, "Blackjack", {20, 115, 0}, 34, 0, 60);
    badge.SetText(TableText("BLACKJACK"));
    badge.SetColor(kGold);
    badge.gameObject().SetActive(false);
    hand.blackjackIcon = &badge.gameObject();
    GameObject& say = AddChild(object, "SayBox", {20, -125, 0});
    // The four coloured backings lie on top of each other at depth 70, between the frame at 69 and
    // the text at 72; the colour is chosen by which one is active.
    hand.greenBG = &AddSprite(say, "Green", {}, {180, 50}, {0.1F, 0.6F, 0.2F, 1}, 70).gameObject();
    hand.redBG = &AddSprite(say, "Red", {}, {180, 50}, {0.75F, 0.1F, 0.1F, 1}, 70).gameObject();
    hand.blueBG = &AddSprite(say, "Blue", {}, {180, 50}, {0.15F, 0.3F, 0.75F, 1}, 70).gameObject();
    hand.yellowBG =
        &AddSprite(say, "Yellow", {}, {180, 50}, {0.85F, 0.65F, 0.05F, 1}, 70).gameObject();
    GameObject& banner = AddChild(say, "Banner");
    hand.winLostRect = &AddSprite(banner, "Frame", {}, {188, 58}, {1, 1, 1, 0.25F}, 69);
    auto& text = AddLabel(banner, "WinLose", {}, 36, 0, 72);
    hand.winLose = &text;
    auto& pop = banner.AddComponent<engine::ui::TweenScale>();
    pop.from = {0.6F, 0.6F, 1};
    pop.to = {1, 1, 1};
    pop.duration = 0.25F;
    // Disabled so that the pop does not play while the scene is being built. The highlight tween
    // below is disabled for the same reason.
    pop.SetEnabled(false);
    hand.winLoseAnimation = &pop;
    hand.sayBox = &say;
    auto& highlight = object.AddComponent<engine::ui::TweenScale>();
    highlight.from = {1, 1, 1};
    highlight.to = {1.08F, 1.08F, 1};
    highlight.duration = 0.2F;
    highlight.SetEnabled(false);
    hand.cardGrpTS = &highlight;
    return hand;
}

// Looks the key up for its caption and puts the button at depth 100, under the overlays. The
// reference returned is the button component; use ButtonObject to reach the whole button.
engine::ui::UIButton& Button(GameObject& parent, std::string name, Vec3 at, const char* key,
                             std::function<void()> action, float width = 190) {
    const std::string caption = TableText(key);
    auto& button = AddButton(parent, std::move(name), at, {width, 72}, caption, std::move(action),
                             kOverlayDepth - 100);
    // Long captions take a smaller type so that they stay inside the button.
    constexpr std::size_t kLongCaption = 8;
    // Measured on the looked-up text, not on the key. A caption of 8 characters keeps its size and
    // one of 9 is reduced.
    if (caption.size() > kLongCaption) {
        if (GameObject* label = button.gameObject().Parent()->FindChild("Caption")) {
            Transform::Of(*label).SetLocalScale({28, 28, 1});
        }
    }
    return button;
}

// The button component sits on a child of the object that also holds the caption and any added
// covers. Showing or hiding has to act on this parent, or the caption would stay behind.
GameObject& ButtonObject(engine::ui::UIButton& button) {
    return *button.gameObject().Parent();
}

// A flyout of the ladder's seven items plus one action, opening upward from its button.
GameObject& MakeFlyout(GameObject& parent, std::string name, Vec3 at,
                       std::array<engine::Ref<BetInfo>, ResourceManager::kItems>& items,
                       const std::function<void(int)>& choose, GameObject*& extra) {
    GameObject& flyout = AddChild(parent, std::move(name), at);
    AddSprite(flyout, "Panel", {0, 290, 0}, {320, 640}, kPanel, kOverlayDepth);
    for (int i = 0; i < ResourceManager::kItems; ++i) {
        // Items rise in steps of 70 from 60: item 0 is at 60, item 6 at 480, and the extra slot
        // follows at 550. The panel is centred at 290 and 640 high, so it spans -30 to 610 and
        // encloses them all.
        const float y = 60.0F + 70.0F * static_cast<float>(i);
        auto& button = AddButton(
            flyout, "Item" + std::to_string(i), {0, y, 0}, {290, 60}, "",
            [choose, i] { choose(i); }, kOverlayDepth + 1);
        GameObject& holder = ButtonObject(button);
        auto& info = holder.AddComponent<BetInfo>();
        GameObject& caption = *holder.FindChild("Caption");
        // Left of centre, so the experience bonus on the right never runs over the amount.
        Transform::Of(caption).SetLocalPosition({-30, 0, 0});
        info.betLabel = caption.GetComponent<engine::ui::UILabel>();
        // The cover and the lock text lie above the caption in depth, so a locked item's amount
        // shows through dimmed.
        info.lockBg =
            &AddSprite(holder, "LockBg", {}, {290, 60}, {0, 0, 0, 0.5F}, kOverlayDepth + 3)
                 .gameObject();
        auto& lock = AddLabel(holder, "Lock", {-110, 0, 0}, 22, 0, kOverlayDepth + 4);
        lock.SetText("LOCK");
        lock.SetColor(kWhite);
        info.levelLock = &lock.gameObject();
        GameObject& group = AddChild(holder, "Bonus", {102, 0, 0});
        auto& bonus = AddLabel(group, "BonusExp", {}, 22, 0, kOverlayDepth + 4);
        bonus.SetColor({0.1F, 0.35F, 0.8F, 1});
        info.experienceGroup = &group;
        info.experienceLabel = &bonus;
        // The index ties this widget to the ladder: ShowBets copies ladder item i into entry i,
        // and a press reports the same i.
        items[static_cast<std::size_t>(i)] = &info;
    }
    // Only an empty holder at the end of the row of items; the caller puts its own action button
    // in it.
    extra = &AddChild(flyout, "Extra", {0, 60.0F + 70.0F * ResourceManager::kItems, 0});
    flyout.SetActive(false);
    return flyout;
}

// Records the two positions and moves nothing; ApplyLayout does the moving. The positions are
// local to the object's parent.
void PlaceFor(TableScreen& screen, GameObject& object, Vec3 landscape, Vec3 portrait) {
    screen.placements.push_back({&object, landscape, portrait});
}

}  // namespace

// --- the view ---

HandLayout& SceneTableView::Hand(int hand) const {
    // A wrong index throws from at(), a negative one included, since the cast makes it very large.
    // An entry that was never wired throws here with the hand's number, so callers can use the
    // reference without a test.
    HandLayout* layout = hands.at(static_cast<std::size_t>(hand)).Get();
    if (layout == nullptr) throw std::runtime_error("no hand " + std::to_string(hand));
    return *layout;
}

// Fails in the same two ways as Hand().
ChipLayout& SceneTableView::Stack(int stack) const {
    ChipLayout* layout = stacks.at(static_cast<std::size_t>(stack)).Get();
    if (layout == nullptr) throw std::runtime_error("no chip stack " + std::to_string(stack));
    return *layout;
}

// Clears the three hands and the bets on them, but the side-bet stack keeps both its chips and its
// amount. Each remembered amount is zeroed together with its chips, because DealerPays adds to it.
void SceneTableView::ClearHands() {
    for (int hand = 0; hand < 3; ++hand) {
        HandLayout& layout = Hand(hand);
        layout.ClearHand();
        layout.ShowBlackJack(false);
        if (layout.handScore) layout.handScore->gameObject().SetActive(false);
    }
    for (int stack = 0; stack < 4; ++stack) {
        if (stack != kSideBetStack) {
            Stack(stack).ClearExistingChips(0);
            amounts_[static_cast<std::size_t>(stack)] = 0;
        }
    }
}

// The card gets its value before it joins the hand, and its visible side is set last, after
// AddToHand. A face-down card already carries its value, so revealing it later only needs to
// switch sides.
void SceneTableView::ShowCard(int hand, CardCode code, bool faceDown) {
    HandLayout& layout = Hand(hand);
    GameObject& card = MakeCard(layout.gameObject());
    card.GetComponent<PlayingCard>()->card(code);
    layout.AddToHand(card);
    auto* playing = card.GetComponent<PlayingCard>();
    playing->showCardBack(faceDown);
    playing->showCardFront(!faceDown);
}

void SceneTableView::ShowTotal(int hand, int total) {
    Hand(hand).SetHandScore(total);
}

// Moves the last card of the first hand to the hand wired as its other one. With fewer than two
// cards, or an empty last entry, nothing moves.
void SceneTableView::TransferToOtherHand() {
    HandLayout& first = Hand(PLAYER_HAND_1);
    if (first.handCards.size() < 2 || !first.handCards.back()) return;
    first.TransferToOtherHand(*first.handCards.back());
}

void SceneTableView::ShowHighlight(int hand, bool on) {
    Hand(hand).ShowHighlight(on);
}

// Turns over the dealer's cards without asking which one was face down; for a card already face up
// the two calls change nothing.
void SceneTableView::RevealDealer() {
    for (const auto& card : Hand(DEALER_HAND).handCards) {
        if (!card) continue;
        auto* playing = card->GetComponent<PlayingCard>();
        playing->showCardBack(false);
        playing->showCardFront(true);
    }
}

// A blackjack shows both its badge and the winning banner; the other results show a banner alone.
void SceneTableView::ShowResult(int hand, HandResult result) {
    HandLayout& layout = Hand(hand);
    switch (result) {
        case HandResult::BJ:
            layout.ShowBlackJack(true);
            layout.ShowWin();
            return;
        case HandResult::WON:
            layout.ShowWin();
            return;
        case HandResult::BUST:
            layout.ShowBust();
            return;
        case HandResult::LOST:
            layout.ShowLose();
            return;
        case HandResult::PUSH:
            layout.ShowPush();
            return;
        case HandResult::UNEVAL:
            layout.ShowNeutral();
            return;
    }
}

void SceneTableView::ShowChips(int stack, std::int64_t amount) {
    // Remembered so that a later payout can be added to what the stack already shows.
    amounts_.at(static_cast<std::size_t>(stack)) = amount;
    Stack(stack).SetChipValue(amount);
}

void SceneTableView::SpawnChip(int stack, E_CHIP_COLOR color) {
    Stack(stack).Spawn(color);
}

// The chips thrown are split from the payment alone, while the label shows the sum: a stack at 100
// that is paid 150 spawns chips for 150 and then reads 250. For the side bet the HUD effect shows
// the amount paid, not that sum.
void SceneTableView::DealerPays(int stack, std::int64_t amount) {
    ChipLayout& layout = Stack(stack);
    const ChipSplit split = SplitChips(amount);
    for (int chip = 0; chip < split.count; ++chip) layout.SpawnFromDealer(split.Colour(chip));
    auto& shown = amounts_.at(static_cast<std::size_t>(stack));
    shown += amount;
    layout.SetChipValue(shown);
    if (stack == kSideBetStack && hud) hud->showSideBetEffect(amount);
}

// The remembered amount goes to zero as the chips leave, so the next payment on this stack does
// not start from the lost bet.
void SceneTableView::ChipsToDealer(int stack) {
    amounts_.at(static_cast<std::size_t>(stack)) = 0;
    Stack(stack).GiveToDealer();
}

void SceneTableView::ChipsToPlayer(int stack) {
    amounts_.at(static_cast<std::size_t>(stack)) = 0;
    Stack(stack).ReturnToPlayer();
}

void SceneTableView::ShowRankUp(std::int64_t reward) {
    if (!hud) return;
    // The reward is set before the popup opens, so it does not open with an older figure.
    hud->SetRankUpReward(engine::Decimal(reward));
    hud->OpenRankUpPopUp();
}

void SceneTableView::HideRankUp() {
    if (hud) hud->HideRankUpPopUp();
}

void SceneTableView::UpdateHighScores(std::int64_t score) {
    if (hud) hud->UpdateHighScores(score);
}

void SceneTableView::ShowChipScore(std::int64_t amount) {
    if (hud) hud->ShowChipScore(amount);
}

void SceneTableView::CountUp(const engine::Decimal& amount) {
    if (hud) hud->CountUp(amount);
}

void SceneTableView::ShowInsuranceWin(std::int64_t amount) {
    if (hud) hud->showInsuranceWinEffect(amount);
}

void SceneTableView::ShowSideBetPanel(bool show) {
    if (hud) hud->ShowSideBetPanel(show);
}

void SceneTableView::ShowDoubleLabel(int stack) {
    Stack(stack).ToggleChipBonusLabel();
}

// --- the screen ---

void TableScreen::ToggleBetFlyout() {
    // Read before CloseFlyouts, which hides both flyouts. Read afterwards, the flyout would look
    // closed on every press and the button could no longer close it.
    const bool open = betFlyout && !betFlyout->ActiveSelf();
    CloseFlyouts();
    if (open && table) {
        table->betPopupOpened();
        betFlyout->SetActive(true);
    }
}

void TableScreen::ToggleSideBetFlyout() {
    // The same order as in ToggleBetFlyout. Since both flyouts are closed first, opening this one
    // also puts the other away.
    const bool open = sideBetFlyout && !sideBetFlyout->ActiveSelf();
    CloseFlyouts();
    if (open && table) {
        table->betPopupOpened();
        sideBetFlyout->SetActive(true);
    }
}

void TableScreen::CloseFlyouts() {
    if (betFlyout) betFlyout->SetActive(false);
    if (sideBetFlyout) sideBetFlyout->SetActive(false);
}

// The test here covers the three Show methods below, which use the table and the HUD without
// testing them again.
void TableScreen::Update() {
    if (!table || !hud) return;
    ApplyLayout();
    ShowControls();
    ShowBets();
    ShowExperience();
}

// Does its work only when the orientation changes, except on the first call, when layoutKnown_ is
// still false and the recorded positions have yet to be applied.
void TableScreen::ApplyLayout() {
    const bool portrait = CurrentLayoutType() == UISavedLayoutType::Portrait;
    if (layoutKnown_ && portrait == portrait_) return;
    layoutKnown_ = true;
    portrait_ = portrait;
    // The felt's sides swap along with the root height, 1920 by 1080 against 1080 by 1920, so it
    // fills the screen either way.
    if (root) root->SetManualHeight(portrait ? 1920 : 1080);
    if (felt) felt->SetDimensions(portrait ? 1080 : 1920, portrait ? 1920 : 1080);
    for (const Placement& place : placements) {
        if (place.object) {
            Transform::Of(*place.object)
                .SetLocalPosition(portrait ? place.portrait : place.landscape);
        }
    }
    // The first player hand has no entry in placements because it moves during play. It gets its
    // position for the new orientation through this call.
    for (const auto& hand : hands) {
        if (hand) hand->OnLayoutChanged();
    }
}

void TableScreen::ShowControls() {
    const Blackjack::Controls& shown = table->controls();
    // Runs for each control on every frame, so it compares first and calls SetActive only on a
    // real change.
    const auto show = [](const engine::Ref<GameObject>& object, bool on) {
        if (object && object->ActiveSelf() != on) object->SetActive(on);
    };
    show(controls.home, shown.home);
    show(controls.deal, shown.deal);
    show(controls.betGroup, shown.betGroup);
    show(controls.doubleBet, shown.doubleBet);
    show(controls.sideBetButton, shown.sideBetButton);
    show(controls.hit, shown.hit);
    show(controls.stand, shown.stand);
    show(controls.split, shown.split);
    // One button serves both hands of a split, so it shows when either may double.
    show(controls.doubleDown, shown.doubleDown || shown.doubleDown2);
    show(controls.surrender, shown.surrender);
    show(controls.insurance, shown.insurance);
    show(controls.noInsurance, shown.noInsurance);
    hud->ShowInsurancePanel(shown.insurance);
    // The flyouts are not children of the bet group and would stay open after betting ends.
    if (!shown.betGroup) CloseFlyouts();
    const bool inHand = table->handInProgress();
    // HandleHand runs on the change only. Called on each frame it would keep overriding the state
    // of the objects it switches.
    if (inHand != handShown_) {
        handShown_ = inHand;
        hud->HandleHand(inHand);
    }
    const bool topUp = table->topUpPromptShown();
    if (topUp != topUpShown_) {
        topUpShown_ = topUp;
        // Appears at once and goes away after two seconds. Passing on only the change matters here
        // too, because each delayed hide restarts the timer.
        hud->ShowTopUpChipsPrompt(topUp, topUp ? 0.0F : 2.0F);
    }
}

void TableScreen::ShowBets() {
    const BetLadder& ladder = table->ladder();
    hud->SetBetMainLabel(ladder.bet);
    hud->SetSideBetMainLabel(ladder.sideBet);
    hud->SetDoubleBetGreyOut(ladder.doubleBetGreyed);
    // A goal that does not convert to a 64-bit integer is shown as 0.
    hud->SetRankDisplayInfo(table->rankGoalThreshold().ToInt64().value_or(0));
    const auto fill = [](const std::array<engine::Ref<BetInfo>, ResourceManager::kItems>& infos,
                         const std::array<BetLadder::Item, BetLadder::kRungs>& items) {
        // Stops at the shorter of the two arrays, so a different number of widgets and ladder
        // items does not read past either end.
        for (std::size_t i = 0; i < infos.size() && i < items.size(); ++i) {
            BetInfo* info = infos[i].Get();
            if (info == nullptr) continue;
            info->betAmount = items[i].betAmount;
            info->isLocked = items[i].isLocked;
            info->bonusExpPercent = items[i].bonusExpPercent;
            // Refresh comes after the fields it displays have been written, and greying comes
            // after Refresh. A locked item skips the greying and keeps the look Refresh gave it.
            info->Refresh();
            if (!items[i].isLocked) info->GreyOut(items[i].greyed);
        }
    };
    fill(hud->betInfos, ladder.betInfos);
    fill(hud->sideBetInfos, ladder.sideBetInfos);
    if (hud->betAllInfo) {
        hud->betAllInfo->isLocked = ladder.betAllLocked;
        hud->betAllInfo->Refresh();
    }
    if (creditsLabel) {
        // Credits already granted but still shown by a reward window are held back.
        if (App::Player() != nullptr) {
            creditsLabel->SetText(PlayerStatsUIDeductibles::ShownCredits().Format("#,##0"));
        }
    }
}

// Compares the player with what was last shown and starts the bar only on a difference, so the
// tweens are not restarted on each frame. If the player goes from 80 of 100 to 10 of 150 and the
// table's level-up count has moved, the bar gets 80, 100, 10, 150 and true.
void TableScreen::ShowExperience() {
    const Player* player = App::Player();
    if (player == nullptr) return;
    const float exp = player->experience().ToFloat();
    const auto target = static_cast<float>(Economy::xpNeeded());
    // A negative value marks that nothing has been shown yet. Old and new are then the same, so
    // the bar goes to its place without counting as a level-up.
    if (shownExp_ < 0) {
        hud->SetExpLevel(player->level);
        hud->SetExpBar(exp, target, exp, target, false);
    } else if (exp != shownExp_ || player->level != shownLevel_) {
        // Only a level the table granted is presented (and paid); a level that arrives with
        // the player's data is merely shown.
        const bool leveled = table->levelUps() != shownLevelUps_;
        hud->SetExpBar(shownExp_, shownTarget_, exp, target, leveled);
        // On a granted level the level text is left alone here; the HUD changes it when the bar
        // has filled. The figures passed to ShowLevelUp are unused there, so the 0 has no effect.
        if (leveled) {
            hud->ShowLevelUp(shownLevel_, player->level, 0);
        } else {
            hud->SetExpLevel(player->level);
        }
    }
    // Stored last, since the comparison and the bar above need the previous figures. The level-up
    // count is stored with them, so one granted level is presented once.
    shownExp_ = exp;
    shownTarget_ = target;
    shownLevel_ = player->level;
    shownLevelUps_ = table->levelUps();
}

// --- the scene ---

namespace {

// Hands the build functions the objects they wire widgets into. The view is a shared pointer
// because the table keeps it after this struct is gone.
struct Built {
    TableScreen* screen = nullptr;
    ResourceManager* hud = nullptr;
    std::shared_ptr<SceneTableView> view;
};

void BuildTopBar(GameObject& top, Built& built) {
    TableScreen& screen = *built.screen;
    ResourceManager& hud = *built.hud;
    GameObject& bar = AddChild(top, "TopBar");
    // The bar is 90 high, so at 495 its upper edge reaches 540, the top of a 1080-high landscape
    // screen. In portrait the top is at 960 and the bar ends at 945.
    PlaceFor(screen, bar, {0, 495, 0}, {0, 900, 0});
    AddSprite(bar, "Bar", {}, {1920, 90}, kBar, 5);
    auto& levelCaption = AddLabel(bar, "LevelCaption", {-480, 0, 0}, 30, 0, 6);
    levelCaption.SetText(TableText("LEVEL"));
    levelCaption.SetColor(kWhite);
    auto& level = AddLabel(bar, "Level", {-400, 0, 0}, 36, 0, 6);
    level.SetColor(kGold);
    hud.expLevel = &level;
    AddSprite(bar, "ExpBack", {-170, 0, 0}, {300, 30}, {0.02F, 0.06F, 0.04F, 1}, 6);
    // Smaller than its back by 4 each way, which leaves a border of 2. The slider drives this
    // filled sprite, so SetExpBar's share of 0 to 1 becomes its visible width.
    auto& fill = AddSprite(bar, "ExpFill", {-170, 0, 0}, {296, 26}, {0.25F, 0.75F, 1, 1}, 7);
    fill.SetType(engine::ui::UISprite::Type::Filled);
    fill.SetFillDirection(engine::ui::FillDirection::Horizontal);
    auto& slider = fill.gameObject().AddComponent<engine::ui::UISlider>();
    slider.foreground = &fill.gameObject();
    hud.expBar = &slider;
    auto& progress = AddLabel(bar, "ExpProgress", {-170, 0, 0}, 22, 0, 8);
    progress.SetColor(kWhite);
    hud.expProgress = &progress;
    // A portrait screen is narrower than the bar: the balance and the rank goal close up on it.
    auto& creditsCaption = AddLabel(bar, "CreditsCaption", {75, 0, 0}, 24, 0, 6);
    creditsCaption.SetText(TableText("CREDITS"));
    creditsCaption.SetColor(kWhite);
    // The position appears twice on purpose: the label is created at its landscape place, and the
    // placement entry overrides that once the orientation is known. Both are relative to the bar.
    PlaceFor(screen, creditsCaption.gameObject(), {75, 0, 0}, {35, 0, 0});
    auto& credits = AddLabel(bar, "Credits", {215, 0, 0}, 40, 0, 6);
    credits.SetColor(kGold);
    screen.creditsLabel = &credits;
    PlaceFor(screen, credits.gameObject(), {215, 0, 0}, {180, 0, 0});
    auto& rankCaption = AddLabel(bar, "RankCaption", {400, 0, 0}, 24, 0, 6);
    rankCaption.SetText(TableText("RANK GOAL"));
    rankCaption.SetColor(kWhite);
    PlaceFor(screen, rankCaption.gameObject(), {400, 0, 0}, {340, 0, 0});
    auto& rank = AddLabel(bar, "RankNextWin", {530, 0, 0}, 28, 0, 6);
    rank.SetColor(kGold);
    PlaceFor(screen, rank.gameObject(), {530, 0, 0}, {465, 0, 0});
    hud.rankNextWin = &rank;
}

// Wires hands and stacks into the view by index. The second and dealer hands have fixed places per
// layout, while the first has two in each, at x 300 and 0 in landscape and 260 and 0 in portrait,
// and is left out of the placements.
void BuildHands(GameObject& top, Built& built) {
    TableScreen& screen = *built.screen;
    SceneTableView& view = *built.view;
    HandLayout& hand1 = MakeHand(top, "PlayerHand1", true);
    HandLayout& hand2 = MakeHand(top, "PlayerHand2", false);
    HandLayout& dealer = MakeHand(top, "DealerHand", false);
    // Linked in one direction only: cards of a split go from the first hand to the second.
    hand1.otherHand = &hand2;
    hand1.otherHandCardGrp = &hand2.gameObject();
    hand1.HandPosition1Landscape = {300, -150, 0};
    hand1.HandPosition2Landscape = {0, -150, 0};
    hand1.HandPosition1Portrait = {260, -200, 0};
    hand1.HandPosition2Portrait = {0, -200, 0};
    // The second hand's highlight keeps it in its place.
    hand2.HandPosition1Landscape = hand2.HandPosition2Landscape = {-320, -150, 0};
    PlaceFor(screen, hand2.gameObject(), {-320, -150, 0}, {-250, -200, 0});
    PlaceFor(screen, dealer.gameObject(), {0, 240, 0}, {0, 420, 0});
    // The order has to match the hand constants, because Hand() uses them as indices into this
    // array. The screen takes the same list to tell the hands about a layout change.
    view.hands = {&hand1, &hand2, &dealer};
    screen.hands = view.hands;
    // Children of their hand, so the bet follows when the hand moves. The insurance chips below
    // belong to no hand and stand on the table itself.
    view.stacks[PLAYER_HAND_1] = &MakeStack(hand1.gameObject(), "Chips1", {-150, -20, 0});
    view.stacks[PLAYER_HAND_2] = &MakeStack(hand2.gameObject(), "Chips2", {-150, -20, 0});
    ChipLayout& insurance = MakeStack(top, "InsuranceChips", {});
    PlaceFor(screen, insurance.gameObject(), {-600, 40, 0}, {-380, 120, 0});
    view.stacks[INSURANCE_BET] = &insurance;
}

void BuildPanels(GameObject& top, Built& built) {
    TableScreen& screen = *built.screen;
    ResourceManager& hud = *built.hud;
    // The side-bet spot: its panel opens beside the main bet.
    GameObject& side = AddChild(top, "SideBetPanel");
    PlaceFor(screen, side, {620, -150, 0}, {400, -520, 0});
    AddSprite(side, "Spot", {0, 20, 0}, {170, 130}, {0.03F, 0.28F, 0.15F, 1}, 10);
    auto& sideCaption = AddLabel(side, "Caption", {0, 60, 0}, 24, 0, 11);
    sideCaption.SetText(TableText("SIDE BET"));
    sideCaption.SetColor(kWhite);
    // Beside the panel rather than in it, so that a hidden panel still clears its swept chips.
    ChipLayout& sideChips = MakeStack(top, "SideBetChips", {});
    // One above the side panel's depth of 5, so the chips are drawn over the spot and not beneath
    // it.
    sideChips.gameObject().AddComponent<engine::ui::UIPanel>().SetDepth(6);
    PlaceFor(screen, sideChips.gameObject(), {620, -170, 0}, {400, -540, 0});
    built.view->stacks[kSideBetStack] = &sideChips;
    // PlaySwitch finds this tween and the fade below by their place in the panel's tweener list
    // and gives them different durations, so adding another tweener to this object can change
    // which one gets which. Neither has a duration here because PlaySwitch sets it before playing.
    auto& slide = side.AddComponent<engine::ui::TweenScale>();
    slide.from = {0.2F, 0.2F, 1};
    slide.to = {1, 1, 1};
    slide.SetEnabled(false);
    side.AddComponent<engine::ui::UIPanel>().SetDepth(5);
    auto& fade = side.AddComponent<engine::ui::TweenAlpha>();
    fade.from = 0;
    fade.to = 1;
    fade.SetEnabled(false);
    // Hidden until ShowSideBetPanel activates it.
    side.SetActive(false);
    hud.sideBetPanel = &side;

    GameObject& insurance = AddChild(top, "InsurancePanel");
    PlaceFor(screen, insurance, {0, 60, 0}, {0, 120, 0});
    AddSprite(insurance, "Back", {}, {420, 70}, kPanel, kOverlayDepth - 10);
    auto& question = AddLabel(insurance, "Question", {}, 36, 0, kOverlayDepth - 9);
    question.SetText(TableText("INSURANCE?"));
    question.SetColor(kGold);
    insurance.SetActive(false);
    hud.insurancePanel = &insurance;

    // Builds one win effect and stores its panel and amount label in the HUD fields passed in. It
    // captures by reference, which works because it is called only within this function.
    const auto effect = [&](const char* name, const char* key, Vec3 landscape, Vec3 portrait,
                            engine::Ref<GameObject>& panel,
                            engine::Ref<engine::ui::UILabel>& amount) {
        GameObject& object = AddChild(top, name);
        PlaceFor(screen, object, landscape, portrait);
        AddSprite(object, "Back", {}, {360, 110}, kPanel, kOverlayDepth + 20);
        auto& caption = AddLabel(object, "Caption", {0, 25, 0}, 26, 0, kOverlayDepth + 21);
        caption.SetText(TableText(key));
        caption.SetColor(kWhite);
        auto& label = AddLabel(object, "Amount", {0, -20, 0}, 40, 0, kOverlayDepth + 21);
        label.SetColor(kGold);
        object.SetActive(false);
        panel = &object;
        amount = &label;
    };
    effect("SideBetEffect", "SIDE WIN", {620, 60, 0}, {300, -320, 0}, hud.sideBetEffectPanel,
           hud.sideBetEffectLabel);
    effect("InsuranceWinEffect", "INSURANCE WIN", {-600, 160, 0}, {-300, 260, 0},
           hud.insuranceWinEffectPanel, hud.insuranceWinEffectLabel);

    GameObject& score = AddChild(top, "ChipScoreEffect");
    PlaceFor(screen, score, {0, 50, 0}, {0, 80, 0});
    AddSprite(score, "Back", {}, {300, 80}, kPanel, kOverlayDepth + 30);
    auto& chip = MakeChip(score);
    // MakeChip returns a hidden chip, so this one is switched on here; its visibility then follows
    // the parent effect.
    chip.SetActive(true);
    Transform::Of(chip).SetLocalPosition({-100, 0, 0});
    for (auto* widget : chip.GetComponentsInChildren<engine::ui::UIWidget>(true)) {
        // Chip parts are made for the table at depths 40 to 42. Adding 200 brings the face from 41
        // to 241, above the effect's backing at 230, which would otherwise cover it.
        widget->SetDepth(widget->depth() + kOverlayDepth);
    }
    hud.chipScoreSprite = chip.GetComponent<ChipFace>();
    auto& scoreLabel = AddLabel(score, "Amount", {30, 0, 0}, 40, 0, kOverlayDepth + 31);
    scoreLabel.SetColor(kGold);
    score.SetActive(false);
    hud.chipScoreEffect = &score;
    hud.chipScoreLabel = &scoreLabel;

    GameObject& topUp = AddChild(top, "TopUpChipsSlideDown");
    PlaceFor(screen, topUp, {0, 400, 0}, {0, 790, 0});
    // Opaque: in landscape the prompt lies over the rules line.
    AddSprite(topUp, "Back", {}, {760, 70}, {0.6F, 0.1F, 0.1F, 1}, kOverlayDepth + 40);
    auto& topUpText = AddLabel(topUp, "Text", {}, 28, 0, kOverlayDepth + 41);
    topUpText.SetText(TableText("TOP UP"));
    topUpText.SetColor(kWhite);
    topUp.SetActive(false);
    hud.topUpChipsSlideDown = &topUp;

    // Rising from 0 past each threshold of the table's chip colours.
    hud.chipColorThreshold = {{100, E_CHIP_COLOR::GREEN},        {1'000, E_CHIP_COLOR::RED},
                              {10'000, E_CHIP_COLOR::BLUE},      {100'000, E_CHIP_COLOR::BLACK},
                              {1'000'000, E_CHIP_COLOR::WHITE},  {10'000'000, E_CHIP_COLOR::YELLOW},
                              {99'999'999, E_CHIP_COLOR::PURPLE}};
}

void BuildControls(GameObject& top, Built& built) {
    TableScreen& screen = *built.screen;
    ResourceManager& hud = *built.hud;
    Blackjack& table = *screen.table;
    // The button callbacks keep these references instead of the plain ones and test them on each
    // press, because a callback may outlive the table or the screen.
    engine::Ref<Blackjack> t(&table);
    engine::Ref<TableScreen> s(&screen);
    GameObject& row = AddChild(top, "Controls");
    PlaceFor(screen, row, {0, -470, 0}, {0, -860, 0});
    // Turns a table method into a button callback. The reference and the method pointer are copied
    // into it, since it is called after this function has returned.
    const auto call = [t](void (Blackjack::*operation)()) {
        return [t, operation] {
            if (Blackjack* live = t.Get()) (live->*operation)();
        };
    };
    // Betting: the bet with its steps and flyout, the side bet, the double bet and the deal.
    GameObject& betGroup = AddChild(row, "BetGroup");
    Button(betGroup, "Minus", {-470, 0, 0}, "-", call(&Blackjack::minusBetButton), 70);
    auto& bet = Button(betGroup, "Bet", {-330, 0, 0}, "BET", [s] {
        if (s) s->ToggleBetFlyout();
    });
    // The HUD writes the bet into the button's own caption, so the word it was built with is
    // replaced on the first ShowBets. The side bet's caption is used the same way.
    hud.betMainLabel = ButtonObject(bet).FindChild("Caption")->GetComponent<engine::ui::UILabel>();
    Button(betGroup, "Plus", {-190, 0, 0}, "+", call(&Blackjack::plusBetButton), 70);
    auto& sideBet = Button(row, "SideBet", {-10, 0, 0}, "SIDE BET", [s] {
        if (s) s->ToggleSideBetFlyout();
    });
    hud.sideBetLabel =
        ButtonObject(sideBet).FindChild("Caption")->GetComponent<engine::ui::UILabel>();
    auto& shineObject = AddSprite(ButtonObject(sideBet), "Shine", {0, 0, 0}, {190, 72},
                                  {1, 1, 1, 0.35F}, kOverlayDepth - 99);
    auto& shineTween = shineObject.gameObject().AddComponent<engine::ui::TweenAlpha>();
    shineTween.from = 0;
    shineTween.to = 0.6F;
    // Runs back and forth between 0 and 0.6 once it is enabled; it starts disabled. SideBetShine
    // gets the tween together with the label that holds the side-bet amount.
    shineTween.style = engine::ui::UITweener::Style::PingPong;
    shineTween.duration = 0.8F;
    shineTween.SetEnabled(false);
    auto& shine = ButtonObject(sideBet).AddComponent<SideBetShine>();
    shine.buttonShine = &shineTween;
    shine.sideBetAmount = hud.sideBetLabel;
    auto& doubleBet =
        Button(row, "DoubleBet", {190, 0, 0}, "2X BET", call(&Blackjack::doubleBetPressed));
    hud.doubleBetLabel =
        ButtonObject(doubleBet).FindChild("Caption")->GetComponent<engine::ui::UILabel>();
    // The cover over the button, drawn above its caption. Its state is set by SetDoubleBetGreyOut,
    // whereas showing or hiding the whole button goes through the screen's controls.
    hud.doubleBetButton = &AddSprite(ButtonObject(doubleBet), "Greyed", {}, {190, 72},
                                     {0.2F, 0.2F, 0.2F, 0.6F}, kOverlayDepth - 97)
                               .gameObject();
    auto& deal = Button(row, "Deal", {400, 0, 0}, "DEAL", call(&Blackjack::dealButtonPressed), 200);

    // Playing: the decisions.
    auto& hit = Button(row, "Hit", {-420, 0, 0}, "HIT", call(&Blackjack::hitButtonPressed));
    auto& stand = Button(row, "Stand", {-210, 0, 0}, "STAND", call(&Blackjack::standButtonPressed));
    auto& doubleDown =
        Button(row, "DoubleDown", {0, 0, 0}, "DOUBLE", call(&Blackjack::doubleDownButtonPressed));
    auto& split = Button(row, "Split", {210, 0, 0}, "SPLIT", call(&Blackjack::splitButtonPressed));
    auto& surrender = Button(row, "Surrender", {420, 0, 0}, "SURRENDER",
                             call(&Blackjack::surrenderButtonPressed));
    auto& insurance = Button(row, "Insurance", {-170, 0, 0}, "INSURANCE",
                             call(&Blackjack::insuranceButtonPressed));
    auto& noInsurance = Button(row, "NoInsurance", {110, 0, 0}, "NO INSURANCE",
                               call(&Blackjack::noInsuranceButtonPressed));

    // Filled in by MakeFlyout, so the flyout has to be made before the button that goes into the
    // slot.
    GameObject* betAllSlot = nullptr;
    GameObject& betFlyout = MakeFlyout(
        row, "BetFlyout", {-330, 70, 0}, hud.betInfos,
        [t, s](int index) {
            // The choice is passed on first and the flyouts close afterwards, whichever item was
            // pressed. The two references are tested apart, so closing does not depend on the
            // table still being there.
            if (t) t->betFlyoutSelected(index);
            if (s) s->CloseFlyouts();
        },
        betAllSlot);
    auto& betAll = AddButton(
        *betAllSlot, "BetAll", {}, {290, 60}, TableText("BET ALL"),
        [t, s] {
            if (t) t->betAllPressed();
            if (s) s->CloseFlyouts();
        },
        kOverlayDepth + 1);
    auto& betAllInfo = ButtonObject(betAll).AddComponent<BetAllInfo>();
    betAllInfo.buttonLabel =
        ButtonObject(betAll).FindChild("Caption")->GetComponent<engine::ui::UILabel>();
    auto& betAllLock =
        AddLabel(ButtonObject(betAll), "Lock", {-110, 0, 0}, 22, 0, kOverlayDepth + 4);
    betAllLock.SetText("LOCK");
    betAllInfo.levelLock = &betAllLock.gameObject();
    // The unlock level belongs to the lock badge: an unlocked item shows no level.
    auto& betAllLevel =
        AddLabel(betAllLock.gameObject(), "Level", {45, 0, 0}, 22, 0, kOverlayDepth + 4);
    betAllLevel.SetColor({0.1F, 0.35F, 0.8F, 1});
    betAllInfo.levelLabel = &betAllLevel;
    hud.betAllInfo = &betAllInfo;

    GameObject* maxSlot = nullptr;
    GameObject& sideFlyout = MakeFlyout(
        row, "SideBetFlyout", {-10, 70, 0}, hud.sideBetInfos,
        [t, s](int index) {
            if (t) t->sideBetFlyoutSelected(index);
            if (s) s->CloseFlyouts();
        },
        maxSlot);
    AddButton(
        *maxSlot, "MaxSideBet", {}, {290, 60}, TableText("MAX"),
        [t, s] {
            if (t) t->setMaxSideBet();
            if (s) s->CloseFlyouts();
        },
        kOverlayDepth + 1);

    screen.betFlyout = &betFlyout;
    screen.sideBetFlyout = &sideFlyout;
    // Home to the game lobby, at the bar's left end; hidden while a hand is on the cloth.
    auto& home = Button(
        top, "Home", {}, "HOME",
        [] {
            // The lobby may not be part of the build, so it is looked up first; without it the
            // press only logs an error and the table stays.
            if (engine::SceneManager::HasScene(BlackjackScenes::kLobby)) {
                engine::SceneManager::LoadScene(BlackjackScenes::kLobby);
            } else {
                engine::log::Error("The build has no game lobby to go home to");
            }
        },
        150);
    // Home is a child of the top object rather than of the control row, so its positions are
    // relative to the whole screen.
    PlaceFor(screen, ButtonObject(home), {-860, 495, 0}, {-440, 700, 0});
    // Filled by position, so the order must follow the members of controls. The double-down button
    // takes two neighbouring entries because the same button stands for both hands.
    screen.controls = {
        &ButtonObject(home),       &ButtonObject(deal),      &betGroup,
        &ButtonObject(doubleBet),  &ButtonObject(sideBet),   &ButtonObject(hit),
        &ButtonObject(stand),      &ButtonObject(split),     &ButtonObject(doubleDown),
        &ButtonObject(doubleDown), &ButtonObject(insurance), &ButtonObject(noInsurance),
        &ButtonObject(surrender)};
}

}  // namespace

// A slide of the table: drops in below the top bar under its caption, shows a value counted up
// and bounces. The value stays readable a moment before the bounce, which ends the slide.
struct Slide {
    // References to parts that belong to the scene: the struct owns nothing, and it serves only to
    // hand them to the builder that asked for the slide.
    GameObject& object;
    engine::ui::UILabel& value;
    engine::ui::TweenPosition& drop;
    engine::ui::TweenScale& bounce;
};

Slide BuildSlide(GameObject& top, Built& built, const char* holderName, const char* name,
                 engine::ui::Vec3 landscape, engine::ui::Vec3 portrait, const char* caption,
                 const char* valueName) {
    // Two objects are needed because two things set positions: ApplyLayout places the holder, and
    // the drop tween moves the inner object between 0 and 60 relative to it. On a single object
    // each would overwrite the other.
    GameObject& holder = AddChild(top, holderName);
    PlaceFor(*built.screen, holder, landscape, portrait);
    GameObject& object = AddChild(holder, name);
    object.AddComponent<engine::ui::UIPanel>().SetDepth(kOverlayDepth + 30);
    AddSprite(object, "Back", {}, {330, 96}, kPanel, kOverlayDepth + 30);
    auto& title = AddLabel(object, "Caption", {0, 22, 0}, 24, 0, kOverlayDepth + 31);
    title.SetText(TableText(caption));
    title.SetColor(kWhite);
    auto& value = AddLabel(object, valueName, {0, -18, 0}, 38, 0, kOverlayDepth + 31);
    value.SetColor(kGold);
    auto& drop = object.AddComponent<engine::ui::TweenPosition>();
    drop.from = {0, 0, 0};
    drop.to = {0, 60, 0};
    drop.duration = 0.4F;
    drop.SetEnabled(false);
    auto& bounce = object.AddComponent<engine::ui::TweenScale>();
    bounce.from = {1.2F, 1.2F, 1};
    bounce.to = {1, 1, 1};
    bounce.duration = 0.3F;
    // Together with the duration this ends the bounce 1.8 seconds after it starts, which is when
    // the finish callbacks added by the two builders below run.
    bounce.delay = 1.5F;
    bounce.SetEnabled(false);
    return Slide{object, value, drop, bounce};
}

// The club-points slide, beside the level-up slide.
void BuildClubSlide(GameObject& top, Built& built) {
    const Slide parts = BuildSlide(top, built, "ClubSlideHolder", "ClubsLevelUpFrictionless",
                                   {620, 330, 0}, {250, 740, 0}, "CLUB POINTS", "Points");
    auto& slide = parts.object.AddComponent<ClubsLevelUpFrictionless>();
    slide.clubPointsLabel = &parts.value;
    slide.clubTweenPos = &parts.drop;
    slide.clubsTweenScale = &parts.bounce;
    const engine::Ref<ClubsLevelUpFrictionless> slideRef(&slide);
    // The end of the bounce is what closes the slide. The reference is tested because the
    // component may be gone by then.
    parts.bounce.onFinished.Add([slideRef](engine::ui::UITweener&) {
        if (slideRef) slideRef->CloseClubs();
    });
    // Switched off last, after the component and its callback have been wired.
    parts.object.SetActive(false);
}

// The level-up slide, below the level: it pays the level's credits as it closes.
void BuildLevelUpSlide(GameObject& top, Built& built) {
    const Slide parts = BuildSlide(top, built, "LevelUpHolder", "LevelupFrictionless",
                                   {-480, 330, 0}, {-250, 740, 0}, "LEVEL UP", "Amount");
    auto& slide = parts.object.AddComponent<LevelupFrictionless>();
    slide.amountLabel = &parts.value;
    slide.tweenPos = &parts.drop;
    slide.tweenScale = &parts.bounce;
    const engine::Ref<LevelupFrictionless> slideRef(&slide);
    // Paying hangs on this callback: the reward is given when the bounce finishes, not when the
    // slide appears.
    parts.bounce.onFinished.Add([slideRef](engine::ui::UITweener&) {
        if (slideRef) slideRef->RewardAndClose();
    });
    parts.object.SetActive(false);
    // This is the object PlayFrictionlessLevelUp activates once the bar has filled, so the slide
    // follows the bar and not the grant of the level.
    built.hud->levelUpEffect = &parts.object;
}

// Order matters in this function. The table, HUD, screen and view have to exist before the build
// helpers, which use them without a test, and the view is given to the table only after its hands
// and stacks are wired.
void BuildTableScene() {
    auto& root = engine::ui::UIRoot::Create("TableUI");
    root.SetScalingStyle(engine::ui::UIRoot::Scaling::FixedSize);
    // The landscape height serves as a starting value until the first Update applies the real
    // orientation.
    root.SetManualHeight(1080);
    GameObject& top = root.gameObject();

    Blackjack& table = GameObject::Create("Table").AddComponent<Blackjack>();
    table.sounds = {{"card_thump"}, {"card_flip"}, {"chip"}, {"chip_stack"}};
    GameObject& hudObject = AddChild(top, "HUD");
    Built built;
    built.hud = &hudObject.AddComponent<ResourceManager>();
    built.screen = &hudObject.AddComponent<TableScreen>();
    built.view = std::make_shared<SceneTableView>();
    built.view->hud = built.hud;
    // Set before BuildControls runs, because that function takes the table from the screen to wire
    // the buttons.
    built.screen->table = &table;
    built.screen->hud = built.hud;
    built.screen->root = &root;
    built.screen->felt = &AddSprite(top, "Felt", {}, {1920, 1080}, kFelt, 0);
    GameObject& rail = AddChild(top, "Rail");
    PlaceFor(*built.screen, rail, {0, 400, 0}, {0, 640, 0});
    auto& rules = AddLabel(rail, "Rules", {}, 26, 0, 2);
    rules.SetText("BLACKJACK PAYS 3 TO 2  -  DEALER STANDS ON ALL 17");
    rules.SetColor({1, 1, 1, 0.45F});
    BuildTopBar(top, built);
    BuildHands(top, built);
    BuildPanels(top, built);
    BuildClubSlide(top, built);
    BuildLevelUpSlide(top, built);
    BuildControls(top, built);
    table.view = built.view;
    const TournamentScreens tournaments = BuildTournamentScreens(top, table, {});
    // Placed here because the tournament screens come from their own builder, which returns the
    // parts. Recording them after the others is enough, since the placements are first applied in
    // Update.
    PlaceFor(*built.screen, *tournaments.button, {-800, -470, 0}, {-380, -740, 0});
    PlaceFor(*built.screen, tournaments.bests->gameObject(), {790, 250, 0}, {380, 300, 0});
    // A tournament starts between hands only: its button gives way while one is played.
    built.hud->disableWhilePlaying = {tournaments.button};
    // The HUD tests both of these before use, so rank-up and high-score calls do nothing until
    // they are set.
    built.hud->rankUpEffect = tournaments.rankUp;
    built.hud->personalBestManager = tournaments.bests;
}

}  // namespace zentorra::blackjack
