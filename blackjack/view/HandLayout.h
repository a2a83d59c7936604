#pragma once
// One hand's place on the table (player hand 1, player hand 2 for a split, the dealer): lines
// the hand's cards up and layers them, moves a split card to the other hand, shifts a moveable
// hand and its double-down button between two positions per layout, and shows the hand's total
// and its result banner.

#include <vector>

#include "blackjack/view/TableTexts.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

namespace zentorra::blackjack {

class HandLayout : public engine::Behaviour {
public:
    using Vec3 = engine::ui::Vec3;

    float xDistance = 20;
    float zDistance = 20;
    engine::Ref<engine::GameObject> spawnLocation;
    engine::Ref<engine::GameObject> sayBox;
    engine::Ref<engine::GameObject> greenBG;
    engine::Ref<engine::GameObject> redBG;
    engine::Ref<engine::GameObject> blueBG;
    engine::Ref<engine::GameObject> yellowBG;
    engine::Ref<engine::ui::UISprite> winLostRect;
    engine::Ref<engine::GameObject> blackjackIcon;
    engine::Ref<engine::ui::UILabel> handScore;
    engine::Ref<engine::ui::UILabel> winLose;
    engine::Ref<engine::ui::UITweener> winLoseAnimation;
    engine::Ref<HandLayout> otherHand;
    engine::Ref<engine::GameObject> otherHandCardGrp;
    bool isMoveableHand = false;
    Vec3 HandPosition1Landscape;
    Vec3 HandPosition2Landscape;
    Vec3 doubleDownPosition1Landscape;
    Vec3 doubleDownPosition2Landscape;
    Vec3 doubleDownScaleLandscape{1, 1, 1};
    engine::Ref<engine::GameObject> doubleDownButton;
    Vec3 HandPosition1Portrait;
    Vec3 HandPosition2Portrait;
    Vec3 doubleDownPosition1Portrait;
    Vec3 doubleDownPosition2Portrait;
    Vec3 doubleDownScalePortrait{1, 1, 1};
    engine::Ref<engine::ui::UITweener> cardGrpTS;
    bool isBlackJack = false;
    bool isSplit = false;
    int maxDepthLimit = 3;
    std::vector<engine::Ref<engine::GameObject>> handCards;
    engine::Ref<engine::GameObject> previousCard;
    engine::Ref<engine::GameObject> currentCard;
    bool cardPos = false;

    void AddToHand(engine::GameObject& card);
    void RemoveCard(const engine::GameObject& card);
    void TransferToOtherHand(engine::GameObject& card);
    void ClearHand();
    void ToggleMoveHand(bool moved);
    void ShowHighlight(bool on);
    void SetHandScore(int score);
    void ShowBlackJack(bool on);
    void ShowSayBox(bool on);
    void ShowNeutral();
    void ShowWin();
    void ShowLose();
    void ShowBust();
    void ShowPush();
    // The screen turned: a moved hand keeps its choice of position.
    void OnLayoutChanged() { ToggleMoveHand(cardPos); }

protected:
    void Start() override;

private:
    void PlaceCard(engine::GameObject& card);
    void LayerCard(engine::GameObject& card);
    void MoveTo(Vec3 hand, Vec3 button, Vec3 buttonScale);
    void ShowBanner(const char* key, const char* frame, const engine::Ref<engine::GameObject>& bg,
                    bool play);
};

}  // namespace zentorra::blackjack
