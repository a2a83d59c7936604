// The machine-class table: which class plays each machine type.

#include <functional>
#include <map>

#include "engine/log/Log.h"
#include "slots/machines/BirthdaySlotMachine.h"
#include "slots/machines/CasinoSlotMachine.h"
#include "slots/machines/ChickenSlotMachine.h"
#include "slots/machines/FierySevensSlotMachine.h"
#include "slots/machines/FiveStarSlotMachine.h"
#include "slots/machines/FortunateWheelSlotMachine.h"
#include "slots/machines/GoldenDragonSlotMachine.h"
#include "slots/machines/KnightSlotMachine.h"
#include "slots/machines/MysteryStacksSlotMachine.h"
#include "slots/machines/PyramidSlotMachine.h"
#include "slots/machines/QuorinSlotMachine.h"
#include "slots/machines/ReelsOneSlotMachine.h"
#include "slots/machines/StackedSlotMachine.h"
#include "slots/machines/StarlumeSlotMachine.h"
#include "slots/machines/Tessel1SlotMachine.h"
#include "slots/machines/Tessel2SlotMachine.h"
#include "slots/machines/Tessel3SlotMachine.h"
#include "slots/machines/Tessel4SlotMachine.h"
#include "slots/machines/TumblerSlotMachine.h"
#include "slots/machines/WaysOneSlotMachine.h"
#include "slots/machines/WealthGodSlotMachine.h"
#include "slots/machines/WerewolfSlotMachine.h"
#include "slots/machines/ZarovoduSlotMachine.h"
#include "slots/rules/SlotMachine.h"

namespace zentorra {
namespace {

using Maker = std::function<std::unique_ptr<SlotMachine>()>;

// Wraps the construction of one class in a callable without arguments. Nothing is built until the
// maker is called, so the table holds ways to make machines and no machines. What Make returns for
// T must convert to a pointer to SlotMachine.
template <class T>
Maker MakerOf() {
    return [] { return SlotMachine::Make<T>(); };
}

// Returns the same map on every call. As a function-local static it is built on the first call, so
// code that runs during static initialization can use it too, and the language makes that first
// build safe across threads.
const std::map<MachineType, Maker>& ClassTable() {
    // A new machine needs its header above and a row here; without the row CreateMachine returns
    // null for its type. A type listed twice keeps only one of its rows, without an error. Type
    // and class names can differ, as with Tumble and TumblerSlotMachine.
    static const std::map<MachineType, Maker> table = {
        {MachineType::Casino, MakerOf<CasinoSlotMachine>()},
        {MachineType::FiveStar, MakerOf<FiveStarSlotMachine>()},
        {MachineType::GoldenDragon, MakerOf<GoldenDragonSlotMachine>()},
        {MachineType::Pyramid, MakerOf<PyramidSlotMachine>()},
        {MachineType::Quorin, MakerOf<QuorinSlotMachine>()},
        {MachineType::MysteryStacks, MakerOf<MysteryStacksSlotMachine>()},
        {MachineType::Tessel1, MakerOf<Tessel1SlotMachine>()},
        {MachineType::Tessel2, MakerOf<Tessel2SlotMachine>()},
        {MachineType::Tessel3, MakerOf<Tessel3SlotMachine>()},
        {MachineType::Tessel4, MakerOf<Tessel4SlotMachine>()},
        {MachineType::WaysOne, MakerOf<WaysOneSlotMachine>()},
        {MachineType::Tumble, MakerOf<TumblerSlotMachine>()},
        {MachineType::Starlume, MakerOf<StarlumeSlotMachine>()},
        {MachineType::Werewolf, MakerOf<WerewolfSlotMachine>()},
        {MachineType::ReelsOne, MakerOf<ReelsOneSlotMachine>()},
        {MachineType::Stacked, MakerOf<StackedSlotMachine>()},
        {MachineType::FierySevens, MakerOf<FierySevensSlotMachine>()},
        {MachineType::Knight, MakerOf<KnightSlotMachine>()},
        {MachineType::ZarovoduCity, MakerOf<ZarovoduSlotMachine>()},
        {MachineType::BirthdayParty, MakerOf<BirthdaySlotMachine>()},
        {MachineType::Chicken, MakerOf<ChickenSlotMachine>()},
        {MachineType::FortunateWheel, MakerOf<FortunateWheelSlotMachine>()},
        {MachineType::WealthGod, MakerOf<WealthGodSlotMachine>()},
    };
    return table;
}

}  // namespace

// Answers without building a machine or logging, so a caller can test a type before CreateMachine.
bool SlotMachine::HasMachineClass(MachineType type) {
    return ClassTable().count(type) > 0;
}

// Looks up the maker of the type and runs it; the caller owns the result. A type without a row is
// logged and gives null, so the result has to be checked before use.
std::unique_ptr<SlotMachine> SlotMachine::CreateMachine(MachineType type) {
    const auto found = ClassTable().find(type);
    // Both calls refer to the one static map, which is what makes comparing these iterators valid.
    if (found == ClassTable().end()) {
        engine::log::Error("SlotMachine - no machine class for the type " + MachineTypeName(type));
        return nullptr;
    }
    return found->second();
}

}  // namespace zentorra
