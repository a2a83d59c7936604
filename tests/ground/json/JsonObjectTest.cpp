/*
 * Exercises objects and arrays as ordered containers, then the ownership rules of the tree they
 * form. The object tests compare member order, lookups and written text after sets, erases and
 * parsing. Copying a Json duplicates the whole tree, while SharedObject hands out a pointer to the
 * very node in the document. Such a pointer follows the node through growth and moves, and keeps
 * it alive once the document has dropped it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace engine {
namespace {

// A failed parse is recorded and a null Json returned. Callers dereference the results of Find and
// AsObject unchecked, and those are null pointers for a null Json, so the text passed in must be
// valid.
Json Parsed(std::string_view text) {
    auto json = Json::Parse(text);
    EXPECT_TRUE(json) << text;
    return json ? *json : Json();
}

// Copies the keys in iteration order, which a lookup by key could not reveal.
std::vector<std::string> Keys(const JsonObject& object) {
    std::vector<std::string> keys;
    for (const auto& member : object) keys.push_back(member.first);
    return keys;
}

TEST(JsonObject, KeepsInsertionOrderThroughSetReplaceAndErase) {
    JsonObject object;
    object.Set("z", 1);
    object.Set("a", 2);
    object["m"] = "three";
    object.Set("a", 20);  // replaced in place
    object["new"];        // appended as null
    EXPECT_EQ(Keys(object), (std::vector<std::string>{"z", "a", "m", "new"}));
    // Json(object) takes a copy, so the object itself stays usable for the erasures that follow.
    EXPECT_EQ(Json(object).Write(), R"({"z":1,"a":20,"m":"three","new":null})");

    EXPECT_TRUE(object.Erase("a"));
    // The second call finds no such key, and the return value reports that nothing was removed.
    EXPECT_FALSE(object.Erase("a"));
    EXPECT_EQ(Json(object).Write(), R"({"z":1,"m":"three","new":null})");
}

TEST(JsonObject, InitializerKeepsTheLaterOfTwoEqualKeysInTheFirstPosition) {
    // The first "a" fixes the position and the last one the value, so three initialisers give two
    // members.
    const JsonObject object{{"a", 1}, {"b", 2}, {"a", 3}};
    EXPECT_EQ(Json(object).Write(), R"({"a":3,"b":2})");
}

// Lookups go through a linear search while small and an index once large; both must agree
// with the member order as the object grows, shrinks and grows again.
TEST(JsonObject, LookupsStayRightAcrossTheIndexThreshold) {
    JsonObject object;
    // Captures the object by reference, so each call checks its current state. A failed ASSERT
    // leaves only this lambda, not the test.
    const auto expectConsistent = [&object](std::string_view stage) {
        std::size_t position = 0;
        for (const auto& [key, value] : object) {
            const Json* found = object.Find(key);
            ASSERT_NE(found, nullptr) << stage << " " << key;
            EXPECT_EQ(found->Write(), value.Write()) << stage << " " << key;
            // Each key carries its own value, "k12" holding 12, so a value that ended up under
            // another key is caught even when lookup and iteration agree with each other.
            EXPECT_EQ(value.AsInt64(), std::stoll(key.substr(1))) << stage;
            ++position;
        }
        EXPECT_EQ(position, object.size());
        EXPECT_FALSE(object.Contains("missing")) << stage;
    };
    // Checking after every insertion crosses the switch to the index wherever it lies below 40
    // members, so the test need not know the threshold.
    for (int i = 0; i < 40; ++i) {
        object.Set("k" + std::to_string(i), i);
        expectConsistent("growing");
    }
    // Erasing k0 moves k1 to k39 one place forward, so positions remembered from before the
    // erasure would now lead to the wrong member.
    for (int i = 0; i < 40; i += 2) {
        EXPECT_TRUE(object.Erase("k" + std::to_string(i)));
        EXPECT_FALSE(object.Contains("k" + std::to_string(i)));
        expectConsistent("shrinking");
    }
    // These ten keys were erased above, so they are appended after the 20 odd ones instead of
    // returning to their old places. That makes 30 members with k36 last.
    for (int i = 0; i < 40; i += 4) {
        object.Set("k" + std::to_string(i), i);
        expectConsistent("regrowing");
    }
    EXPECT_EQ(object.size(), 30u);
    EXPECT_EQ(Keys(object).back(), "k36");
}

TEST(JsonObject, DuplicateKeysInALargeParsedObjectKeepTheLastValue) {
    std::string text = "{";
    for (int i = 0; i < 30; ++i)
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The loop leaves a trailing comma, so the two repeated keys complete the object: 32 members
    // in the text, 30 distinct keys. The repeats also change the type of the value, and k3 still
    // keeps index 3.
    text += R"("k3":"last","k29":true})";
    const Json json = Parsed(text);
    EXPECT_EQ(json.AsObject()->size(), 30u);
    EXPECT_EQ(json.Find("k3")->AsString(), "last");
    EXPECT_EQ(json.Find("k29")->AsBool(), true);
    EXPECT_EQ(Keys(*json.AsObject())[3], "k3");
}

TEST(JsonSharing, CopiesAreDeepAndIndependent) {
    Json original = Parsed(R"({"a":{"b":[1]}})");
    Json copy = original;
    // Changes are made at two depths, because a copy that shared its inner nodes would pass a
    // check on the top level alone.
    copy.Find("a")->AsObject()->Set("c", 2);
    copy.Find("a")->Find("b")->AsArray()->push_back(3);
    EXPECT_EQ(original.Write(), R"({"a":{"b":[1]}})");
    EXPECT_EQ(copy.Write(), R"({"a":{"b":[1,3],"c":2}})");

    Json assigned;
    // Assignment is checked apart from copy construction, and this time the source changes
    // afterwards.
    assigned = copy;
    copy.AsObject()->Erase("a");
    EXPECT_EQ(assigned.Write(), R"({"a":{"b":[1,3],"c":2}})");
}

TEST(JsonSharing, AssigningFromOwnDescendantIsSafe) {
    Json json = Parsed(R"({"a":{"b":{"c":1}}})");
    // The source lives inside the tree being replaced, so its value must be secured before the old
    // tree is released.
    json = *json.Find("a");
    EXPECT_EQ(json.Write(), R"({"b":{"c":1}})");
    json = *json.Find("b")->Find("c");
    EXPECT_EQ(json.Write(), "1");
}

TEST(JsonSharing, SharedObjectSeesAndMakesChangesByReference) {
    Json document = Parsed(R"({"user":{"level":5}})");
    const std::shared_ptr<JsonObject> user = document.Find("user")->SharedObject();
    ASSERT_NE(user, nullptr);
    user->Set("keys", 10);
    // Writes go both ways: "keys" was set through the pointer and "coins" through the document,
    // and both views show the two.
    document.Find("user")->AsObject()->Set("coins", 0);
    EXPECT_EQ(document.Write(), R"({"user":{"level":5,"keys":10,"coins":0}})");
    EXPECT_EQ(Json(*user).Write(), R"({"level":5,"keys":10,"coins":0})");
    EXPECT_EQ(Json(1).SharedObject(), nullptr);
}

TEST(JsonSharing, SharedObjectOutlivesParentGrowthMovesAndDestruction) {
    // Held by unique_ptr so that the document can be destroyed in the middle of the test.
    auto document = std::make_unique<Json>(Parsed(R"({"first":{"n":1}})"));
    const std::shared_ptr<JsonObject> first = document->Find("first")->SharedObject();

    // Growth moves the parent's members to new storage; the shared node must not move.
    for (int i = 0; i < 200; ++i) document->AsObject()->Set("m" + std::to_string(i), i);
    first->Set("after", "growth");
    EXPECT_EQ(document->Find("first")->Write(), R"({"n":1,"after":"growth"})");

    // The move carries the nodes along, so the earlier pointer now changes what is seen through
    // the new owner.
    Json moved = std::move(*document);
    first->Set("after", "move");
    EXPECT_EQ(moved.Find("first")->Find("after")->AsString(), "move");

    // Replacing the moved tree and destroying the emptied original leaves the shared pointer as
    // the only owner of the node.
    moved = Json();
    document.reset();
    first->Set("alone", true);
    EXPECT_EQ(Json(*first).Write(), R"({"n":1,"after":"move","alone":true})");
}

TEST(JsonSharing, ReplacingTheMemberDetachesTheSharedObject) {
    Json document = Parsed(R"({"child":{"n":1}})");
    const std::shared_ptr<JsonObject> child = document.Find("child")->SharedObject();
    // Set puts a new value in the member and does not write into the old object, so the pointer
    // keeps an object that the document no longer sees.
    document.AsObject()->Set("child", 5);
    child->Set("m", 2);
    EXPECT_EQ(document.Write(), R"({"child":5})");
    EXPECT_EQ(Json(*child).Write(), R"({"n":1,"m":2})");
}

TEST(JsonArray, BuildsIndexesAndIterates) {
    Json json(JsonArray{1, "two", true, nullptr});
    json.AsArray()->push_back(JsonObject{{"k", JsonArray{}}});
    EXPECT_EQ(json.Write(), R"([1,"two",true,null,{"k":[]}])");
    // A reference into the document, not a copy, so the assignment to array[0] shows up in the
    // final Write.
    JsonArray& array = *json.AsArray();
    ASSERT_EQ(array.size(), 5u);
    EXPECT_EQ(array[1].AsString(), "two");
    array[0] = 2.5;
    std::string types;
    for (const Json& item : array) types += std::to_string(static_cast<int>(item.GetType()));
    // One digit per item, which pins the numeric values of Json::Type: number 2, string 3, bool 1,
    // null 0, object 5.
    EXPECT_EQ(types, "23105");
    EXPECT_EQ(json.Write(), R"([2.5,"two",true,null,{"k":[]}])");
}

}  // namespace
}  // namespace engine
