#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <typeinfo>
#include <utility>

#include "Probe.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/core/TypeMatchCache.h"
#include "engine/loop/HeadlessWorld.h"

namespace {

using engine::GameObject;
using engine::detail::TypeMatchCache;
using testing::ElementsAre;

// An interface a component may carry beside its component base, so a look-up must cross-cast.
class Tappable {
public:
    virtual ~Tappable() = default;
    int taps = 0;
};

class Label : public engine::Behaviour {};
class Button : public engine::Behaviour, public Tappable {};
class BigButton : public Button {};

// The remembered answers are per looked-for type and per dynamic type: asking for a base, an
// interface and a derived type over the same components, in any order, finds what a cast finds.
TEST(ComponentLookup, FindsBasesDerivedTypesAndInterfacesWhateverWasAskedBefore) {
    testing_support::QuietLog quiet;
    engine::HeadlessWorld world;
    GameObject& plain = GameObject::Create("Plain");
    Label& label = plain.AddComponent<Label>();
    GameObject& panel = GameObject::Create("Panel");
    panel.AddComponent<Label>();
    Button& button = panel.AddComponent<Button>();
    BigButton& big = panel.AddComponent<BigButton>();

    EXPECT_EQ(plain.GetComponent<Button>(), nullptr);
    EXPECT_EQ(plain.GetComponent<Tappable>(), nullptr);
    EXPECT_EQ(plain.GetComponent<engine::Behaviour>(), &label);
    EXPECT_EQ(panel.GetComponent<Button>(), &button);
    EXPECT_EQ(panel.GetComponent<BigButton>(), &big);
    EXPECT_EQ(panel.GetComponent<Tappable>(), static_cast<Tappable*>(&button));
    EXPECT_THAT(panel.GetComponents<Tappable>(),
                ElementsAre(static_cast<Tappable*>(&button), static_cast<Tappable*>(&big)));
    EXPECT_EQ(engine::FindObjectOfType<BigButton>(), &big);
    EXPECT_EQ(plain.GetComponent<BigButton>(), nullptr);
}

TEST(ComponentLookup, AComponentOnItsWayOutIsPassedOver) {
    testing_support::QuietLog quiet;
    engine::HeadlessWorld world;
    GameObject& panel = GameObject::Create("Panel");
    Button& first = panel.AddComponent<Button>();
    Button& second = panel.AddComponent<Button>();
    engine::Destroy(first);
    EXPECT_EQ(panel.GetComponent<Button>(), &second);
    EXPECT_THAT(panel.GetComponents<Tappable>(), ElementsAre(static_cast<Tappable*>(&second)));
}

template <int N>
struct Kind {};

template <int... N>
void AddKinds(TypeMatchCache& cache, std::integer_sequence<int, N...>) {
    (cache.Add(typeid(Kind<N>), N % 3 == 0), ...);
}

template <int... N>
bool AllRemembered(const TypeMatchCache& cache, std::integer_sequence<int, N...>) {
    return ((cache.Find(typeid(Kind<N>)) ==
             (N % 3 == 0 ? TypeMatchCache::Match::Yes : TypeMatchCache::Match::No)) &&
            ...);
}

// Through every doubling of the table, each type keeps its own answer and a new one stays unknown.
TEST(TypeMatchCache, KeepsEveryAnswerAsItGrows) {
    TypeMatchCache cache;
    EXPECT_EQ(cache.Find(typeid(Kind<-1>)), TypeMatchCache::Match::Unknown);
    AddKinds(cache, std::make_integer_sequence<int, 300>());
    EXPECT_TRUE(AllRemembered(cache, std::make_integer_sequence<int, 300>()));
    EXPECT_EQ(cache.Find(typeid(Kind<-1>)), TypeMatchCache::Match::Unknown);
}

}  // namespace
