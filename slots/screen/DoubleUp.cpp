/*
 * Runs the double-up game, in which a win is staked on guesses about the next card. Opening the
 * window takes the stake from the credits; from then on Dub::last_awarded_amount holds the amount
 * in play, and DoubleUpJournal keeps a stored copy that SettlePending can pay if the game is cut
 * short. A guess draws at once, then the card is added, flipped and judged through a chain of
 * delayed calls. The window ends by a take, a loss, the last guess or being disabled, and the
 * open_ flag makes sure that the amount is paid once. The builders at the end assemble the card
 * and the window.
 */
#include "slots/screen/DoubleUp.h"

#include <fmt/format.h>

#include <tuple>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UITweens.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/screen/ButtonAutoSpin.h"
#include "slots/screen/CountUpLabels.h"
#include "slots/screen/FullScreenView.h"
#include "slots/screen/GameControlUI.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/PresentationRandom.h"
#include "ui/WindowBuilder.h"

namespace zentorra {

namespace {

using engine::Decimal;
using Dub = BrevantoGame::DubZilch;

// Links a suit's value to its two pictures: suitPicture goes on the tilted card that lies in the
// row, frontPicture on the card seen while it flips.
struct SuitPictures {
    int suit;
    const char* suitPicture;
    const char* frontPicture;
};
constexpr SuitPictures kPictures[] = {
    {Dub::SPADE, "doubleUp_card_spade", "cardSpade_persp"},
    {Dub::HEART, "doubleUp_card_heart", "cardHeart_persp"},
    {Dub::CLUB, "doubleUp_card_club", "cardClub_persp"},
    {Dub::DIAMOND, "doubleUp_card_diamond", "cardDiamond_persp"},
};

// Callers change the stored preferences and the credits first and call this last, so that one save
// follows both changes.
void SaveWithPlayer() {
    if (Player* player = App::Player()) {
        player->SaveState();
    } else {
        engine::Prefs::Current().Flush();
    }
}

// Counters that listen for this notification, such as CurrencyStatView, refresh their number on
// it.
void PostStats(engine::Behaviour& sender) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(sender.Self(), notification::UpdatePlayerStats);
    }
}

}  // namespace

// --- the journal ---

std::optional<Decimal> DoubleUpJournal::Pending() {
    const engine::Prefs& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(kKey)) return std::nullopt;
    const std::optional<Decimal> amount = Decimal::Parse(prefs.GetString(kKey));
    // Text that cannot be read or a negative amount counts as nothing pending. Zero is accepted:
    // it is what a lost guess records.
    if (!amount || amount->IsNegative()) return std::nullopt;
    return amount;
}

void DoubleUpJournal::Record(const Decimal& amount) {
    engine::Prefs::Current().SetString(kKey, amount.ToString());
    SaveWithPlayer();
}

// Returns the amount found in the journal, or zero when there is no entry or it cannot be read. An
// unreadable entry is removed too, so it is not met again at the next opening.
Decimal DoubleUpJournal::SettlePending() {
    engine::Prefs& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(kKey)) return Decimal();
    const Decimal amount = Pending().value_or(Decimal());
    Player* player = App::Player();
    if (player != nullptr && amount > Decimal()) {
        player->AddCredits(amount, "");
        engine::log::Info("DoubleUp - an unfinished game paid " + amount.ToString());
    }
    prefs.DeleteKey(kKey);
    SaveWithPlayer();
    return amount;
}

// --- a card ---

void DoubleUpCard::changeCardSuit(int suit, bool convert) {
    // With convert the argument is an index from 0 and becomes a single bit: index 2 gives 1 << 2
    // = 4. Without it the argument is already a suit value, as Dub::cardDrawn is. A value that
    // matches no entry in the table leaves the pictures as they were.
    cardSuit = convert ? 1 << suit : suit;
    for (const SuitPictures& pictures : kPictures) {
        if (pictures.suit != cardSuit) continue;
        for (const auto& picture : suits) {
            if (picture) picture->SetSpriteName(pictures.suitPicture);
        }
        if (cardFront) cardFront->SetSpriteName(pictures.frontPicture);
    }
}

void DoubleUpCard::PlayFlipAnimation() {
    // Drops a flip that is still waiting, so that calling twice in a row plays it once.
    CancelInvoke();
    Invoke("yieldPlayFlipAnimation", &DoubleUpCard::yieldPlayFlipAnimation, kFlipDelay);
}

void DoubleUpCard::yieldPlayFlipAnimation() {
    if (gameObject().ActiveInHierarchy()) StartCoroutine(Flip());
}

// The oldest card leaves the row as the flip begins, and that call also schedules the judging of
// the guess. The flat card replaces the flipping one only after kFlipLength, the same length
// BuildCard gives the tween.
engine::Routine DoubleUpCard::Flip() {
    co_await engine::WaitForFrames{1};
    if (doubleUpManager) doubleUpManager->removeCardFirst();
    if (anim) anim->Play(true);
    co_await engine::WaitForSeconds{kFlipLength};
    ToggleCardTypes();
}

void DoubleUpCard::ToggleCardTypes() {
    // Reached at the end of each flip, this lets the window accept the next guess after Choose has
    // blocked it.
    if (doubleUpManager) doubleUpManager->SetReadyForInput(true);
    if (perspectiveCard) perspectiveCard->SetActive(false);
    if (tiltedCard) tiltedCard->SetActive(true);
}

// --- the window ---

void DoubleUpManager::Awake() {
    // The delayed calls below are made by name, so each name is tied to its method before the
    // first one is scheduled.
    Answers("getNewCardAndCheck", &DoubleUpManager::getNewCardAndCheck);
    Answers("rearrangeAndCheck", &DoubleUpManager::rearrangeAndCheck);
    Answers("deactivateThis", &DoubleUpManager::deactivateThis);
}

void DoubleUpManager::OnEnable() {
    // A game cut short before this one is settled first.
    DoubleUpJournal::SettlePending();
    const Decimal amount = Dub::last_awarded_amount;
    const Player* player = App::Player();
    if (player == nullptr || player->credits() < amount) {
        engine::log::Warning("DoubleUp - the stake " + amount.ToString() +
                             " is above the credits held: not opened");
        Dub::last_awarded_amount = Decimal();
        // open_ is still false here, so the OnDisable that follows neither pays nor closes
        // anything.
        gameObject().SetActive(false);
        return;
    }
    open_ = true;
    ready_ = true;
    // Read before the switch to full screen, so that Close can bring back the earlier view.
    wasFullScreen_ = FullScreenManager::isFullScreenView;
    if (FullScreenManager* view = FullScreenManager::Instance()) view->GoFullScreen(true, false);
    countUp_ = winningLabel ? winningLabel->GetComponent<CountUpLabel>() : nullptr;
    // The count starts from the stake, so the opening amount does not run up from zero.
    if (countUp_) countUp_->startValue = amount;
    if (ButtonAutoSpin* autoSpin = ButtonAutoSpin::Instance()) autoSpin->CancelAutoSpin();
    if (GameControlUI* hud = GameControlUI::Instance()) hud->ToggleDoubleUpButton(false);
    // The stake is taken by one route only: through the score display when there is one, otherwise
    // from the player's record. PayOut chooses in the same order.
    if (PlayerScore* score = PlayerScore::Instance()) {
        score->RemoveCredits(amount);
    } else if (Player* record = App::Player()) {
        record->AddCredits(-amount, "");
    }
    // Follows the removal of the stake, so the save made inside Record comes after both the lower
    // credits and the journal entry.
    DoubleUpJournal::Record(amount);
    if (winGlow) winGlow->gameObject().SetActive(false);
    setWinnings();
    // The old cards go before the new row is dealt, since numOfCards, which sets the spacing,
    // starts again from zero here.
    clearCards();
    randomCardsOut(BET_MAX_TIMES);
    betTimes = 0;
    if (showLost) showLost->SetActive(false);
    if (showWin) showWin->SetActive(false);
}

void DoubleUpManager::OnDisable() {
    StopAllCoroutines();
    if (!open_) return;
    // Closed before a take or an automatic end: the amount in play is paid as a take.
    PayOut(kTakePayDelay);
    Close();
}

void DoubleUpManager::Close() {
    open_ = false;
    // Drops steps still waiting, such as a card about to be added, so they do not run on a closed
    // window.
    CancelInvoke();
    if (FullScreenManager* view = FullScreenManager::Instance()) {
        view->GoFullScreen(wasFullScreen_, false);
    }
    Dub::last_awarded_amount = Decimal();
}

void DoubleUpManager::chooseRed() {
    Choose(Dub::RED);
}
void DoubleUpManager::chooseBlack() {
    Choose(Dub::BLACK);
}
void DoubleUpManager::chooseSpade() {
    Choose(Dub::SPADE);
}
void DoubleUpManager::chooseHeart() {
    Choose(Dub::HEART);
}
void DoubleUpManager::chooseClub() {
    Choose(Dub::CLUB);
}
void DoubleUpManager::chooseDiamond() {
    Choose(Dub::DIAMOND);
}

void DoubleUpManager::Choose(int choice) {
    // A guess needs a finished reveal, a guess left to make and something to stake; after a loss
    // the amount is zero, so further presses do nothing.
    if (!ready_ || betTimes >= BET_MAX_TIMES || Dub::last_awarded_amount <= Decimal()) return;
    ready_ = false;
    Dub::draw(choice);
    // The result is stored before the card is shown. Closing the window during the reveal
    // therefore settles the amount after the draw, not the one before it.
    DoubleUpJournal::Record(Dub::last_awarded_amount);
    ++betTimes;
    Invoke("getNewCardAndCheck", DELAY_CARD);
}

void DoubleUpManager::getNewCardAndCheck() {
    // The drawn card reveals itself: the row moves on when its flip has played.
    if (DoubleUpCard* card = addCard(Dub::cardDrawn, false, true)) card->PlayFlipAnimation();
}

void DoubleUpManager::removeCardFirst() {
    // The drawn card was added at the back, so taking one from the front brings the row back to
    // its length. The list and numOfCards must change together, because the layout uses both.
    if (!cards.empty()) {
        if (cards.front()) engine::Destroy(cards.front()->gameObject());
        cards.erase(cards.begin());
        --numOfCards;
    }
    Invoke("rearrangeAndCheck", 0.01);
}

// Judges the guess by the amount left. Zero means a loss, and the window closes after a pause; an
// amount with guesses left only glows; an amount after the last guess is paid at once, while the
// banner stays up until deactivateThis.
void DoubleUpManager::rearrangeAndCheck() {
    rearrangeCardsDepthPosition();
    setWinnings();
    const Decimal amount = Dub::last_awarded_amount;
    if (amount <= Decimal()) {
        Glow({1, 0.2F, 0.2F, 1});
        if (showLost) showLost->SetActive(true);
        Invoke("deactivateThis", kCloseDelay);
    } else if (betTimes < BET_MAX_TIMES) {
        Glow({1, 1, 1, 1});
    } else {
        if (showWin) showWin->SetActive(true);
        Invoke("deactivateThis", kCloseDelay);
        PayOut(kWinPayDelay);
    }
}

void DoubleUpManager::Glow(const engine::ui::Color& color) {
    if (!winGlow) return;
    // The glow is hidden when the window opens, so it is switched on before its tween is played.
    // Reset rewinds the tween, so each result pulses from the start.
    winGlow->gameObject().SetActive(true);
    winGlow->SetColor(color);
    if (auto* tween = winGlow->GetComponent<engine::ui::UITweener>()) {
        tween->Reset();
        tween->Play(true);
    }
}

void DoubleUpManager::PayOut(double delay) {
    if (!open_) return;
    // Cleared before the payment, so that a later take, or the OnDisable caused by hiding the
    // window, finds the game closed and pays nothing.
    open_ = false;
    const Decimal amount = Dub::last_awarded_amount;
    if (PlayerScore* score = PlayerScore::Instance()) {
        score->AddCredits(amount, delay, false, true);
    } else if (Player* player = App::Player()) {
        player->AddCredits(amount, "");
    }
    // The entry is deleted after the credits are added and before the save, so SettlePending does
    // not pay the same amount again at the next opening.
    engine::Prefs::Current().DeleteKey(DoubleUpJournal::kKey);
    SaveWithPlayer();
    if (GameControlUI* hud = GameControlUI::Instance()) hud->UpdateLastWin(amount);
    PostStats(*this);
}

void DoubleUpManager::takeWinnings() {
    // Read before PayOut, which clears the flag. Close follows only when this call made the
    // payment; after an automatic end deactivateThis does the closing.
    const bool paying = open_;
    PayOut(kTakePayDelay);
    if (paying) Close();
    gameObject().SetActive(false);
}

void DoubleUpManager::deactivateThis() {
    // After the last guess PayOut has cleared open_, so the closing is done here. After a loss the
    // flag is still set, and hiding the window lets OnDisable do the rest.
    if (!open_) Close();
    gameObject().SetActive(false);
}

// Puts a new card at the back of the row and at the spawn point; its place in the row is given
// later by rearrangeCardsDepthPosition. Returns null when there is no parent or no usable
// template, so callers test the result.
DoubleUpCard* DoubleUpManager::addCard(int suit, bool convert, bool /*playSound*/) {
    if (!cardParent) return nullptr;
    engine::GameObject* object = engine::Instantiate(cardPrefab, cardParent.Get());
    DoubleUpCard* card = object != nullptr ? object->GetComponent<DoubleUpCard>() : nullptr;
    if (card == nullptr) {
        engine::log::Error("DoubleUp - no card template at " + cardPrefab);
        return nullptr;
    }
    card->changeCardSuit(suit, convert);
    card->doubleUpManager = this;
    if (spawnPoint) {
        engine::ui::Transform::Of(*object).SetLocalPosition(
            engine::ui::Transform::Of(*spawnPoint).localPosition());
    }
    cards.emplace_back(card);
    ++numOfCards;
    return card;
}

void DoubleUpManager::randomCardsOut(int num) {
    // Decoration, not earlier draws: the screens' own random source, never the spins'.
    for (int i = 0; i < num; ++i) {
        // The remainder is an index from 0 to 3, hence convert is true. ToggleCardTypes shows
        // these cards face up at once, without a flip.
        if (DoubleUpCard* card = addCard(PresentationRandom::Source().next31() % 4, true, false)) {
            card->ToggleCardTypes();
        }
    }
    rearrangeCardsDepthPosition();
}

void DoubleUpManager::clearCards() {
    cards.clear();
    numOfCards = 0;
    if (!cardParent) return;
    // Loops over a copy of the list, because destroying a child at once changes the parent's own
    // list.
    for (engine::GameObject* child : std::vector<engine::GameObject*>(cardParent->Children())) {
        engine::DestroyImmediate(*child);
    }
}

void DoubleUpManager::rearrangeCardsDepthPosition() {
    const int n = numOfCards;
    if (n <= 0) return;
    // Spreads the cards evenly from -MAX_LENGTH / 2 to MAX_LENGTH / 2: five cards stand a quarter
    // of MAX_LENGTH apart. A single card has no gap to divide by, so its step is 0 and it stands
    // at the left end.
    const float step = n > 1 ? MAX_LENGTH / static_cast<float>(n - 1) : 0;
    for (int i = 0; i < n && i < static_cast<int>(cards.size()); ++i) {
        DoubleUpCard* card = cards[static_cast<std::size_t>(i)].Get();
        if (card == nullptr) continue;
        for (const auto& suit : card->suits) {
            // Suit and background depths both rise by 2 for each place in the row, so the fourth
            // card gets its base depths plus 6.
            if (suit) suit->SetDepth(MIN_DEPTH_SUIT + 2 * i);
        }
        if (card->cardBG) card->cardBG->SetDepth(MIN_DEPTH_BG + 2 * i);
        auto& place = engine::ui::Transform::Of(card->gameObject());
        place.SetLocalPosition({-MAX_LENGTH / 2 + static_cast<float>(i) * step, 0,
                                -static_cast<float>(i) * DEPTH_DECREMENT});
        place.SetLocalScale({cardsScale, cardsScale, 1});
    }
}

void DoubleUpManager::setWinnings() {
    const Decimal amount = Dub::last_awarded_amount;
    if (countUp_) {
        // At the opening the label is enabled after the window and shows its resting value then:
        // that value is the stake, not the 0 it was built with.
        countUp_->targetValue = amount;
        // The count is started only on a visible label; a hidden one shows targetValue when it is
        // enabled. The two labels below show what the amount would become at twice and at four
        // times.
        if (countUp_->gameObject().ActiveInHierarchy()) countUp_->SetText(amount);
    }
    if (twoTimesWinningLabel) {
        twoTimesWinningLabel->SetText((amount * Decimal(2)).Format(BrevantoGame::numberFormat));
    }
    if (fourTimesWinningLabel) {
        fourTimesWinningLabel->SetText((amount * Decimal(4)).Format(BrevantoGame::numberFormat));
    }
}

// --- the templates ---

namespace {

constexpr const char* kCardTemplate = "prefabs/DoubleUpCard";
constexpr engine::ui::Color kPanel{0.08F, 0.2F, 0.12F, 0.97F};
constexpr engine::ui::Color kGold{1, 0.85F, 0.25F, 1};
constexpr const char* kHowToPlay =
    "Guess the next card: its colour doubles your win, its suit makes it four times as much. "
    "A wrong guess loses it; TAKE keeps what you have.";

// Builds a card with two faces, of which one is visible at a time: the perspective one for the
// flip, visible first, and the tilted one for the row, hidden until ToggleCardTypes.
void BuildCard(engine::GameObject& root) {
    auto& card = root.AddComponent<DoubleUpCard>();
    engine::GameObject& perspective = windows::AddChild(root, "Perspective");
    card.cardFront = &windows::AddSprite(perspective, "Front", {}, {48, 68}, {1, 1, 1, 1}, 12);
    auto& flip = perspective.AddComponent<engine::ui::TweenScale>();
    // Only the width grows, from a twentieth to full, so the card seems to turn towards the
    // viewer.
    flip.from = {0.05F, 1, 1};
    flip.to = {1, 1, 1};
    flip.duration = static_cast<float>(DoubleUpCard::kFlipLength);
    // Kept off so that it does not play by itself; Flip starts it.
    flip.SetEnabled(false);
    card.anim = &flip;
    card.perspectiveCard = &perspective;
    engine::GameObject& tilted = windows::AddChild(root, "Tilted");
    card.tiltedCard = &tilted;
    card.cardBG = &windows::AddSprite(tilted, "Background", {}, {44, 64}, {0.96F, 0.95F, 0.9F, 1},
                                      DoubleUpManager::MIN_DEPTH_BG);
    card.suits.emplace_back(&windows::AddSprite(tilted, "Suit", {0, 6, 0}, {30, 30},
                                                {0.8F, 0.1F, 0.1F, 1},
                                                DoubleUpManager::MIN_DEPTH_SUIT));
    tilted.SetActive(false);
}

engine::ui::UIButton& GuessButton(engine::GameObject& root, const char* name, engine::ui::Vec3 at,
                                  const char* caption, void (DoubleUpManager::*guess)(),
                                  DoubleUpManager& window) {
    // The handler keeps a reference to the window and tests it on each press before it calls the
    // chosen method.
    const engine::Ref<DoubleUpManager> target(&window);
    return windows::AddButton(
        root, name, at, {200, 80}, caption,
        [target, guess] {
            if (target) (target.Get()->*guess)();
        },
        4);
}

void BuildDoubleUpWindow(engine::GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& window = root.AddComponent<DoubleUpManager>();
    windows::AddSprite(root, "Back", {}, {1400, 900}, kPanel, 0);
    auto& title = windows::AddLabel(root, "Title", {0, 380, 0}, 72, 0, 2);
    title.SetText("DOUBLE UP");
    title.SetColor(kGold);
    auto& amount = windows::AddLabel(root, "Winnings", {0, 290, 0}, 64, 0, 2);
    // Must sit on the same object as winningLabel, because OnEnable looks for it there.
    auto& count = amount.gameObject().AddComponent<CountUpLabel>();
    count.uiLabel = &amount;
    // With this off the label shows its targetValue when enabled, which setWinnings relies on at
    // the opening.
    count.countUpOnEnable = false;
    count.countDuration = 0.5F;
    window.winningLabel = &amount;
    window.twoTimesWinningLabel = &windows::AddLabel(root, "TwoTimes", {-440, -200, 0}, 36, 0, 2);
    window.fourTimesWinningLabel = &windows::AddLabel(root, "FourTimes", {330, -200, 0}, 36, 0, 2);
    // Between the cards and the guesses: what a guess risks and what it pays.
    windows::AddLabel(root, "HowToPlay", {0, -105, 0}, 28, 1250, 2).SetText(kHowToPlay);
    // The spawn point beside the row, in the row's units: the row's children are its cards.
    engine::GameObject& holder = windows::AddChild(root, "Cards", {0, 40, 0});
    engine::ui::Transform::Of(holder).SetLocalScale({2.2F, 2.2F, 1});
    window.cardParent = &windows::AddChild(holder, "Row");
    // The row is scaled by 2.2, so 130 here is 286 in the window's units. It is placed beside the
    // row and not inside it, as clearCards destroys all the row's children.
    window.spawnPoint = &windows::AddChild(holder, "SpawnPoint", {130, 0, 0});
    window.cardPrefab = kCardTemplate;
    auto& glow = windows::AddSprite(root, "Glow", {0, 40, 0}, {1200, 470}, {1, 1, 1, 0.35F}, 1);
    auto& pulse = glow.gameObject().AddComponent<engine::ui::TweenAlpha>();
    pulse.from = 0.6F;
    pulse.to = 0;
    pulse.duration = 0.8F;
    pulse.SetEnabled(false);
    window.winGlow = &glow;
    // Both banners share one place and start hidden. The first letter of the name decides the
    // field: 'L' goes to showLost, anything else to showWin, so renaming "Lost" could swap them.
    for (const auto& [name, text, colour] :
         {std::tuple{"Lost", "YOU LOST", engine::ui::Color{1, 0.3F, 0.3F, 1}},
          std::tuple{"Won", "YOU WON!", kGold}}) {
        auto& banner = windows::AddLabel(root, name, {0, 40, 0}, 110, 0, 30);
        banner.SetText(text);
        banner.SetColor(colour);
        banner.gameObject().SetActive(false);
        (name[0] == 'L' ? window.showLost : window.showWin) = &banner.gameObject();
    }
    GuessButton(root, "Red", {-550, -300, 0}, "RED", &DoubleUpManager::chooseRed, window);
    GuessButton(root, "Black", {-330, -300, 0}, "BLACK", &DoubleUpManager::chooseBlack, window);
    GuessButton(root, "Spade", {-110, -300, 0}, "SPADE", &DoubleUpManager::chooseSpade, window);
    GuessButton(root, "Heart", {110, -300, 0}, "HEART", &DoubleUpManager::chooseHeart, window);
    GuessButton(root, "Club", {330, -300, 0}, "CLUB", &DoubleUpManager::chooseClub, window);
    GuessButton(root, "Diamond", {550, -300, 0}, "DIAMOND", &DoubleUpManager::chooseDiamond,
                window);
    // TAKE has the same signature as the guesses, so it goes through the same helper.
    GuessButton(root, "Take", {0, -400, 0}, "TAKE", &DoubleUpManager::takeWinnings, window);
}

}  // namespace

void RegisterDoubleUpTemplates() {
    // The card is registered under the name that the window keeps in cardPrefab; addCard finds it
    // only if the two match.
    engine::RegisterTemplate(kCardTemplate, BuildCard);
    RegisterWindowClass<DoubleUpManager>(BuildDoubleUpWindow);
}

}  // namespace zentorra
