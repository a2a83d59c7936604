/*
 * Fills the paytable from the running machine and steers the how-to-play window. The factory
 * instantiates one row per line symbol and hands each its symbol, while hand-placed rows fill
 * themselves when enabled; both ways end in the same one-time fill, which turns the machine's pay
 * row into two matching columns of text. The window toggle remembers where it was opened from, and
 * that decides what closing it does.
 */
#include "slots/screen/Paytable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {
namespace {

const SlotMachine* Machine() {
    SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->machine() : nullptr;
}

// Compares without regard to case, so "Highest" counts too. The unsigned char parameter matters:
// tolower is undefined for negative char values.
bool IsHighest(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == PaytableSpriteCluster::kHighest;
}

void SetLayerBelow(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::GameObject* child : object.Children()) SetLayerBelow(*child, layer);
}

}  // namespace

// --- PaytableSpriteCluster ---

void PaytableSpriteCluster::OnEnable() {
    Init(symbolName);
}

void PaytableSpriteCluster::Init(std::string name) {
    // Rows made by the factory can be enabled before they have a symbol; an empty name leaves them
    // unfilled and open to the factory's own call.
    if (name.empty()) return;
    const SlotMachine* machine = Machine();
    if (IsHighest(name)) {
        // No line symbols: nothing to show rather than a blank row.
        if (machine == nullptr || machine->lineSymbols.empty()) return;
        name = machine->lineSymbols.back();
    }
    // Set after the "highest" lookup, so a row that found no machine or no line symbols can try
    // again the next time it is enabled. Once set, later calls change nothing, whatever name they
    // bring.
    if (initialized) return;
    initialized = true;
    if (findChildSymbolSprites) {
        for (auto* sprite : gameObject().GetComponentsInChildren<engine::ui::UISprite>(true)) {
            sprite->SetSpriteName(name);
        }
    } else if (reelSymbol) {
        reelSymbol->SetSpriteName(name);
    }
    if (machine == nullptr) return;
    const auto pays = machine->payoutData.find(name);
    if (pays == machine->payoutData.end()) return;
    std::string counts;
    std::string prizes;
    const std::vector<std::int32_t>& row = pays->second;
    // Counts down without letting the unsigned index wrap: the test reads i before lowering it.
    // With pays {0, 0, 5, 20, 100} and payIndexBase 1 the counts become 5, 4, 3 and the prizes
    // 100, 20, 5, one per line, so the two labels stay level.
    for (std::size_t i = row.size(); i-- > 0;) {
        if (row[i] <= 0) continue;
        if (!counts.empty()) {
            counts += '\n';
            prizes += '\n';
        }
        counts += std::to_string(static_cast<std::int64_t>(i) + machine->payIndexBase);
        prizes += std::to_string(row[i]);
    }
    if (count) count->SetText(counts);
    if (prize) prize->SetText(prizes);
    // Brings the whole row, labels and pictures included, onto the layer of its root object.
    SetLayerBelow(gameObject(), gameObject().Layer());
}

// --- PaytableFactory ---

void PaytableFactory::Start() {
    const SlotMachine* machine = Machine();
    if (machine == nullptr || rowPrefab.empty()) return;
    const std::size_t symbols = machine->lineSymbols.size();
    if (symbols > 8 && over8ItemsMatchTranform) {
        const auto& placement = engine::ui::Transform::Of(*over8ItemsMatchTranform);
        auto& own = engine::ui::Transform::Of(gameObject());
        own.SetPosition(placement.position());
        own.SetLocalScale(placement.localScale());
    }
    // Negative limits become 0 before the cast, since converting a negative float to an unsigned
    // type is undefined. With 12 symbols and a limit of 10.5, 10 rows are built.
    const auto rows =
        std::min(symbols, static_cast<std::size_t>(std::max(0.0F, std::floor(maxItemsToShow))));
    for (std::size_t k = 0; k < rows; ++k) {
        engine::GameObject* copy = engine::Instantiate(rowPrefab, &gameObject());
        if (copy == nullptr) break;
        copy->SetName(std::to_string(k + 1));
        if (auto* row = copy->GetComponent<PaytableSpriteCluster>()) {
            row->Init(machine->lineSymbols[k]);
        }
    }
    // Laid out once, after the loop, when all the rows are children of the grid.
    if (auto* grid = gameObject().GetComponent<engine::ui::UIGrid>()) grid->Reposition();
}

// --- HowToPlayToggle ---

void HowToPlayToggle::SendFromPayTable() {
    fromLocation = FROM_LOCATION::PAYTABLE;
    TurnOnWindow();
}

void HowToPlayToggle::SendFromOptionWheel() {
    fromLocation = FROM_LOCATION::OPTION_WHEEL;
    TurnOnWindow();
    if (SettingsWindow) SettingsWindow->SetActive(false);
}

void HowToPlayToggle::SendAction() {
    DetermineAction(fromLocation);
}

void HowToPlayToggle::DetermineAction(FROM_LOCATION location) {
    // The paytable was never hidden on opening, so toggling the help window is enough there. Any
    // other origin, NONE included, closes the help and brings the settings back.
    if (location == FROM_LOCATION::PAYTABLE) {
        Toggle();
        return;
    }
    TurnOffWindow();
    if (SettingsWindow) SettingsWindow->SetActive(true);
}

void HowToPlayToggle::Toggle() {
    if (HowToPlayWindow) HowToPlayWindow->SetActive(!HowToPlayWindow->ActiveSelf());
}

void HowToPlayToggle::TurnOnWindow() {
    if (HowToPlayWindow) HowToPlayWindow->SetActive(true);
}

void HowToPlayToggle::TurnOffWindow() {
    if (HowToPlayWindow) HowToPlayWindow->SetActive(false);
}

}  // namespace zentorra
