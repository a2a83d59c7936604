/*
 * Feeds two kinds of label from one text lookup, each counting frames and rewriting its text only
 * when the count reaches a multiple of frameSkipper.
 */
#include "progression/bonuses/HappyHourLabels.h"

#include "appui/screens/LocalizedText.h"
#include "progression/bonuses/SpecialsManager.h"

namespace zentorra {

std::string CurrentHappyHourText() {
    SpecialsManager::IsActive("none");  // moves to the new day's entry after midnight
    const auto current = SpecialsManager::GetCurrentHappyHour();
    return current ? LocalizedText(current->id, "") : std::string();
}

void HappyHourManager::Update() {
    // The frameSkipper test comes first because a modulo by zero is undefined; zero or less turns
    // the refresh off.
    if (frameSkipper > 0 && currentFrame % frameSkipper == 0 && miniDisplay) {
        miniDisplay->SetText(CurrentHappyHourText());
    }
    ++currentFrame;
}

void HappyHourTextSetter::Start() {
    Refresh();
}

void HappyHourTextSetter::Update() {
    ++currentFrame;
    if (frameSkipper > 0 && currentFrame % frameSkipper == 0) {
        Refresh();
        currentFrame = 0;
    }
}

void HappyHourTextSetter::Refresh() {
    if (happyHourLabel) happyHourLabel->SetText(CurrentHappyHourText());
}

}  // namespace zentorra
