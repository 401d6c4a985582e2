/*
 * Checks how the message bus hands an event to its handlers: in order of subscription, over the
 * list as it stood when Notify began, and on past a handler that throws. Recorders and lambdas
 * append to a local trace, which shows who ran and in what order. The last test puts a controller
 * in front of a local and a global bus.
 */
#include "kernel/messaging/MessageBus.h"
#include "kernel/messaging/MessageBusController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace kernel;

namespace {

struct Ping : IMessageBusEvent { int value = 0; };
struct Base : IMessageBusEvent {};
struct Derived : Base {};

struct Recorder {
    // Not owned: the vector must outlive the recorder, just as the recorder must outlive the
    // deliveries to handlers built from its address.
    std::vector<std::string>* trace;
    std::string name;
    void OnPing(Ping& p) { trace->push_back(name + ":" + std::to_string(p.value)); }
    // Written before the throw, so that failed calls leave an entry too.
    void OnThrow(Ping&) { trace->push_back(name + ":throw"); throw std::runtime_error("x"); }
    void OnDerived(const Derived&) { trace->push_back(name + ":derived"); }
};

} // namespace

TEST(MessageBus, SubscribeTwiceUnsubscribeWithRebuiltHandler)
{
    std::vector<std::string> trace;
    Recorder r{&trace, "h"};
    MessageBus bus;
    Ping p;
    bus.Notify(p); // no subscribers: nothing
    bus.Subscribe<Ping>(MessageHandler::Of(&r, &Recorder::OnPing));
    bus.Subscribe<Ping>(MessageHandler::Of(&r, &Recorder::OnPing));
    bus.Notify(p);
    EXPECT_EQ(trace.size(), 2u);
    // Handlers are matched by object and method, so the one used to subscribe needn't be kept.
    // Equal subscriptions count separately and each call removes one: two deliveries, then one,
    // then none.
    bus.UnSubscribe<Ping>(MessageHandler::Of(&r, &Recorder::OnPing)); // built afresh
    trace.clear();
    bus.Notify(p);
    EXPECT_EQ(trace.size(), 1u);
    bus.UnSubscribe<Ping>(MessageHandler::Of(&r, &Recorder::OnPing));
    EXPECT_FALSE(bus.Contains<Ping>());
    EXPECT_EQ(bus.Count(), 0);
}

TEST(MessageBus, ChangesDuringDeliveryApplyFromTheNextNotify)
{
    std::vector<std::string> trace;
    MessageBus bus;
    Recorder g{&trace, "g"};
    Recorder h2{&trace, "h2"};
    auto adder = MessageHandler::Lambda<Ping>([&](Ping&) {
        trace.push_back("adder");
        bus.Subscribe<Ping>(MessageHandler::Of(&g, &Recorder::OnPing));
    });
    auto remover = MessageHandler::Lambda<Ping>([&](Ping&) {
        trace.push_back("remover");
        bus.UnSubscribe<Ping>(MessageHandler::Of(&h2, &Recorder::OnPing));
    });
    bus.Subscribe<Ping>(adder);
    bus.Subscribe<Ping>(remover);
    bus.Subscribe<Ping>(MessageHandler::Of(&h2, &Recorder::OnPing));
    Ping p;
    bus.Notify(p);
    // h2 is still called although remover has just taken it off, and g, added by adder, has to
    // wait for the next Notify.
    EXPECT_EQ(trace, (std::vector<std::string>{"adder", "remover", "h2:0"}));
    trace.clear();
    // adder would subscribe g again on each delivery, so it goes before the second round. remover
    // stays, and taking off the absent h2 does no harm.
    bus.UnSubscribe<Ping>(adder);
    bus.Notify(p);
    EXPECT_EQ(trace, (std::vector<std::string>{"remover", "g:0"}));
}

TEST(MessageBus, ThrowingHandlerIsDroppedPerThrowAndDeliveryGoesOn)
{
    std::vector<std::string> trace;
    Recorder a{&trace, "a"}, t{&trace, "t"}, c{&trace, "c"};
    MessageBus bus;
    bus.Subscribe<Ping>(MessageHandler::Of(&a, &Recorder::OnPing));
    bus.Subscribe<Ping>(MessageHandler::Of(&t, &Recorder::OnThrow));
    // The same handler is in the list twice, and both entries run and throw within one Notify.
    // Each throw costs one subscription, so the second round reaches a and c alone.
    bus.Subscribe<Ping>(MessageHandler::Of(&t, &Recorder::OnThrow));
    bus.Subscribe<Ping>(MessageHandler::Of(&c, &Recorder::OnPing));
    Ping p;
    EXPECT_NO_THROW(bus.Notify(p));
    EXPECT_EQ(trace, (std::vector<std::string>{"a:0", "t:throw", "t:throw", "c:0"}));
    trace.clear();
    bus.Notify(p);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:0", "c:0"}));
}

TEST(MessageBus, NestedNotifyCompletesFirstAndKeyIsTheNamedType)
{
    std::vector<std::string> trace;
    MessageBus bus;
    Recorder inner{&trace, "inner"};
    bool nested = false;
    bus.Subscribe<Ping>(MessageHandler::Lambda<Ping>([&](Ping& p) {
        trace.push_back("outer1:" + std::to_string(p.value));
        // Without the flag the handler would notify itself without end.
        if (!nested) {
            nested = true;
            Ping q;
            q.value = 2;
            bus.Notify(q);
        }
    }));
    bus.Subscribe<Ping>(MessageHandler::Of(&inner, &Recorder::OnPing));
    Ping p;
    p.value = 1;
    bus.Notify(p);
    // The inner event, value 2, passes through both handlers before the outer one, value 1, gets
    // to its second handler.
    EXPECT_EQ(trace, (std::vector<std::string>{"outer1:1", "outer1:2", "inner:2", "inner:1"}));

    trace.clear();
    bus.Subscribe<Derived>(MessageHandler::Of(&inner, &Recorder::OnDerived));
    Derived d;
    // The named type is the key, not the object's real type: a Derived sent as Base finds no
    // subscriber. Without the template argument the key is deduced as Derived.
    bus.Notify<Base>(d);
    EXPECT_TRUE(trace.empty());
    bus.Notify(d);
    EXPECT_EQ(trace, (std::vector<std::string>{"inner:derived"}));
}

TEST(MessageBusController, GlobalFirstThenLocalAndPlainBusMissesGlobal)
{
    std::vector<std::string> trace;
    auto local = std::make_shared<MessageBus>();
    MessageBusController controller(local);
    Recorder h{&trace, "h"};
    controller.SubscribeToGlobalBus<Ping>(MessageHandler::Lambda<Ping>([&](Ping&) { trace.push_back("global"); }));
    controller.Subscribe<Ping>(MessageHandler::Lambda<Ping>([&](Ping&) { trace.push_back("local"); }));
    Ping p;
    controller.Notify(p);
    EXPECT_EQ(trace, (std::vector<std::string>{"global", "local"}));
    trace.clear();
    // Goes to the local bus directly, past the controller, so the global handler isn't called.
    static_cast<IMessageBus&>(*local).Notify(p);
    EXPECT_EQ(trace, (std::vector<std::string>{"local"}));

    controller.Dispose(); // also empties the shared local bus
    EXPECT_EQ(local->Count(), 0);
    trace.clear();
    // Notify after Dispose does nothing and doesn't fail; the controller's global subscription has
    // gone as well.
    controller.Notify(p);
    EXPECT_TRUE(trace.empty());
}
