// A machine's feature state read back from the preference store. Byte 0 picks the machine (the
// machines with a feature state, and one without); the rest is the stored text. Whatever it
// holds, the strict reader must not crash, and what it accepts must be what a machine could
// have stored: written out again, it reads back into another machine of the same class as the
// same text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "slots/rules/SlotMachine.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

using zentorra::MachineType;
using zentorra::SlotMachine;

constexpr std::array kTypes = {
    MachineType::Pyramid,       MachineType::Casino,    MachineType::Quorin,
    MachineType::Werewolf,      MachineType::FiveStar,  MachineType::Tumble,
    MachineType::BirthdayParty, MachineType::WealthGod, MachineType::GoldenDragon,
    MachineType::Chicken,       MachineType::ReelsOne,  MachineType::Knight,
    MachineType::ZarovoduCity,  MachineType::Starlume,  MachineType::Tessel1,
};

// Two machines of each class, made once: a read that fails leaves only values in range behind,
// which the next read overwrites.
struct Pair {
    std::unique_ptr<SlotMachine> read;
    std::unique_ptr<SlotMachine> again;
};

Pair& Machines(std::size_t index) {
    static std::array<Pair, kTypes.size()> pairs;
    Pair& pair = pairs[index];
    if (pair.read == nullptr) {
        pair.read = SlotMachine::CreateMachine(kTypes[index]);
        pair.again = SlotMachine::CreateMachine(kTypes[index]);
        Check(pair.read != nullptr && pair.again != nullptr);
    }
    return pair;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Pair& pair = Machines(data[0] % kTypes.size());
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!pair.read->RestoreFeatureState(text)) return 0;
    const std::string written = pair.read->FeatureStateText();
    Check(pair.again->RestoreFeatureState(written));
    Check(pair.again->FeatureStateText() == written);
    return 0;
}
