/*
 * Checks that a StaticStore keys its slots by the actual type, not by its name, and that Clear
 * resets them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Statics.h"

double& OtherFileState(engine::StaticStore& store);

namespace {

// Same name as the state in StaticsOtherFile.cpp, another type and another size.
struct FileState {
    std::string text;
};

TEST(StaticStore, SameNamedStatesOfTwoFilesKeepSeparateSlots) {
    engine::StaticStore store;
    store.Get<FileState>().text = "this file";
    // A store keyed by name would treat the string's memory as a double here.
    OtherFileState(store) = 2.5;
    EXPECT_EQ(store.Get<FileState>().text, "this file");
    EXPECT_EQ(OtherFileState(store), 2.5);
}

TEST(StaticStore, ClearStartsEveryStateAfresh) {
    engine::StaticStore store;
    store.Get<FileState>().text = "kept";
    store.Clear();
    EXPECT_EQ(store.Get<FileState>().text, "");
}

}  // namespace
