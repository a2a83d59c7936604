#pragma once
// The machine screen's full-screen help: the running machine's paytable, its paylines (one
// block per line, drawn in the machine's own reels and rows) or, on a ways machine, how ways
// pay, and a how-to-play page over it. The page fits itself to the machine when first shown.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class FullScreenManager;
class HowToPlayToggle;
class SlotMachine;

// The titles and rules that follow the machine: "30 PAYLINES" or "243 WAYS", and how they pay.
struct MachineHelpTexts {
    std::string linesTitle;
    std::string linesNote;
    std::string rules;
};
MachineHelpTexts HelpTextsFor(const SlotMachine& machine);

// Lays the help's paytable and lines out for the running machine, once, when the help first
// shows (the machine of the scene is set by then): the grids' rows and cells, the texts, and on
// a ways machine one block of the whole window in place of the line blocks. However the help
// is left, it opens on its page the next time.
class MachineHelpPage : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> paytable;
    engine::Ref<engine::GameObject> lines;
    engine::Ref<engine::GameObject> ways;
    engine::Ref<engine::ui::UILabel> linesTitle;
    engine::Ref<engine::ui::UILabel> linesNote;
    engine::Ref<engine::ui::UILabel> rules;
    engine::Ref<HowToPlayToggle> howToPlay;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void FitPaytable(const SlotMachine& machine);
    void FitLines(const SlotMachine& machine);
    void ShowWays(const SlotMachine& machine);
};

// The help's templates (a payline block, a paytable row).
void RegisterMachineHelpTemplates();
// The help under the screen, inactive, bound to the full-screen view.
void BuildMachineHelp(engine::GameObject& screen, FullScreenManager& view);

}  // namespace zentorra
