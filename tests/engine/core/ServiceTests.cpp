/*
 * Covers three ways of reaching shared objects: a replaceable service, a pointer that is current
 * for a scope, and state tied to the running engine. The service tests share one Greeter slot, so
 * each test must leave the default in place for the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/service/Service.h"

namespace engine {
namespace {

class Greeter : public Service<Greeter> {
public:
    explicit Greeter(std::string word) : word_(std::move(word)) {}
    virtual ~Greeter() = default;
    // Supplies the instance that Current returns while nothing else is installed.
    static std::unique_ptr<Greeter> MakeDefault() { return std::make_unique<Greeter>("default"); }
    const std::string& Word() const { return word_; }

private:
    std::string word_;
};

TEST(Service, TheDefaultStandsInUntilAnotherIsInstalledAndComesBackAfter) {
    EXPECT_EQ(Greeter::Current().Word(), "default");
    auto previous = Greeter::Install(std::make_unique<Greeter>("installed"));
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->Word(), "default") << "the replaced service is handed back";
    EXPECT_EQ(Greeter::Current().Word(), "installed");
    // The returned owner is dropped here, which destroys the installed greeter.
    Greeter::Install(nullptr);
    EXPECT_EQ(Greeter::Current().Word(), "default") << "nullptr goes back to the default";
}

TEST(Service, ScopesNestAndEachRestoresWhatItReplaced) {
    {
        const Greeter::Scoped outer(std::make_unique<Greeter>("outer"));
        {
            // Scopes must end in the reverse order of their start, which nested blocks guarantee.
            const Greeter::Scoped inner(std::make_unique<Greeter>("inner"));
            EXPECT_EQ(Greeter::Current().Word(), "inner");
        }
        EXPECT_EQ(Greeter::Current().Word(), "outer");
    }
    EXPECT_EQ(Greeter::Current().Word(), "default");
}

struct Widget {};

TEST(CurrentScope, EachNestedCallbackSeesItsOwnAndAThrowRestoresTheOuter) {
    Widget outer;
    Widget inner;
    EXPECT_EQ(CurrentScope<Widget>::Get(), nullptr);
    {
        const CurrentScope<Widget> first(&outer);
        try {
            const CurrentScope<Widget> second(&inner);
            EXPECT_EQ(CurrentScope<Widget>::Get(), &inner);
            // Unwinding destroys second before the handler is entered, so the outer pointer is
            // already back when it is read below.
            throw std::runtime_error("a handler failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(CurrentScope<Widget>::Get(), &outer);
    }
    EXPECT_EQ(CurrentScope<Widget>::Get(), nullptr);
}

struct Tally {
    int count = 0;
};

TEST(EngineState, LivesWithItsEngineAndStartsFreshWithTheNext) {
    {
        // The block ends this engine before the second one starts, and the count of 3 must go with
        // it.
        const Engine first;
        EngineState<Tally>().count = 3;
        EXPECT_EQ(EngineState<Tally>().count, 3);
    }
    const Engine second;
    EXPECT_EQ(EngineState<Tally>().count, 0);
}

TEST(EngineState, WithoutAnEngineNothingIsKeptAndTheFaultIsLogged) {
    log::Capture log;
    // The write needs a valid object even without an engine, but the next call must read 0 again.
    EngineState<Tally>().count = 5;
    EXPECT_EQ(EngineState<Tally>().count, 0);
    EXPECT_TRUE(log.Contains("no engine running"));
}

}  // namespace
}  // namespace engine
