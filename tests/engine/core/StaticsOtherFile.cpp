#include "engine/core/Statics.h"

namespace {

// The same name as a state in the test's own file, on purpose.
struct FileState {
    double value = 0;
};

}  // namespace

double& OtherFileState(engine::StaticStore& store) {
    return store.Get<FileState>().value;
}
