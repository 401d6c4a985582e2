// Bus notify to N member-function handlers, snapshot included, beside a direct loop over
// std::function holding the same callables.
#include "kernel/messaging/MessageBus.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

struct Tick : kernel::IMessageBusEvent {
    int value = 1;
};

struct Receiver {
    long sum = 0;
    void OnTick(Tick& t) { sum += t.value; }
};

void BM_BusNotify(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    // Sized once and never resized, because each subscription is given the address of an element;
    // a reallocation would leave those pointers dangling.
    std::vector<Receiver> receivers(static_cast<std::size_t>(n));
    kernel::MessageBus bus;
    for (auto& r : receivers) bus.Subscribe<Tick>(kernel::MessageHandler::Of(&r, &Receiver::OnTick));
    Tick tick;
    for (auto _ : state) {
        bus.Notify(tick);
        // Makes the compiler treat memory as read and changed here, so the sums are really written
        // in every iteration and not folded into one addition after the loop.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(receivers.front().sum);
}

void BM_DirectLoop(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<Receiver> receivers(static_cast<std::size_t>(n));
    std::vector<std::function<void(kernel::IMessageBusEvent&)>> handlers;
    for (auto& r : receivers) {
        Receiver* p = &r;
        // The downcast is unchecked. It holds because the loop below passes nothing but a Tick to
        // these handlers.
        handlers.emplace_back([p](kernel::IMessageBusEvent& e) { p->OnTick(static_cast<Tick&>(e)); });
    }
    Tick tick;
    for (auto _ : state) {
        for (const auto& h : handlers) h(tick);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(receivers.front().sum);
}

} // namespace

BENCHMARK(BM_BusNotify)->Arg(8)->Arg(64)->Arg(512);
BENCHMARK(BM_DirectLoop)->Arg(8)->Arg(64)->Arg(512);
BENCHMARK_MAIN();
