// Calls come from the factory, through the creator registered last for their type.
#include "calls_Support.h"

#include "server/calls/CallFactoryOverwrite.h"

using namespace callstest;

namespace {

// Adds nothing to its base; a test tells it from a plain CallRoute by its dynamic type.
class SpecialRoute : public CallRoute {};

// Writes its tag into the call as the route, so command() on the result tells which of several
// creators made it.
class TaggedCreator final : public server::ICallCreator {
public:
    explicit TaggedCreator(std::string tag) : _tag(std::move(tag)) {}
    std::shared_ptr<server::CallBase> CreateCall() override
    {
        auto call = std::make_shared<CallRoute>();
        call->Set(_tag);
        return call;
    }

private:
    std::string _tag;
};

// Answers a CallEcho even when it is registered for CallRoute. The two types compile together
// because a creator returns the common base, so the mismatch can be found only at run time.
class WrongCreator final : public server::ICallCreator {
public:
    std::shared_ptr<server::CallBase> CreateCall() override { return std::make_shared<server::CallEcho>(); }
};

// The whole message is compared, including the type name with its namespace, so renaming CallRoute
// or moving it changes this text too.
const std::string kOverwriteLog = "Overwriting call: CallFactory already contains callstest::CallRoute registered call type.";

// A container with the services calls need, the factory, and the creators `install` adds.
std::shared_ptr<platform::di::Container> Build(const std::function<void(platform::di::Container&)>& install)
{
    auto c = platform::di::Container::Create(nullptr, "factory test");
    // The engine is bound as a null pointer. That is enough while these tests create calls and do
    // not start them.
    c->Bind<server::IWebCallEngine>().FromInstance(std::shared_ptr<server::IWebCallEngine>());
    c->Bind<kernel::GameSettings>().FromInstance(std::make_shared<kernel::GameSettings>());
    c->Bind<kernel::KernelSettings>().FromInstance(std::make_shared<kernel::KernelSettings>());
    c->Bind<server::IHoursDifferenceSource>().FromInstance(
        std::static_pointer_cast<server::IHoursDifferenceSource>(std::make_shared<FixedHours>()));
    c->Bind<server::analytics::IAnalyticsProvider>().FromInstance(
        std::static_pointer_cast<server::analytics::IAnalyticsProvider>(std::make_shared<RecordingAnalytics>(nullptr)));
    c->Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(std::static_pointer_cast<kernel::IMessageBusGlobalSubscriber>(
        std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>())));
    // A single factory is shared, so the creators register with the same object that the tests
    // resolve later.
    c->Bind<server::CallFactory>().AsSingle();
    // The creators must be bound before Build(). The tests bind them as NonLazy and do not resolve
    // them, so their registration has to happen without being asked for.
    install(*c);
    // EXPECT is used because a fatal ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(c->Build());
    return c;
}

} // namespace

TEST(CallsFactory, TheCreatorRegisteredLastWinsAndTheOverwriteIsLogged)
{
    platform::engine::LogCapture log;
    server::CallFactory factory;
    factory.Add<CallRoute>(std::make_shared<TaggedCreator>("first"), false);
    factory.Add<CallRoute>(std::make_shared<TaggedCreator>("second"), false);
    // Two registrations log one error: the first finds the type free, the second replaces it.
    EXPECT_EQ(log.Texts(platform::engine::LogLevel::Error), (std::vector<std::string>{kOverwriteLog}));
    // Creating twice shows that the winning registration stays in place after its first use.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(factory.Create<CallRoute>()->command(), "second");
}

TEST(CallsFactory, AnOverwriteAfterTheOwnCreatorIsSilentAndServesTheNewType)
{
    platform::engine::LogCapture log;
    auto c = Build([](platform::di::Container& c) {
        c.BindFactory<server::CallCreator<CallRoute>>().NonLazy();
        c.Bind<SpecialRoute>().AsTransient();
        // The overwrite is bound after the type's own creator, so it registers last and wins. The
        // next test swaps the two lines and gets the opposite result.
        c.BindFactory<server::CallFactoryOverwrite<CallRoute, SpecialRoute>>().NonLazy();
    });
    auto call = c->Resolve<server::CallFactory>()->Create<CallRoute>();
    EXPECT_NE(std::dynamic_pointer_cast<SpecialRoute>(call), nullptr);
    // Unlike a second Add of a plain creator, this replacement is intended and must not be logged
    // as an error.
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u);
}

TEST(CallsFactory, AnOverwriteBeforeTheOwnCreatorIsReplacedWithTheLog)
{
    platform::engine::LogCapture log;
    auto c = Build([](platform::di::Container& c) {
        c.Bind<SpecialRoute>().AsTransient();
        c.BindFactory<server::CallFactoryOverwrite<CallRoute, SpecialRoute>>().NonLazy();
        c.BindFactory<server::CallCreator<CallRoute>>().NonLazy();
    });
    auto call = c->Resolve<server::CallFactory>()->Create<CallRoute>();
    // The null check has to come first: a cast of a null pointer also gives null, so the next
    // expectation would pass even if no call had been created.
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<SpecialRoute>(call), nullptr);
    EXPECT_EQ(log.Texts(platform::engine::LogLevel::Error), (std::vector<std::string>{kOverwriteLog}));
}

TEST(CallsFactory, AnUnregisteredTypeOrAWrongCreatorGivesNone)
{
    platform::engine::LogCapture log;
    server::CallFactory factory;
    // A type without a creator gives null and an error in the log, not an exception, so callers
    // have to check the result.
    EXPECT_EQ(factory.Create<server::CallEcho>(), nullptr);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error,
                             "CallFactory::Create doesn't contains definition for server::CallEcho"));
    factory.Add<CallRoute>(std::make_shared<WrongCreator>(), false);
    EXPECT_EQ(factory.Create<CallRoute>(), nullptr);
    // One error comes from the unregistered type and one from the creator whose call has the wrong
    // type. Adding the wrong creator logs nothing by itself.
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 2u);
}

TEST(CallsFactory, EveryCreateAnswersAFreshInjectedCall)
{
    auto c = Build([](platform::di::Container& c) { c.BindFactory<server::CallEcho::Factory>().NonLazy(); });
    auto factory = c->Resolve<server::CallFactory>();
    auto a = factory->Create<server::CallEcho>();
    auto b = factory->Create<server::CallEcho>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Two different pointers could still share state, so a parameter is set on one call and the
    // other must stay empty.
    a->SetVoice("only a");
    EXPECT_TRUE(b->callParameters.empty());
    EXPECT_EQ(a->command(), "echo");
    // The factory's call has its bus injected, which a call built by hand with make_shared would
    // not get from the container.
    EXPECT_NE(a->_messageBus, nullptr);
}
