#pragma once
// The settings window's class: the popup button opens it by type, its close button (or the back
// key) closes it. Some of its controls decide whether they show each time they are shown, and hide
// their own object when they should not (the advert-removal offer, the social-network connect):
// the window shows them again at each opening, so each decides by the state of that moment and
// not by the state of the first opening.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace zentorra {

class SettingsWindow : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> reshownOnOpen;

    void Close();

protected:
    void OnEnable() override;
};

}  // namespace zentorra
