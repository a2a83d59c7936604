#pragma once
// The double-up game: after a winning spin the player gambles the win on card guesses (a
// colour doubles it, a suit quadruples it, a miss loses it), up to five in a row, and takes the
// amount at any point. The rules and the amount are BrevantoGame::DubZilch's; DoubleUpManager
// is the window with its row of five cards, DoubleUpCard one card.
//
// The game moves credits, so every step is saved with the player in one flush, beside a journal
// of the amount in play (DoubleUpJournal): a game cut short by a crash is settled once, as a
// take, when the machine screen starts again; a window closed any other way pays the amount in
// play as a take.

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

namespace zentorra {

class CountUpLabel;
class DoubleUpManager;

// The amount of an unfinished game, kept in the preference store under "doubleup_live_amount".
class DoubleUpJournal {
public:
    static constexpr const char* kKey = "doubleup_live_amount";

    static std::optional<engine::Decimal> Pending();
    // Writes the amount in play and saves it with the player's record in one flush.
    static void Record(const engine::Decimal& amount);
    // Pays what an unfinished game left in play, once, saving the payment and the journal's
    // end together. Returns what was paid.
    static engine::Decimal SettlePending();
};

// Settles a game cut short when the machine screen starts.
class DoubleUpRecovery : public engine::Behaviour {
protected:
    void Start() override { DoubleUpJournal::SettlePending(); }
};

class DoubleUpCard : public engine::Behaviour {
public:
    static constexpr double kFlipDelay = 0.5;
    static constexpr double kFlipLength = 0.3;

    int cardSuit = 0;
    engine::Ref<engine::GameObject> perspectiveCard;
    engine::Ref<engine::GameObject> tiltedCard;
    engine::Ref<engine::ui::UISprite> cardFront;
    std::vector<engine::Ref<engine::ui::UISprite>> suits;
    engine::Ref<engine::ui::UISprite> cardBG;
    engine::Ref<engine::ui::UITweener> anim;
    engine::Ref<DoubleUpManager> doubleUpManager;

    // An index 0 to 3 when convert is set, else the suit bit itself.
    void changeCardSuit(int suit, bool convert);
    void PlayFlipAnimation();
    void yieldPlayFlipAnimation();
    void ToggleCardTypes();

private:
    engine::Routine Flip();
};

class DoubleUpManager : public engine::Behaviour {
public:
    using Decimal = engine::Decimal;

    static constexpr int BET_MAX_TIMES = 5;
    static constexpr double DELAY_CARD = 0;
    static constexpr int MIN_DEPTH_BG = 2;
    static constexpr int MIN_DEPTH_SUIT = 3;
    static constexpr float DEPTH_DECREMENT = 0.1F;
    static constexpr double kCloseDelay = 4;
    static constexpr double kWinPayDelay = 4.2;
    static constexpr double kTakePayDelay = 0.2;

    engine::Ref<engine::GameObject> spawnPoint;
    engine::Ref<engine::GameObject> cardParent;
    std::string cardPrefab;
    float MAX_LENGTH = 200;
    float cardsScale = 1;
    engine::Ref<engine::ui::UILabel> winningLabel;
    engine::Ref<engine::ui::UILabel> twoTimesWinningLabel;
    engine::Ref<engine::ui::UILabel> fourTimesWinningLabel;
    engine::Ref<engine::GameObject> showLost;
    engine::Ref<engine::GameObject> showWin;
    engine::Ref<engine::ui::UISprite> winGlow;
    std::vector<engine::Ref<DoubleUpCard>> cards;
    int numOfCards = 0;
    int betTimes = 0;

    bool isReadyForInput() const { return ready_; }
    void SetReadyForInput(bool ready) { ready_ = ready; }

    void chooseRed();
    void chooseBlack();
    void chooseSpade();
    void chooseHeart();
    void chooseClub();
    void chooseDiamond();
    void takeWinnings();

    void getNewCardAndCheck();
    void removeCardFirst();
    void rearrangeAndCheck();
    void deactivateThis();
    DoubleUpCard* addCard(int suit, bool convert, bool playSound);
    void randomCardsOut(int num);
    void clearCards();
    void rearrangeCardsDepthPosition();
    void setWinnings();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Choose(int choice);
    // Pays the amount in play once per opening; the display follows after the delay.
    void PayOut(double delay);
    void Glow(const engine::ui::Color& color);
    void Close();

    bool ready_ = false;
    bool open_ = false;
    bool wasFullScreen_ = false;
    engine::Ref<CountUpLabel> countUp_;
};

void RegisterDoubleUpTemplates();

}  // namespace zentorra
