#pragma once
// An info panel: a vertical table of coloured labels, one per named item, each a copy of a hidden
// template label. The base panel shows the game, the machine, the screen, the running time, the
// language and font details and the state of adverts; DebugLastHit, DebugQueuedWindows and
// DebugSlotsEngine show other things on the same base, and the scripted panel's floating HUD
// fills rows of its own. Item texts use the toolkit's colour tags ("[44ffff]...[-]").

#include <map>
#include <string>

#include "debug/DebugBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITable.h"

namespace zentorra::debug {

class DebugInfoPanel : public DebugBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label;
    engine::Ref<engine::ui::UITable> table;
    std::map<std::string, engine::Ref<engine::ui::UILabel>, std::less<>> infoLabels;

    // A new label for `name` (its text prefixed by the name when showName); a name already there
    // is logged and left as it is.
    void AddInfo(const std::string& name, const std::string& text, bool showName);
    // The label's text; an item not there yet is added first, with its name shown.
    void UpdateInfo(const std::string& name, const std::string& text, bool showName);
    // Removes every label the panel added.
    void Clear();
    void DebugInfoPanelInitialRefresh();
    // The item's text as shown, empty when there is none.
    std::string InfoText(std::string_view name) const;

    static std::string NamePrefix(const std::string& name);
    static std::string GameName();
    static std::string CurrentLevelInfo();
    static std::string ScreenInfo();
    static std::string TimeSinceStart();
    static std::string LanguageInfo();
    static std::string FontInfo();
    static std::string VideoAdInfo();
    static std::string AdInfo();
    static std::string GetActiveWindows();

protected:
    void Start() override;
    void Update() override;
    // Hides the template label (every info panel's start does).
    void HideTemplate();
    void Relayout();

private:
    void RefreshBaseItems();
};

}  // namespace zentorra::debug
