/*
 * Checks how type names are cut out of compiler signatures and how a Ref behaves before and after
 * its object dies. The empty structs exist only to be named, each at a different namespace depth.
 * The Ref test views one object through references to its own type and to its bases, then destroys
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/TypeName.h"
#include "engine/loop/HeadlessWorld.h"

namespace zentorra::QMR::Billing {
struct GoogleIAPManager {};
}  // namespace zentorra::QMR::Billing
namespace zentorra {
struct SlotsEngine {};
}  // namespace zentorra
struct TopLevel {};

namespace {

struct Local {};
class Piece : public engine::Behaviour {};
class Special : public Piece {};

TEST(TypeName, DropsTheOutermostNamespaceAndJoinsTheRestWithDots) {
    EXPECT_EQ(engine::TypeName<zentorra::SlotsEngine>(), "SlotsEngine");
    EXPECT_EQ(engine::TypeName<zentorra::QMR::Billing::GoogleIAPManager>(),
              "QMR.Billing.GoogleIAPManager");
    EXPECT_EQ(engine::TypeName<engine::Behaviour>(), "Behaviour");
    EXPECT_EQ(engine::TypeName<TopLevel>(), "TopLevel");
    // The unnamed namespace counts as the outermost one and is dropped too.
    EXPECT_EQ(engine::TypeName<Local>(), "Local");
}

TEST(TypeName, ReadsTheSignaturesOfBothCompilers) {
    struct Case {
        const char* signature;
        const char* name;
    };
    // One form writes "with T =" and goes on after a semicolon, the others close with a bracket
    // straight after the type. Only the leading namespace goes: the std:: inside Box's argument
    // stays.
    const std::vector<Case> cases{
        {"constexpr std::string_view engine::detail::PrettyFunctionOf() [with T = zentorra::A; "
         "std::string_view = std::basic_string_view<char>]",
         "A"},
        {"std::string_view engine::detail::PrettyFunctionOf() [T = zentorra::ui::B]", "ui.B"},
        {"std::string_view engine::detail::PrettyFunctionOf() [T = zentorra::Box<std::pair<int, "
         "int>>]",
         "Box<std::pair<int, int>>"},
        {"std::string_view engine::detail::PrettyFunctionOf() [T = (anonymous namespace)::C]", "C"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::detail::TypeNameFromSignature(c.signature), c.name) << c.signature;
    }
}

TEST(Ref, ReadsEmptyOnceItsObjectIsDestroyedAndComparesByIdentity) {
    engine::HeadlessWorld world;
    Special& special = world.Spawn<Special>("Special");
    Piece& other = world.Spawn<Piece>("Other");
    const engine::Ref<Special> typed(special);
    const engine::Ref<engine::Behaviour> widened = typed;
    // Built from a base pointer, so equality with the widened Ref has to rest on the object and
    // not on the static type.
    const engine::Ref<engine::Component> same(static_cast<engine::Component*>(&special));
    EXPECT_EQ(widened.Get(), &special);
    EXPECT_TRUE(widened.As<Special>());
    // The other object is a plain Piece, so the downcast gives an empty Ref.
    EXPECT_FALSE(engine::Ref<engine::Behaviour>(other).As<Special>());
    EXPECT_TRUE(engine::Ref<engine::Component>(widened) == same);
    EXPECT_FALSE(engine::Ref<engine::Component>(other) == same);
    EXPECT_FALSE(typed == nullptr);

    engine::DestroyImmediate(special.gameObject());
    EXPECT_FALSE(typed);
    EXPECT_EQ(widened.Get(), nullptr);
    EXPECT_TRUE(typed == nullptr);
    // Both now read as null, yet they still match by the identity they were made with.
    EXPECT_TRUE(engine::Ref<engine::Component>(widened) == same) << "still the same object";
    EXPECT_FALSE(widened.As<Special>());
    EXPECT_TRUE(engine::Ref<Piece>() == nullptr);
}

}  // namespace
