/*
 * Exercises the dependency container from binding to teardown with small toy types, many of which
 * leave texts in one global event list. A test creates a container, binds or installs, calls
 * Build, then resolves and compares objects or events. Build validates first; only when no problem
 * is found does it make the eager singles and then run the initialisables. The fixture clears the
 * event list before each test and captures the log, where a failed Build puts its problems.
 */
#include "platform/di/Container.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ditoy {

using platform::di::Container;
using platform::di::IInjectable;
using platform::di::IInstaller;
using platform::di::Need;
using platform::di::NeedList;
using platform::di::ResolveError;
using platform::di::TypeList;

// What the toy types did, in order.
std::vector<std::string> g_events;

struct DiContainer : ::testing::Test {
    void SetUp() override { g_events.clear(); }
    platform::engine::LogCapture log;
};

// Looks for a part of any text, so the tests depend neither on the full wording nor on the order
// of the messages.
bool Contains(const std::vector<std::string>& texts, const std::string& part)
{
    for (const auto& t : texts) {
        if (t.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Each N is a type of its own with its own binding. The constructor's text shows when an object is
// made and how often.
template <int N>
struct Made {
    Made() { g_events.push_back("made " + std::to_string(N)); }
};

struct Init : platform::di::IInitializable {
    void Initialize() override { g_events.push_back("initialize"); }
};

// ---------------------------------------------------------------------------------------------
// singles, eager singles, transients

TEST_F(DiContainer, SingleIsMadeAtFirstResolveOnceAndNeverWhenUnused)
{
    auto c = Container::Create();
    c->Bind<Made<1>>().AsSingle();
    c->Bind<Made<2>>().AsSingle();
    ASSERT_TRUE(c->Build());
    // Build leaves singles alone unless they are marked NonLazy, so nothing has been made yet.
    EXPECT_TRUE(g_events.empty());

    auto first = c->Resolve<Made<1>>();
    EXPECT_EQ(first, c->Resolve<Made<1>>());
    // Two resolves made one object, and "made 2" is absent because nobody asked for it.
    EXPECT_EQ(g_events, (std::vector<std::string>{"made 1"}));
}

struct OrderInstaller : IInstaller {
    void InstallBindings(Container& c) override
    {
        c.Bind<Made<1>>().AsSingle().NonLazy();
        // Its place between the eager singles does not move it forward: Initialize runs once all
        // of them exist.
        c.Bind<platform::di::IInitializable>().To<Init>().AsSingle();
        c.Bind<Made<2>>().AsSingle().NonLazy();
        c.Bind<Made<9>>().AsSingle(); // lazy
        c.Bind<Made<3>>().AsSingle().NonLazy();
        // Marks the end of installing. If NonLazy made its object at the bind call, "made 1" would
        // come before this text.
        g_events.push_back("installed");
    }
};

TEST_F(DiContainer, EagerSinglesAreMadeAfterTheLastInstallerInBindingOrderBeforeInitialisables)
{
    auto c = Container::Create();
    c->Install<OrderInstaller>();
    ASSERT_TRUE(c->Build());
    EXPECT_EQ(g_events, (std::vector<std::string>{"installed", "made 1", "made 2", "made 3", "initialize"}));
}

struct Part {};
// Needs tells validation which contracts are wanted, and Inject fetches them. The two lists must
// agree: a missing binding is found in advance only through Needs, and an unlisted resolve can be
// logged as an error.
struct NeedsPart : IInjectable {
    static NeedList Needs() { return {Need::Of<Part>()}; }
    void Inject(Container& c) override { part = c.Resolve<Part>(); }
    std::shared_ptr<Part> part;
};
// Inherits Needs and Inject unchanged. It exists to be a second consumer type, because one single
// is injected only once.
struct OtherNeedsPart : NeedsPart {};

TEST_F(DiContainer, TransientGivesEachInjectionItsOwnInstance)
{
    auto c = Container::Create();
    c->Bind<Part>().AsTransient();
    c->Bind<NeedsPart>().AsSingle();
    c->Bind<OtherNeedsPart>().AsSingle();
    ASSERT_TRUE(c->Build());
    auto a = c->Resolve<NeedsPart>();
    auto b = c->Resolve<OtherNeedsPart>();
    ASSERT_TRUE(a->part && b->part);
    // Each consumer's own resolve made a new Part; with AsSingle both would hold the same one.
    EXPECT_NE(a->part, b->part);
}

struct CountsInjections : IInjectable {
    static NeedList Needs() { return {}; }
    void Inject(Container&) override { ++injections; }
    int injections = 0;
};

TEST_F(DiContainer, InstanceBindingAnswersTheSameObjectWithoutInjectingIt)
{
    auto object = std::make_shared<CountsInjections>();
    auto c = Container::Create();
    c->Bind<CountsInjections>().FromInstance(object);
    ASSERT_TRUE(c->Build());
    EXPECT_EQ(c->Resolve<CountsInjections>(), object);
    // An object made outside is handed out as it is. Whoever binds it this way must have set it up
    // already.
    EXPECT_EQ(object->injections, 0);
}

TEST_F(DiContainer, InjectingAnExistingObjectAgainRunsInjectAgain)
{
    auto c = Container::Create();
    ASSERT_TRUE(c->Build());
    CountsInjections object;
    // The object is neither bound nor owned by the container. Inject does not remember earlier
    // calls, so each one runs the object's Inject again.
    c->Inject(object);
    c->Inject(object);
    EXPECT_EQ(object.injections, 2);
}

// ---------------------------------------------------------------------------------------------
// ids, interfaces, aliases, settings installers

struct ICurrency {
    virtual ~ICurrency() = default;
};
struct Currency : ICurrency {};

TEST_F(DiContainer, IdsAnswerOnlyResolvesThatNameThem)
{
    const std::vector<std::string> ids{"Money", "Parts", "Tech"};
    auto c = Container::Create();
    for (const auto& id : ids) {
        // Repeating a contract is allowed here because the ids differ; the same contract with the
        // same id counts as a duplicate.
        c->Bind<ICurrency>().WithId(id).To<Currency>().AsSingle();
    }
    ASSERT_TRUE(c->Build());
    std::vector<ICurrency*> seen;
    for (const auto& id : ids) {
        ICurrency* got = c->Resolve<ICurrency>(id).get();
        ASSERT_NE(got, nullptr) << id;
        // Compares with the objects of the earlier ids, so each id must have a single of its own,
        // while asking again for the same id gives the same object.
        for (ICurrency* other : seen) {
            EXPECT_NE(got, other) << id;
        }
        seen.push_back(got);
        EXPECT_EQ(got, c->Resolve<ICurrency>(id).get()) << id;
    }
    try {
        // The contract has keyed bindings only. A resolve without an id must throw and not pick
        // one of them, and the text must name the contract.
        c->Resolve<ICurrency>();
        ADD_FAILURE() << "an unkeyed resolve must fail";
    } catch (const ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("ICurrency"), std::string::npos) << e.what();
    }
}

struct IFirst {
    virtual ~IFirst() = default;
};
struct ISecond {
    virtual ~ISecond() = default;
};
// The Interfaces list tells the container which base contracts to bind. The concrete type itself
// is added only by the "AndSelf" form of the call.
struct Kernel : IFirst, ISecond, platform::di::IInitializable {
    using Interfaces = TypeList<IFirst, ISecond, platform::di::IInitializable>;
    void Initialize() override { ++initialised; }
    int initialised = 0;
};

TEST_F(DiContainer, SelfAndInterfacesShareOneObjectThatInitialisesOnce)
{
    auto c = Container::Create();
    c->BindInterfacesAndSelfTo<Kernel>().AsSingle();
    // A second route to the same object under the same role must not initialise it again.
    c->Bind<platform::di::IInitializable>().WithId("again").ToResolve<Kernel>();
    ASSERT_TRUE(c->Build());
    auto kernel = c->Resolve<Kernel>();
    // The bases lie at different places inside Kernel, so each contract has to answer the pointer
    // adjusted to its own base. Comparing after a cast shows that they belong to one object.
    EXPECT_EQ(c->Resolve<IFirst>().get(), static_cast<IFirst*>(kernel.get()));
    EXPECT_EQ(c->Resolve<ISecond>().get(), static_cast<ISecond*>(kernel.get()));
    EXPECT_EQ(kernel->initialised, 1);
}

// A settings object that is an installer: binds itself and its fields.
struct ModuleSettings {
    virtual ~ModuleSettings() = default;
    float speed = 2.0f;
};
struct AwaySettings : ModuleSettings {};
struct GeneralSettingsInstaller : IInstaller {
    AwaySettings away;
    void InstallBindings(Container& c) override
    {
        // These raw pointers refer to the installer itself and to its member. The container does
        // not own them, so the installer must live as long as they are used.
        c.Bind<GeneralSettingsInstaller>().FromInstance(this);
        c.Bind<ModuleSettings>().FromInstance(&away);
        c.Bind<AwaySettings>().FromInstance(&away);
    }
};

TEST_F(DiContainer, TwoSettingsContractsOnOneObjectAnswerThatObject)
{
    // Declared before the container and therefore destroyed after it, which keeps the bound
    // pointers valid throughout.
    GeneralSettingsInstaller settings;
    auto c = Container::Create();
    c->Install(settings);
    ASSERT_TRUE(c->Build());
    EXPECT_EQ(c->Resolve<ModuleSettings>().get(), &settings.away);
    EXPECT_EQ(c->Resolve<AwaySettings>().get(), &settings.away);
    EXPECT_EQ(c->Resolve<GeneralSettingsInstaller>().get(), &settings);
}

struct ISaveService {
    virtual ~ISaveService() = default;
};
struct SaveService : ISaveService {};

TEST_F(DiContainer, ContractToBindingDeclaredBeforeItsTargetAnswersTheTargetsSingle)
{
    auto c = Container::Create();
    // SaveService is not bound yet at this line. The link is followed later, so the order of the
    // two bindings does not matter, and both contracts share one single.
    c->Bind<ISaveService>().ToResolve<SaveService>();
    c->Bind<SaveService>().AsSingle();
    ASSERT_TRUE(c->Build());
    EXPECT_EQ(c->Resolve<ISaveService>().get(), static_cast<ISaveService*>(c->Resolve<SaveService>().get()));
}

// ---------------------------------------------------------------------------------------------
// conditions on the consumer

struct ISlot {
    virtual ~ISlot() = default;
    virtual std::string Name() const = 0;
};
template <int N>
struct Slot : ISlot {
    std::string Name() const override { return std::to_string(N); }
};
// The number pairs a consumer with the slot it should get: SlotUser<2> is expected to hold
// Slot<2>, although all users ask for plain ISlot.
template <int N>
struct SlotUser : IInjectable {
    static NeedList Needs() { return {Need::Of<ISlot>()}; }
    void Inject(Container& c) override { slot = c.Resolve<ISlot>(); }
    std::shared_ptr<ISlot> slot;
};

TEST_F(DiContainer, ConditionalBindingsGiveEachConsumerItsOwnSlotAndValidationNamesAnUncoveredOne)
{
    auto c = Container::Create();
    c->Bind<ISlot>().To<Slot<1>>().AsSingle().WhenInjectedInto<SlotUser<1>>();
    c->Bind<ISlot>().To<Slot<2>>().AsSingle().WhenInjectedInto<SlotUser<2>>();
    c->Bind<ISlot>().To<Slot<3>>().AsSingle().WhenInjectedInto<SlotUser<3>>();
    c->Bind<SlotUser<1>>().AsSingle();
    c->Bind<SlotUser<2>>().AsSingle();
    c->Bind<SlotUser<3>>().AsSingle();
    EXPECT_TRUE(c->Validate().empty());

    // No condition covers this consumer. ISlot has three bindings, yet for SlotUser<4> it counts
    // as missing, and the one problem must name both sides.
    c->Bind<SlotUser<4>>().AsSingle();
    auto problems = c->Validate();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("SlotUser<4>"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("ISlot"), std::string::npos) << problems[0];
}

TEST_F(DiContainer, ConditionalBindingsAnswerEachConsumer)
{
    auto c = Container::Create();
    c->Bind<ISlot>().To<Slot<1>>().AsSingle().WhenInjectedInto<SlotUser<1>>();
    c->Bind<ISlot>().To<Slot<2>>().AsSingle().WhenInjectedInto<SlotUser<2>>();
    c->Bind<ISlot>().To<Slot<3>>().AsSingle().WhenInjectedInto<SlotUser<3>>();
    ASSERT_TRUE(c->Build());
    // The users are not bound here. Instantiate makes and injects them anyway, and the type being
    // injected is what the conditions are compared with.
    EXPECT_EQ(c->Instantiate<SlotUser<1>>()->slot->Name(), "1");
    EXPECT_EQ(c->Instantiate<SlotUser<2>>()->slot->Name(), "2");
    EXPECT_EQ(c->Instantiate<SlotUser<3>>()->slot->Name(), "3");
}

// ---------------------------------------------------------------------------------------------
// constructor injection

struct Settings {
    int level = 4;
};
struct ConstructedService {
    // The parameter order is fixed by the binding: the given values come first, then the contracts
    // in the order in which WithConstructor lists them.
    ConstructedService(std::string name, std::shared_ptr<Settings> settings, std::shared_ptr<ISlot> optional)
        : name(std::move(name)), settings(std::move(settings)), optional(std::move(optional))
    {
    }
    std::string name;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<ISlot> optional;
};

TEST_F(DiContainer, ConstructorGetsGivenArgumentsThenTheContractsItsBindingNames)
{
    auto c = Container::Create();
    c->Bind<Settings>().AsSingle();
    // ISlot is unbound, but as an optional contract it does not fail Build and reaches the
    // constructor as null.
    c->Bind<ConstructedService>().AsSingle().WithConstructor<Settings, platform::di::Optional<ISlot>>(
        std::string("camera"));
    ASSERT_TRUE(c->Build());
    auto service = c->Resolve<ConstructedService>();
    EXPECT_EQ(service->name, "camera");
    EXPECT_EQ(service->settings, c->Resolve<Settings>());
    EXPECT_EQ(service->optional, nullptr);
}

struct CycleB;
// A forward declaration of CycleB is enough, since the constructor only takes a shared pointer to
// it.
struct CycleA {
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
struct CycleB {
    explicit CycleB(std::shared_ptr<CycleA>) {}
};

TEST_F(DiContainer, ConstructorCycleIsNamedAsAChainAndNothingIsBuilt)
{
    auto c = Container::Create();
    c->Bind<CycleA>().AsSingle().WithConstructor<CycleB>();
    c->Bind<CycleB>().AsSingle().WithConstructor<CycleA>();
    // Neither object could be made first, since each constructor wants the other one finished. The
    // contracts named in the bindings are enough to find this without calling a constructor.
    auto problems = c->Validate();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("ditoy::CycleA -> ditoy::CycleB -> ditoy::CycleA"), std::string::npos)
        << problems[0];
    EXPECT_FALSE(c->Build());
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "Constructor cycle"));
}

// Singles whose Inject resolve each other: each is stored before its Inject runs.
struct InjectB;
struct InjectA : IInjectable {
    static NeedList Needs() { return {Need::Of<InjectB>()}; }
    void Inject(Container& c) override { b = c.Resolve<InjectB>(); }
    std::shared_ptr<InjectB> b;
};
struct InjectB : IInjectable {
    static NeedList Needs() { return {Need::Of<InjectA>()}; }
    void Inject(Container& c) override { a = c.Resolve<InjectA>(); }
    std::shared_ptr<InjectA> a;
};

TEST_F(DiContainer, InjectCycleBetweenSinglesResolves)
{
    auto c = Container::Create();
    c->Bind<InjectA>().AsSingle();
    c->Bind<InjectB>().AsSingle();
    ASSERT_TRUE(c->Build());
    // Resolving InjectA stores it and runs its Inject, which makes and stores InjectB. The Inject
    // of InjectB then finds the InjectA already stored, so the chain ends and both point at each
    // other.
    auto a = c->Resolve<InjectA>();
    auto b = c->Resolve<InjectB>();
    EXPECT_EQ(a->b, b);
    EXPECT_EQ(b->a, a);
    a->b.reset(); // the toy types keep each other alive otherwise
}

// ---------------------------------------------------------------------------------------------
// factories

struct Spot {};
// Spot and container are kept as plain pointers, so a loader owns neither and must not be used
// after they are gone.
struct Loader : CountsInjections {
    Loader(std::string folder, std::string prefix, Spot* spot, Container& container)
        : folder(std::move(folder)), prefix(std::move(prefix)), spot(spot), container(&container)
    {
    }
    // The first template argument is the product, the others are what Create takes. The container
    // is not listed, because the factory adds it as the last constructor argument.
    struct Factory : platform::di::PlaceholderFactory<Loader, std::string, std::string, Spot*> {};
    std::string folder, prefix;
    Spot* spot;
    Container* container;
};

TEST_F(DiContainer, PlaceholderFactoryPassesTheContainerAfterTheRunTimeArgumentsAndInjectsTheProduct)
{
    auto c = Container::Create();
    c->BindFactory<Loader::Factory>();
    ASSERT_TRUE(c->Build());
    Spot spot;
    auto loader = c->Resolve<Loader::Factory>()->Create("Visuals/Buildings", "Building_", &spot);
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->folder, "Visuals/Buildings");
    EXPECT_EQ(loader->prefix, "Building_");
    EXPECT_EQ(loader->spot, &spot);
    EXPECT_EQ(loader->container, c.get());
    // The count comes from the CountsInjections base and shows that the factory injected the
    // product exactly once.
    EXPECT_EQ(loader->injections, 1);
}

enum class Liquid { Water, Fire };
struct TransferSub : CountsInjections {
    struct Factory : platform::di::PlaceholderFactory<TransferSub, Liquid> {};
};
struct WaterTransferSub : TransferSub {};

TEST_F(DiContainer, CustomProductFactoryPicksTheSubtypeAndInjectsItOnce)
{
    auto c = Container::Create();
    // The function receives the container ahead of Create's own argument. Instantiate already
    // injects what it makes, so the factory must not inject again; the counts of 1 below would
    // become 2.
    c->BindFactory<TransferSub::Factory>().ProducedBy([](Container& container, Liquid liquid) {
        return liquid == Liquid::Water ? std::shared_ptr<TransferSub>(container.Instantiate<WaterTransferSub>())
                                       : container.Instantiate<TransferSub>();
    });
    ASSERT_TRUE(c->Build());
    auto factory = c->Resolve<TransferSub::Factory>();
    auto water = factory->Create(Liquid::Water);
    auto fire = factory->Create(Liquid::Fire);
    EXPECT_NE(dynamic_cast<WaterTransferSub*>(water.get()), nullptr);
    EXPECT_EQ(dynamic_cast<WaterTransferSub*>(fire.get()), nullptr);
    EXPECT_EQ(water->injections, 1);
    EXPECT_EQ(fire->injections, 1);
}

// A factory that registers itself when injected, bound eagerly so it exists before anyone asks.
struct Registry {
    std::vector<std::string> creators;
};
struct CallFactoryToy : platform::di::PlaceholderFactory<Part> {
    static NeedList Needs() { return {Need::Of<Registry>()}; }
    void Inject(Container& c) override
    {
        // This override replaces the base's Inject, so the base's part has to be called by name
        // before the factory registers itself.
        PlaceholderFactory::Inject(c);
        c.Resolve<Registry>()->creators.push_back("Part");
    }
};

TEST_F(DiContainer, EagerFactoryRegistersItselfOnInjection)
{
    auto c = Container::Create();
    c->Bind<Registry>().AsSingle();
    // Without NonLazy the factory would first be made by the last line of this test, and the
    // registry read before it would still be empty.
    c->BindFactory<CallFactoryToy>().NonLazy();
    ASSERT_TRUE(c->Build());
    EXPECT_EQ(c->Resolve<Registry>()->creators, (std::vector<std::string>{"Part"}));
    EXPECT_NE(c->Resolve<CallFactoryToy>()->Create(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// parents, optional needs

struct OptionalUser : IInjectable {
    static NeedList Needs() { return {Need::Optional<Settings>()}; }
    void Inject(Container& c) override { settings = c.TryResolve<Settings>(); }
    std::shared_ptr<Settings> settings;
};

TEST_F(DiContainer, OptionalNeedIsNoneWhenUnboundAndTheParentsWhenOnlyTheParentBindsIt)
{
    auto lone = Container::Create();
    ASSERT_TRUE(lone->Build());
    EXPECT_EQ(lone->Instantiate<OptionalUser>()->settings, nullptr);

    auto parent = Container::Create();
    parent->Bind<Settings>().AsSingle();
    ASSERT_TRUE(parent->Build());
    auto child = Container::Create(parent);
    ASSERT_TRUE(child->Build());
    // The child has no Settings of its own, so the search goes on in the parent and gives the
    // parent's single, not a new object.
    EXPECT_EQ(child->Instantiate<OptionalUser>()->settings, parent->Resolve<Settings>());
}

struct IService {
    virtual ~IService() = default;
    virtual std::string Who() const = 0;
};
struct ParentService : IService {
    std::string Who() const override { return "parent"; }
};
struct ChildService : IService {
    std::string Who() const override { return "child"; }
};

TEST_F(DiContainer, ChildBindingShadowsTheParentsAndLeavesTheParentUnchanged)
{
    auto parent = Container::Create();
    parent->Bind<IService>().To<ParentService>().AsSingle();
    ASSERT_TRUE(parent->Build());
    auto child = Container::Create(parent);
    child->Bind<IService>().To<ChildService>().AsSingle();
    ASSERT_TRUE(child->Build());
    // The child's own binding wins without counting as a duplicate, and the parent, which does not
    // look into its children, keeps answering its own.
    EXPECT_EQ(child->Resolve<IService>()->Who(), "child");
    EXPECT_EQ(parent->Resolve<IService>()->Who(), "parent");
}

// A single of the parent is injected from the parent, whoever asks.
struct UsesService : IInjectable {
    static NeedList Needs() { return {Need::Of<IService>()}; }
    void Inject(Container& c) override { service = c.Resolve<IService>(); }
    std::shared_ptr<IService> service;
};

TEST_F(DiContainer, ParentSingleIsInjectedFromTheContainerHoldingItsBinding)
{
    auto parent = Container::Create();
    parent->Bind<IService>().To<ParentService>().AsSingle();
    parent->Bind<UsesService>().AsSingle();
    ASSERT_TRUE(parent->Build());
    auto child = Container::Create(parent);
    child->Bind<IService>().To<ChildService>().AsSingle();
    ASSERT_TRUE(child->Build());
    // The child is asked, but the binding of UsesService lies in the parent, so its service is
    // looked up there. Taking the child's service would leave an object shared by the whole parent
    // scope tied to one child.
    EXPECT_EQ(child->Resolve<UsesService>()->service->Who(), "parent");
}

// ---------------------------------------------------------------------------------------------
// roles

template <int N>
struct Roles : platform::di::IInitializable, platform::di::ITickable, platform::di::IDisposable {
    using Interfaces = TypeList<platform::di::IInitializable, platform::di::ITickable, platform::di::IDisposable>;
    void Initialize() override { g_events.push_back("init " + std::to_string(N)); }
    // to_string writes a float with six decimals, so 0.5 appears as "0.500000" in the expected
    // texts.
    void Tick(float dt) override { g_events.push_back("tick " + std::to_string(N) + " " + std::to_string(dt)); }
    void Dispose() override { g_events.push_back("dispose " + std::to_string(N)); }
};
struct LazyDisposable : platform::di::IDisposable {
    // This text would give it away if Dispose made the object only to dispose it.
    LazyDisposable() { g_events.push_back("made lazy"); }
    void Dispose() override { g_events.push_back("dispose lazy"); }
};

TEST_F(DiContainer, RolesRunInBindingOrderAndANeverResolvedLazySingleIsNotMadeToBeDisposed)
{
    auto c = Container::Create();
    c->BindInterfacesTo<Roles<1>>().AsSingle();
    c->Bind<platform::di::IDisposable>().To<LazyDisposable>().AsSingle();
    c->BindInterfacesTo<Roles<2>>().AsSingle();
    ASSERT_TRUE(c->Build());
    c->Tick(0.5f);
    c->Tick(0.25f);
    c->Dispose();
    // A second Dispose must add nothing: each dispose text appears once in the list below.
    c->Dispose();
    // Within each role the objects run in binding order, and that includes disposal, which is not
    // reversed.
    EXPECT_EQ(g_events, (std::vector<std::string>{"init 1", "init 2", "tick 1 0.500000", "tick 2 0.500000",
                                                  "tick 1 0.250000", "tick 2 0.250000", "dispose 1", "dispose 2"}));
}

// ---------------------------------------------------------------------------------------------
// the container itself

struct HoldsContainer : IInjectable {
    static NeedList Needs() { return {Need::Of<Container>("MainContainer")}; }
    void Inject(Container& c) override { main = c.Resolve<Container>("MainContainer"); }
    std::shared_ptr<Container> main;
};

TEST_F(DiContainer, MainContainerIsTheContainerAndNothingKeepsItAliveAfterTeardown)
{
    auto c = Container::Create();
    c->Bind<Container>().WithId("MainContainer").FromThisContainer();
    c->Bind<HoldsContainer>().AsSingle().NonLazy();
    ASSERT_TRUE(c->Build());
    EXPECT_EQ(c->Resolve<Container>("MainContainer").get(), c.get());
    // The only explicit binding carries an id, so this plain resolve shows that a container
    // answers for itself without being bound.
    EXPECT_EQ(c->Resolve<Container>().get(), c.get());
    EXPECT_EQ(c->Resolve<HoldsContainer>()->main.get(), c.get());

    // The eager single holds a shared pointer to the container that stores it. The weak pointer
    // can expire only if Dispose leaves no such ring behind, so that releasing the last handle
    // here frees the container.
    std::weak_ptr<Container> weak = c;
    c->Dispose();
    c.reset();
    EXPECT_TRUE(weak.expired());
}

// ---------------------------------------------------------------------------------------------
// validation and failures

struct IMissingA {
    virtual ~IMissingA() = default;
};
struct IMissingB {
    virtual ~IMissingB() = default;
};
struct NeedsMissing : IInjectable {
    // The binding is eager, so this text would appear if Build began to make objects in spite of
    // the problems.
    NeedsMissing() { g_events.push_back("made needs-missing"); }
    static NeedList Needs() { return {Need::Of<IMissingA>(), Need::Of<IMissingB>("Tech")}; }
    void Inject(Container&) override {}
};

TEST_F(DiContainer, ValidationNamesEveryProblemAndNothingIsBuilt)
{
    auto c = Container::Create(nullptr, "toy scope");
    c->Bind<NeedsMissing>().AsSingle().NonLazy();
    c->Bind<ICurrency>().WithId("Money").To<Currency>().AsSingle();
    c->Bind<ICurrency>().WithId("Money").To<Currency>().AsSingle();
    auto problems = c->Validate();
    // One duplicate and two missing contracts: validation goes on after the first problem and
    // reports them together.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_TRUE(Contains(problems, "Duplicate binding of ditoy::ICurrency with id \"Money\""));
    EXPECT_TRUE(Contains(problems, "Missing binding for ditoy::IMissingA needed by ditoy::NeedsMissing"));
    EXPECT_TRUE(Contains(problems, "Missing binding for ditoy::IMissingB with id \"Tech\" needed by"));

    // Build answers false and logs the same problems, with the container's name in front so that
    // the scope can be told.
    EXPECT_FALSE(c->Build());
    EXPECT_TRUE(g_events.empty());
    auto errors = log.Texts(platform::engine::LogLevel::Error);
    EXPECT_TRUE(Contains(errors, "toy scope: Duplicate binding"));
    EXPECT_TRUE(Contains(errors, "IMissingA"));
    EXPECT_TRUE(Contains(errors, "IMissingB"));
}

struct ModuleInstaller : IInstaller {
    void InstallBindings(Container& c) override { c.Bind<Made<1>>().AsSingle().NonLazy(); }
};
struct GameInstaller : IInstaller {
    void InstallBindings(Container& c) override
    {
        // The nested installer runs to its end inside this call, so Made<1> is bound, and later
        // made, before Made<2>.
        c.Install<ModuleInstaller>();
        c.Bind<Made<2>>().AsSingle().NonLazy();
    }
};

TEST_F(DiContainer, ModuleInstallerInsideAGameInstallerRunsInPlaceFirst)
{
    auto c = Container::Create();
    c->Install<GameInstaller>();
    ASSERT_TRUE(c->Build());
    EXPECT_EQ(g_events, (std::vector<std::string>{"made 1", "made 2"}));
}

// The need is declared optional, so the missing binding is no validation problem. ResolveOrError
// then hands back the failure as a value which the test can read after injection.
struct AsksForMissing : IInjectable {
    static NeedList Needs() { return {Need::Optional<IMissingA>()}; }
    void Inject(Container& c) override { result = c.ResolveOrError<IMissingA>(); }
    platform::di::ResolveResult<IMissingA> result;
};

TEST_F(DiContainer, NonThrowingResolveAnswersNoneAndATextNamingContractAndConsumer)
{
    auto c = Container::Create();
    ASSERT_TRUE(c->Build());
    auto asker = c->Instantiate<AsksForMissing>();
    EXPECT_FALSE(asker->result);
    EXPECT_NE(asker->result.error.find("IMissingA"), std::string::npos) << asker->result.error;
    // The resolve ran inside the Inject of AsksForMissing, so the container knows the consumer and
    // can name it.
    EXPECT_NE(asker->result.error.find("AsksForMissing"), std::string::npos) << asker->result.error;

    // Asked from outside any injection, the text must still name the id.
    auto byId = c->ResolveOrError<ICurrency>("Money");
    EXPECT_FALSE(byId);
    EXPECT_NE(byId.error.find("\"Money\""), std::string::npos) << byId.error;
}

// Needs is empty although Inject resolves Settings; this mismatch is what the check has to report.
struct UndeclaredUser : IInjectable {
    static NeedList Needs() { return {}; }
    void Inject(Container& c) override { settings = c.Resolve<Settings>(); }
    std::shared_ptr<Settings> settings;
};

TEST_F(DiContainer, ResolveOfAnUndeclaredContractInInjectIsLoggedWhenChecking)
{
    // The switch is static and so shared by all containers. The earlier value is put back at the
    // end to keep later tests unaffected.
    const bool was = Container::CheckUndeclaredResolves();
    Container::SetCheckUndeclaredResolves(true);
    auto c = Container::Create();
    c->Bind<Settings>().AsSingle();
    ASSERT_TRUE(c->Build());
    // The check only logs: the undeclared resolve still succeeds and the object gets its Settings.
    EXPECT_NE(c->Instantiate<UndeclaredUser>()->settings, nullptr);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "Undeclared resolve of ditoy::Settings"));
    Container::SetCheckUndeclaredResolves(was);
}

} // namespace ditoy
